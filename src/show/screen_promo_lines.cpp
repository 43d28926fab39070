/*
 * Holds the lines of the promo given by a heel interviewee who does not speak, grouped by variant
 * number. Variants 1 and 2 use no {MG} at all, which fits the rule that an interviewee without a
 * manager draws only 1 or 2. From variant 3 on, {MG} mostly does the talking, with the plural
 * markers adjusting his verbs. Spoken words carry their own escaped double quotes inside the
 * strings.
 */
#include "show/interview_lines.h"

namespace bn {

// Fields follow the declaration order of ScreenPromoLines, as designated initializers require, and
// all 15 are set. Some lists open a variant and others carry it on. callsRivalOut leaves the rival
// on his way to the ring, and pummeling, frontRowChair or fourMenBrawl tells what happens next,
// depending on who else is in the cast. Each of these continuations has to read well straight
// after its lead-in.
const ScreenPromoLines kScreenPromoLines = {
    // 1
    .pointsToScreen = {"{IK} POINTS TO THE BIG SCREEN...", "THE SCREEN COMES ON..."},
    .allyOnScreen = {"IT'S FOOTAGE FROM THE LOCKER ROOM...", "{AN} IS BLINDSIDING {RN}!",
                     "{IK} GRINS AS {RK} IS BEATEN DOWN!"},
    .posterBurns = {"IT SHOWS A POSTER OF {RN}...", "THE POSTER BURSTS INTO FLAMES!", "{IK} LAUGHS AS IT BURNS...",
                    "IS THIS AN INDICATION OF THINGS TO COME?"},
    // 2
    .headToHead = {"HERE COMES {RN}!!!", "{RK} AND {IK} ARE HEAD TO HEAD...", "THEY'RE TRADING PUNCHES!",
                   "THE LOCKER ROOM DRAGS THEM APART!", "THIS FEUD IS REALLY GETTING NASTY!"},
    // 3
    .obliteration = {"THESE TWO ARE HATED BY THESE FANS!!", "{MG} {TAKES} THE MICROPHONE...",
                     "\"{RN}, YOU HAVE MADE A BIG MISTAKE.\"", "\"{MYMAN} IS GOING TO TEAR YOU APART.\"",
                     "\"{WE} PROMISE YOU TOTAL OBLITERATION!\""},
    // 4
    .wontSurvive = {"{MG} {HAS} THE MIC...", "\"{RN}, NEXT TIME YOU'RE IN THE RING...\"",
                    "\"...YOU'LL BE UP AGAINST {MYMAN}.\"", "\"AND BELIEVE ME...\"", "\"...YOU WON'T SURVIVE!\""},
    // 5
    .takeover = {"{MG} {HAS} THE MIC...", "\"THIS PROMOTION IS UNDER NEW MANAGEMENT!\"", "\"{WE} OWN {I} NOW!\"",
                 "{M} IS STORMING DOWN TO THE RING!", "{M} : \"GET OUT OF MY RING, ALL OF YOU!\"",
                 "...A {IF} LAYS OUT THE COMMISH!!", "THIS IS TOO MUCH! SOMEONE MUST STOP THIS ALLIANCE!"},
    .extermination = {"{M} IS COMING DOWN TO THE RING...", "{M} : \"I HAVE A BUSINESS PROPOSITION...\"",
                      "{M} : \"...EXTERMINATE {RK} FOR ME.\"", "{MG} : \"CONSIDER IT DONE.\"",
                      "{MG} {REACHES} TO SHAKE ON THE DEAL...", "THE DEAL IS DONE!",
                      "THIS ALLIANCE SPELLS TROUBLE FOR EVERYONE!"},
    // 6
    .commissionerCornered = {"{MG} {HAS} THE MIC...", "\"{WE} WOULD LIKE TO INTRODUCE A FRIEND...\"",
                             "\"...COMMISSIONER {M}!\"", "HERE COMES {RN}, SPRINTING DOWN THE AISLE!",
                             "{IK} AND {MG} BAIL OUT OF THE RING!", "THE COMMISSIONER IS CORNERED IN THE RING...",
                             "{RF}! HE TOOK HIS ANGER OUT ON THE COMMISSIONER!"},
    .callsRivalOut = {"{MG} {HAS} THE MIC...", "\"{RN}! GET DOWN HERE!\"", "{RN} IS COMING DOWN TO THE RING!"},
    .pummeling = {"{MG} {BACKS}...", "BEHIND HIM, {IK} JUMPS {RK}!", "{IK} IS STOMPING HIM INTO THE MAT!",
                  "{RK} TAKES A PUMMELING!!"},
    .frontRowChair = {"{MG} {BACKS}...", "{AN} JUMPS OUT OF THE FRONT ROW WITH A CHAIR!",
                      "HE CRACKS IT OVER {RK}'S HEAD!", "THIS WHOLE THING WAS A SET-UP ALL ALONG!"},
    .fourMenBrawl = {"{AN} ATTACKS {RK} FROM BEHIND!", "{IK} JOINS IN!", "{XN} MAKES THE SAVE!",
                     "THE FOUR MEN BRAWL UNTIL SECURITY BREAKS IT UP!!"},
    // 7
    .demandsFiring = {"{MG} {HAS} THE MIC...", "\"{WE} DEMAND THAT YOU FIRE {RN}!\"",
                      "HERE COMES {RN}, BOMBING DOWN THE AISLE!", "{MG} {BACKS}...",
                      "{REALISED} WHAT {RK} IS CAPABLE OF!", "{IK} STANDS HIS GROUND...",
                      "{RK} AND {IK} BRAWL IT OUT!"},
    .alliedWithCommish = {"{M} IS COMING DOWN TO THE RING...", "{M} : \"{IK}, I LIKE YOUR STYLE.\"",
                          "{M} : \"TOGETHER WE COULD DOMINATE {I}!\"", "{IK} {LOOKS}...",
                          "...AND TURNS BACK TO THE COMMISSIONER.", "THEY SHAKE HANDS!",
                          "{IK} IS ALLIED WITH THE COMMISH!"},
};

}  // namespace bn
