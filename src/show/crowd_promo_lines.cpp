/*
 * Holds the crowd-promo text as data: lists of line templates, each filled through FillLine with
 * the marks the promo supplies and drawn by PlayLines, one line per body row. Several lists are a
 * single line long; such a list still waits for a click unless it is played as the body's last.
 * {TAKES} is an ordinary key like the others, so a promo that marks it fills it in, and one that
 * does not draws it as written.
 */
#include "show/interview_lines.h"

namespace bn {

// Member order must match CrowdPromoLines for the designated initialisers. The longest lists,
// throughFourTables and twentyFootFall, have six lines each. In a StorylineFrame body (y 140, step
// 30) they end at y 290; in a RingFrame body starting at 170 they end at 320. Markers are matched
// by exact key, so {IK}, {IN} and {IF} are separate marks, and a misspelt key appears on screen
// unchanged.
const CrowdPromoLines kCrowdPromoLines = {
    // 1
    .frenzy = {"{IN} HAS THE CROWD IN A FRENZY!", "A {IF} DOWNS THE REFEREE!"},
    .managerShoves = {"{MG} SHOVES THE RING ANNOUNCER OUT THE WAY!!!"},
    .nicknameShove = {"A {IK} SHOVE FLOORS THE RING ANNOUNCER!!!"},
    .showdown = {"\"{RN}! I'M CALLING YOU OUT! COME AND GET SOME!\"",
                 "HE LEAVES THE CROWD WAITING FOR THE BIG SHOWDOWN!"},
    // 2
    .callsRivalOut = {"THE CROWD LOVES {IK}!", "HE FLIPS THE RING ANNOUNCER THE BIRD AND GRABS THE MIC!",
                      "\"{RN}! GET DOWN HERE NOW!\""},
    .threatsExchanged = {"{RN} APPEARS AT THE TOP OF THE AISLE!", "THEY EXCHANGE THREATS ACROSS THE ARENA!",
                         "THE FANS CAN'T WAIT FOR THIS MATCH-UP!!"},
    .jumpedFromBehind = {"{RN} APPEARS AT THE TOP OF THE AISLE!", "WAIT! {XN} JUST ATTACKED {IK} FROM BEHIND!",
                         "NOW {RK} HAS JOINED IN!", "THEY'RE PUTTING THE BOOTS TO HIM!",
                         "THIS ISN'T THE LAST WE'LL HEAR OF THIS FEUD THOUGH!"},
    // 3, face commissioner
    .hostage = {"{RN} HAS APPEARED ON THE SOUND STAGE!", "HE'S HOLDING {M} HOSTAGE!",
                "\"{IK}! COME AND SAVE YOUR PRECIOUS COMMISSIONER!\""},
    .commissionerThrownOff = {"{IK} RACES UP TO THE SOUND STAGE...", "{RK} THROWS THE COMMISSIONER OFF THE STAGE!",
                              "IT'S A TWENTY-FOOT FALL ONTO THE CONCRETE!", "{M} IS BEING GIVEN AN OXYGEN MASK!"},
    .allyPullsHimClear = {"{AN} RUNS OUT AND PULLS {M} CLEAR!"},
    .rivalThrownOff = {"{IK} AND {RK} ARE TRADING BLOWS ON THE EDGE...", "{IK} THROWS {RK} OFF THE STAGE!",
                       "YOU MESS WITH {M} YOU MESS WITH ALL OF {I}!"},
    .allyTakesTheFall = {"{XN} JUMPS {AK} FROM BEHIND!", "THEY'RE FIGHTING RIGHT ON THE EDGE...",
                         "OOH!{AK} TAKES THE EXTREME FALL FOR {M}!"},
    // 3, heel commissioner
    .stageAmbush = {"{RN} AND {M} ARE ON THE SOUND STAGE!", "THE COMMISSIONER IS LAUGHING AT {IK}!",
                    "{IK} IS RACING UP TO THE STAGE AFTER THEM!"},
    .decimated = {"THEY'RE WAITING FOR HIM...", "{RK} AND {M} ARE BEATING HIM DOWN!", "THEY THROW HIM OFF THE STAGE!",
                  "{IN} HAS BEEN DECIMATED! THIS JUST WENT TOO FAR!"},
    .allyToTheRescue = {"{AN} COMES OUT OF NOWHERE TO HELP!"},
    .commissionerLaidOut = {"{AK} TAKES CARE OF {RK}...", "{IK} HAS THE COMMISSIONER ALL TO HIMSELF!",
                            "A {IF} LAYS {M} OUT ON THE STAGE!"},
    .kneeClipped = {"{XN} CLIPS {AK}'S KNEE FROM BEHIND!", "{IK} HITS THE STAGE, BUT INTO A TWO ONE ONE BEATING!",
                    "{M} LOOKS ON, LAUGHING!"},
    // 4
    .answersBoasts = {"\"{RN} HAS BEEN RUNNING HIS MOUTH ALL WEEK...\"", "\"...SAYING HE'S THE BEST IN {I}.\"",
                      "\"WELL, LET ME TELL YOU SOMETHING, {RK}...\"", "\"...TALK IS CHEAP!\""},
    .managerAnswers = {"{MG} {TAKES} THE MICROPHONE...", "\"HE'S GOING TO KICK YOUR ASS! WE'LL SEE YOU IN THE RING!\""},
    .answersHimself = {"\"I'M GOING TO KICK YOUR ASS! I'LL SEE YOU IN THE RING!\""},
    // 5 or 10, face commissioner
    .lightsRival = {"THE LIGHTS GO OUT IN THE ARENA!", "NOW {RN} IS STANDING IN THE RING!",
                    "{IK} AND {RK} ARE FACE TO FACE!"},
    .doubleTeamInTheDark = {"THE LIGHTS GO OUT AGAIN!", "NOW {RK} AND {XN} ARE STOMPING {IK}!",
                            "THEY FLOOR HIM AGAIN AND AGAIN!", "THEY LEAVE HIM BATTERED AND BLEEDING!!"},
    .lowBlow = {"{RK} HITS A LOW BLOW!"},
    .horrificAct = {"{IK} IS DOUBLED OVER...", "{RK} IS STOMPING ON HIS HEAD!",
                    "WE'VE JUST WITNESSED A HORRIFIC ACT OF HATRED!!"},
    .lightsTrick = {"THE LIGHTS GO OUT AGAIN!", "WHEN THEY COME BACK ON, {AN} IS IN THE RING...",
                    "...AND {IK} IS GONE! {RK} IS CONFUSED!"},
    // 5 or 10, heel commissioner
    .lightsCommissioner = {"THE LIGHTS GO OUT IN THE ARENA!", "NOW {M} IS STANDING IN THE RING!",
                           "{IK} AND THE COMMISSIONER ARE FACE TO FACE!"},
    .trashCanBeating = {"{XN} SLIDES INTO THE RING WITH A TRASH CAN!", "HE SMASHES IT OVER {IK}'S HEAD!",
                        "{RK} JOINS IN THE ATTACK!", "THE COMMISIONER LOOKS ON AS THE BEATING CONTINUES!!"},
    .fromUnderTheRing = {"{RN} COMES FROM UNDER THE RING!"},
    .chairAttack = {"HE'S GOT A STEEL CHAIR!", "HE CRACKS IT OVER {IK}'S SKULL!",
                    "{M} IS APPLAUDING AS {IK} LIES MOTIONLESS!"},
    .vanished = {"THE LIGHTS GO OUT AGAIN!", "NOW {AN} STANDS WHERE {IK} WAS!",
                 "{M} AND {RK} ARE STUNNED!!"},
    // 6 or 7
    .bigScreen = {"THE BIG SCREEN FLICKERS INTO LIFE...", "IT'S {RN}! HE'S LAUGHING AT {IK}!",
                  "{IK} TURNS TO FACE THE SCREEN..."},
    .baseballBat = {"WAIT! {XN} IS COMING OVER THE RAIL!", "HE'S GOT A BASEBALL BAT!", "HE SWINGS IT INTO {IK}'S BACK!",
                    "{RK} LAUGHS ON THE SCREEN AS {IK} GOES DOWN!"},
    .mysteriousTwist = {"\"YOU DON'T KNOW WHAT YOU'RE DEALING WITH, {IK}...\"",
                        "\"...BUT YOU'LL FIND OUT SOON ENOUGH!\"", "THE SCREEN GOES BLACK...",
                        "THIS FEUD TAKES A MYSTERIOUS TWIST!!"},
    .allyOnScreen = {"WAIT! {AN} HAS APPEARED ON THE SCREEN BEHIND HIM!", "{AK} IS LAUGHING!",
                     "{RK} TURNS AROUND AND SEES HIM!", "{RK} IS FURIOUS!"},
    // 8
    .award = {"{IK} IS HERE TO RECEIVE AN AWARD...", "{FC} : \"FOR YOUR SERVICE TO {I}!\"",
              "{IK} HOLDS THE TROPHY HIGH!"},
    .trophySmashed = {"HERE COMES {RN} DOWN THE AISLE!", "HE SLIDES INTO THE RING...", "HE GRABS THE TROPHY...",
                      "{RK} SMASHES THE TROPHY OVER {IK}'S HEAD!"},
    .bothArrive = {"HERE COME {RN} AND {XN}!"},
    .trophyBustsHimOpen = {"THEY GANG UP ON {IK}...", "{RK} GRABS THE TROPHY...", "THEY BUST HIM OPEN WITH IT!"},
    .slugfest = {"{AN} RUNS OUT TO EVEN THE ODDS!", "IT'S A FOUR-MAN SLUGFEST!",
                 "THE TROPHY IS SMASHED TO PIECES IN THE BRAWL!"},
    // 9
    .aisleChallenge = {"{RN} IS STROLLING DOWN THE AISLE...", "{RK} : \"YOU AND ME, {IK}! RIGHT NOW!\"",
                       "HERE HE COMES!"},
    .lockerRoomSeparates = {"{IK} AND {RK} ARE GOING AT IT!", "THE LOCKER ROOM EMPTIES TO PULL THEM APART!",
                            "THEY'RE FINALLY SEPARATED!"},
    .setUp = {"{IK} AND {RK} ARE GOING AT IT!", "WAIT! {XN} SLIDES IN BEHIND {IK}...", "HE CLIPS HIS KNEE!",
              "{RK} IS LAUGHING!", "THIS WAS ALL A HUGE SET-UP!!"},
    // 11
    .throughFourTables = {"{RN} IS ON THE SOUND STAGE!", "{IK} IS RACING UP TO GET HIM...",
                          "{RK} HITS HIM WITH A CHAIR!", "HE THROWS HIM OFF THE TEN-FOOT STAGE...",
                          "...THROUGH FOUR TABLES!", "{IK} IS LEFT IN A PILE OF WOOD AND STEEL!"},
    // 12
    .twentyFootFall = {"{RN} IS STANDING ON TOP OF THE BIG SCREEN!", "{IK} IS CLIMBING UP AFTER HIM!",
                       "HE'S NEARLY AT THE TOP...", "{RK} STOMPS ON HIS HANDS!", "HE'S LOST HIS GRIP...HE'S FALLING!",
                       "OH! THAT WAS A TWENTY FOOT FALL! GET DAMAGE CONTROL!"},
};

}  // namespace bn
