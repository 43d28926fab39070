/*
 * Holds the line blocks of the hate promo that PlayHatePromo plays for a heel interviewee who
 * speaks. The promo's variant, the cast present and the commissioner's side decide which blocks
 * play; each story closes with one block played through End. The brace markers are the ones
 * Marks() fills: {IN}, {IK} and {IF} are the interviewee's name, nickname and finisher, {MG} his
 * manager, {AN} and {AK} his ally, {RN}, {RK} and {RF} the rival, {XN} the rival's ally, {M} the
 * commissioner, {I} the initials and {S} the primary title's short name.
 */
#include "show/interview_lines.h"

namespace bn {

// Designated initializers, so the fields must stay in the order HatePromoLines declares them. The
// numbered comments are PlayHatePromo's variants. In 1, managersLastWord follows hated only when
// the interviewee has a manager. In 5 and 6, fireball closes when no ally is present, otherwise
// fourManBrawl or frontRowChair, chosen by whether the rival's ally is there. In 8,
// lockerRoomSeparates closes without an ally, and allyBombsDown leads to chairSave or, with no
// rival's ally, leftForDead. In 9, byTheThroat is the face commissioner's telling and
// twoPowerfulEnemies the heel's.
const HatePromoLines kHatePromoLines = {
    // 1
    .hated = {"{IN} IS HATED BY THESE FANS!!", "HE FLIPS THE CROWD THE BIRD!",
              "\"I'M THE BEST THING THAT EVER HAPPENED TO {I}!\"", "\"NOBODY IN THIS BUILDING IS IN MY LEAGUE!\""},
    .managersLastWord = {"{MG} : \"{RK},YOU'RE GOING DOWN!\""},
    .ownLastWord = {"\"{RN},YOU'RE GOING DOWN!\""},
    // 2
    .realChampion = {"\"YOU CAN ALL HAIL THE REAL {S} CHAMPION!\"", "\"THIS PROMOTION IS GARBAGE!\"",
                     "\"THE FANS ARE GARBAGE, THE WRESTLERS ARE GARBAGE...\"",
                     "\"...AND {RN} IS THE BIGGEST PIECE OF GARBAGE OF ALL!\"",
                     "\"SOMEBODY HAS TO CLEAN THIS PLACE UP...\"", "\"{RN}, I'M GOING TO DESTROY YOU!\"",
                     "\"TO SAVE THIS PROMOTION I MUST DESTROY YOU!\""},
    // 3 or 4, face commissioner
    .takeover = {"\"I'M TAKING OVER THIS PROMOTION!\"", "\"FROM NOW ON, I CALL THE SHOTS IN {I}!\"",
                 "{M} IS STORMING DOWN TO THE RING!", "{M} : \"GET OUT OF MY RING, {IK}!\"", "{IK} SMILES...",
                 "...A {IF} LAYS OUT THE COMMISH!!", "THIS IS TOO MUCH! SOMEONE MUST STOP THIS MANIAC!"},
    // 3, heel commissioner
    .extermination = {"{M} IS COMING DOWN TO THE RING...", "{M} : \"I HAVE A PROPOSITION FOR YOU, {IK}.\"",
                      "{M} : \"{RK} HAS BEEN A THORN IN MY SIDE...\"", "{M} : \"...I WANT HIM EXTERMINATED.\"",
                      "\"CONSIDER IT DONE.\"", "THEY SHAKE HANDS!", "THESE TWO SPELL TROUBLE FOR {RK}!"},
    // 4, heel commissioner
    .commissionerCornered = {"{M} IS COMING DOWN TO THE RING...", "HE SHAKES HANDS WITH {IK}!",
                             "WAIT! HERE COMES {RN}, SPRINTING DOWN THE AISLE!", "{IK} BAILS OUT OF THE RING AND RUNS!",
                             "THE COMMISSIONER IS LEFT ALONE...", "{RK} HAS HIM CORNERED...",
                             "{RF}! HE TOOK HIS ANGER OUT ON THE COMMISSIONER!"},
    // 5 or 6
    .callsRivalOut = {"\"{RN}! GET DOWN HERE, IF YOU'VE GOT THE GUTS!\"", "HERE COMES {RN}!", "{RK} HITS THE RING!"},
    .fireball = {"{IK} BACKS OFF INTO THE CORNER...", "HE'S BEGGING {RK} TO CALM DOWN...",
                 "FIREBALL! HE THREW A FIREBALL IN {RK}'S FACE!", "{RK} IS DOWN AND IN AGONY!!"},
    .frontRowChair = {"{AN} JUMPS OUT OF THE FRONT ROW WITH A CHAIR!", "HE CRACKS IT ACROSS {RK}'S BACK!",
                      "{IK} AND {AK} PUT THE BOOTS TO HIM!", "THIS WHOLE THING WAS A SET-UP ALL ALONG!"},
    .fourManBrawl = {"{AN} JUMPS {RK} FROM BEHIND!", "HERE COMES {XN} TO EVEN THE ODDS!",
                     "ALL FOUR MEN ARE BRAWLING IN THE RING!", "IT TAKES THE WHOLE LOCKER ROOM TO SEPARATE THEM!"},
    // 7
    .fansEnraged = {"{IN} HAS THE FANS ENRAGED!!", "HE GIVES THEM A ONE-FINGER SALUTE!", "\"I'M THE REAL STAR OF {I}!\"",
                    "\"I CALL THE SHOTS AROUND HERE!\"", "\"{RN} IS NOTHING BUT AN ANNOYANCE...\"",
                    "\"...AND I WILL OBLITERATE HIM!\""},
    // 8
    .dare = {"\"{RN}! COME AND GET ME, IF YOU DARE!\"", "{RN} HITS THE RING!"},
    .lockerRoomSeparates = {"{RK} AND {IK} ARE BRAWLING!", "THE LOCKER ROOM EMPTIES!", "THEY'RE FINALLY SEPARATED!"},
    .allyBombsDown = {"{AN} BOMBS DOWN THE AISLE!", "HE BLINDSIDES {RK}!", "THEY WHIP HIM INTO THE CORNER...",
                      "...AND POST HIM GROIN FIRST!"},
    .chairSave = {"{XN} RUNS IN WITH A CHAIR!", "HE SAVES {RK} AND CLEARS THE RING!"},
    .leftForDead = {"{IK} AND {AK} STOMP AWAY AT HIM!", "THEY LEAVE {RK} FOR DEAD IN THE CORNER!"},
    // 9
    .byTheThroat = {"{M} IS COMING OUT TO CALM THINGS DOWN...", "{IK} GRABS THE COMMISSIONER BY THE THROAT!",
                    "\"SACK {RN}! DO IT NOW!\"", "HERE COMES {RN} TO MAKE THE SAVE!",
                    "{IK} DROPS THE COMMISSIONER AND BAILS OUT!", "HE'S RUNNING THROUGH THE CROWD!",
                    "HE MAY HAVE GOT AWAY,BUT THESE TWO WILL MEET AGAIN!"},
    .twoPowerfulEnemies = {"{M} IS COMING DOWN TO THE RING...", "{M} : \"{IK}, YOU AND I THINK ALIKE.\"",
                           "{M} : \"TOGETHER WE COULD RUN {I}!\"", "{IK} THINKS IT OVER...",
                           "...AND SHAKES THE COMMISSIONER'S HAND!", "THE ALLIANCE IS SEALED!",
                           "{RK} NOW HAS TWO POWERFUL ENEMIES TO CONTEND WITH."},
};

}  // namespace bn
