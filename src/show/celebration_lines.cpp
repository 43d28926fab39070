/*
 * Holds the story text of the belt segments as data only: each field is a list of line templates.
 * A segment fills their markers through FillLine with the marks it supplies and draws the list in
 * order, one line per body row. A marker that the segment gives no mark for is drawn exactly as
 * written. Speech is written inline with escaped double quotes rather than built with Spoken.
 */
#include "show/segment_lines.h"

namespace bn {

// The designated initialisers must follow the member order of CelebrationLines, so a new field
// belongs in its declared place. Lists run from 2 to 8 lines and a body never scrolls. In a
// RingFrame body (from y 170, 30 apart), the eight-line championStripped ends at y 380. Played
// with last set, championWinsExchange's five lines give four clicks, and the fifth waits only for
// the NEXT button.
const CelebrationLines kCelebrationLines = {
    // 1, 2
    .challengerAttacks = {"{R} LOOKS REALLY ANGRY!", "HE SLIDES BACK IN AND ATTACKS {C}!!"},
    .championWinsExchange = {"THE FANS GO CRAZY AS THEY MEET WITH PUNCHES!", "{C} GETS THE BETTER OF THE EXCHANGE!",
                             "A BIG RIGHT HAND STAGGERS {R}...", "...AND {C} SENDS HIM FLYING THROUGH THE ROPES!",
                             "{C} HOLDS THE BELT ALOFT TO A MASSIVE CHEER!"},
    .challengerWinsExchange = {"HE CLIPS THE CHAMPS KNEE FROM BEHIND!", "{R} STOMPS AWAY AT THE FALLEN CHAMPION!",
                               "NOW HE PICKS UP THE TITLE BELT...", "...AND DRIVES IT INTO {C}'S HEAD!",
                               "{C} IS LEFT OUT COLD UNDERNEATH HIS BELT!"},
    // 3
    .beltThief = {"{R} IS FURIOUS AT RINGSIDE!", "HE GRABS THE BELT FROM THE TIME KEEPER!",
                  "HE'S TRYING TO ESCAPE THROUGH THE CROWD WITH IT!", "BUT THE FANS WON'T LET HIM THROUGH!",
                  "THEY DRIVE HIM BACK INTO THE RING, RIGHT INTO {C}...", "...{CF}!",
                  "THE BELT IS BACK WITH ITS RIGHTFUL OWNER!"},
    // 4
    .chaseUpTheAisle = {"{C} HAS LEFT THE RING....", "HE'S CHASING {R} UP THE AISLE!",
                        "HE CATCHES HIM AND THROWS HIM BACK INTO THE RING!", "{C} SETS HIM UP...",
                        "{CF}! EXECUTED PERFECTLY!", "NOW THE CELEBRATIONS CAN REALLY BEGIN!!"},
    // 5
    .commissionerPresents = {"{M} HAS THE BELT AND ENTERS THE RING.", "HE HANDS THE TITLE TO {C}...",
                             "WAIT! AN ENRAGED {R} HAS GRABBED THE COMMISSIONER!", "HE'S SETTING HIM UP...",
                             "{RF}!!!", "{C} CHASES {R} OUT OF THE RING!",
                             "THE COMMISSIONER IS LEFT OUT COLD IN THE RING!"},
    .commissionerSetUp = {"COMMISSIONER {M} IS COMING DOWN TO THE RING.", "HE'S TAUNTING {C} FROM THE APRON!",
                          "THE CHAMP IS ARGUING WITH HIM...", "MEANWHILE {R} HAS SLID BACK INTO THE RING...",
                          "...AND HE'S GRABBED THE BELT!",
                          "OH! THE CHAMP GETS FLOORED BY A BELT TO THE BACK OF THE HEAD!",
                          "HE GOT SET UP BY COMMISSIONER {M}!"},
    // 6
    .championStripped = {"{M} HAS COME DOWN. THAT SPELLS TROUBLE.", "HEY! HE JUST THREW THE BELT TO {R}!",
                         "HE TAKES THE MICROPHONE AS THE CHAMP LOOKS ON.",
                         "\"I WATCHED THIS MATCH, AND WITH MY EXPERT JUDGEMENT...",
                         "..I SCORED IT 32 TO 30 IN FAVOUR OF {RN}!!\"",
                         "\"SO THE BELT NOW BELONGS TO THE RIGHTFUL CHAMPION!\"",
                         "THIS IS DISGUSTING! HE'S SCREWED {CN} OVER!", "{M} SHOULDN'T ABUSE HIS POWER LIKE THAT!"},
    .ovation = {"{C} RAISES THE BELT TO A HUGE OVATION!", "HE CLIMBS THE TURNBUCKLES TO SALUTE THE FANS...",
                "NOW HE'S JUMPED OVER THE BARRIER!", "HE'S CELEBRATING WITH THE FANS IN THE CROWD!",
                "THE WHOLE ARENA IS ON ITS FEET!", "WHAT A WAY TO FINISH THIS SHOW!"},
    // 7
    .beltShots = {"{R} HAS SLID BACK INTO THE RING!", "HE JUMPS {C} FROM BEHIND...",
                  "HE'S TYING THE CHAMP UP IN THE ROPES!", "NOW HE'S GOT THE BELT...",
                  "HE DRIVES IT INTO {C}'S SKULL!", "AGAIN AND AGAIN AND AGAIN!",
                  "{C} IS LEFT BLOODIED AND UNCONSCIOUS!"},
    .championArrested = {"{M} IS CLIMBING INTO THE RING...", "HE'S GETTING RIGHT IN {C}'S FACE!",
                         "{C} SHOVES HIM TO THE FLOOR!", "THE COMMISSIONER IS FURIOUS!",
                         "HERE COME SOME POLICE OFFICERS DOWN THE AISLE...", "{M} IS POINTING AT THE CHAMP!",
                         "THEY'RE PUTTING {C} IN HANDCUFFS!", "THE {I} {S} CHAMPION HAS BEEN ARRESTED!"},
};

}  // namespace bn
