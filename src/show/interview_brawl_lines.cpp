/*
 * Holds the line tables for the interview's brawl, one for a heel interviewee and one for a face.
 * Each field is a short beat of one or two lines that read as a sequence in the order written. The
 * markers in braces stay as plain text here and are filled in when the lines are played. Beats
 * follow one another in the story, such as a rival's entrance, then an ally's run-in, then an
 * outcome, so a new line has to read well after the beat before it and before the one after it.
 */
#include "show/interview_lines.h"

namespace bn {

// Designated initializers must follow the declaration order of HeelBrawlLines, so a field added to
// the struct goes into the same place here. All 19 fields are set, and a field left out would be
// an empty list. This table names the ally only by {AN}, while the rival's ally appears by both
// name and nickname.
const HeelBrawlLines kHeelBrawlLines = {
    .quietExit = {"HE LEFT TO VERY LITTLE REACTION."},
    .hostileExit = {"HE LEFT TO A HOSTILE REACTION."},
    .rivalSquaresUp = {"{RN} CAME DOWN AND SQUARED UP TO HIM.", "A HUGE BRAWL ERUPTS BETWEEN THE TWO RIVALS!!"},
    .rivalLaidOut = {"{IK} LEFT HIS NEMESIS OUT COLD IN THE RING!", "{IK} SPITS ON HIS FALLEN OPPONENT AND DEPARTS!"},
    .rivalFinishes = {"A {RF} ENDED {IK}'S RESISTANCE!"},
    .mutedApplause = {"{RK} RECIEVED SOME MUTED APPLAUSE!"},
    .rousingOvation = {"{RK} RECIEVED A ROUSING OVATION!"},
    .brawlToLockerRoom = {"THE TWO BRAWLED ALL THE WAY BACK TO THE LOCKER ROOM!"},
    .fansUninterested = {"THE FANS WERE UNINTERESTED."},
    .fansCheer = {"THE FANS CHEER THE SPIRITED BRAWL."},
    .allyBlindsides = {"{AN} BLINDSIDED {RK}!"},
    .rivalSendsThemPacking = {"{RK} SENT BOTH ATTACKERS PACKING!", "{RK} FLIPS HIS OPPONENTS THE BIRD!"},
    .rivalDestroyed = {"{RK} WAS COMPLETELY DESTROYED!", "{RK} TAKES A STRETCHER OUT OF THE RING!"},
    .rivalsAllyEvensScore = {"{XN} HIT THE RING TO EVEN THE SCORE!"},
    .heelsWinFourMan = {"{XK} RUNS STRAIGHT INTO A BEATING THOUGH!",
                        "BOTH MEN WERE HAMMERED UNTIL REFEREES BREAK IT UP!"},
    .opponentsRun = {"HIS PRESENCE PERSUADES HIS OPPONENTS TO RUN."},
    .mildApplause = {"HE RECIEVES MILD APPLAUSE FOR HIS EFFORTS."},
    .comradeOvation = {"HE HELPS UP HIS COMRADE AND THEY GET AN OVATION!"},
    .fourManStandoff = {"THE FOUR MAN BRAWL LEADS BACK TO THE LOCKER ROOM!",
                        "THE RING IS FINALLY CLEARED OF DEBRIS FOR THE NEXT MATCH!"},
};

// Sets all 21 fields of FaceBrawlLines in declaration order. Unlike the heel table, saveTooLate
// uses the ally's nickname {AK}, and the rival's ally is named only by {XN}. quietExit holds the
// same text as the heel table's but as a separate string.
const FaceBrawlLines kFaceBrawlLines = {
    .quietExit = {"HE LEFT TO VERY LITTLE REACTION."},
    .ovationExit = {"HE LEFT TO AN OVATION!"},
    .rivalAttacks = {"{RN} ATTACKS HIM FROM BEHIND!"},
    .rivalDispatched = {"A {IF} DISPATCHED {RK} WITH EASE!"},
    .mildApplause = {"{IK} LEFT WITH MILD APPLAUSE."},
    .chantingFans = {"{IK} LEFT WITH THE FANS CHANTING HIS NAME!"},
    .intervieweeLaidOut = {"A {RF} LAID {IK} OUT COLD.", "{RK} STOOD ABOVE HIS FALLEN OPPONENT AND LAUGHED!"},
    .foughtToLockerRoom = {"{RK} FOUGHT {IK} BACK TO THE LOCKER ROOM!"},
    .fansBored = {"THE FANS LOOK BORED OUT OF THEIR MINDS."},
    .fansAppreciative = {"THE FANS WERE APPRECIATIVE OF THE BRAWL!"},
    .rivalsAllyJoins = {"{XN} HIT THE RING TO JOIN THE FUN!"},
    .attackersRun = {"A {IF} CONVINCED THE ATTACKERS TO RUN!"},
    .effortsIgnored = {"{IK}'S EFFORTS WERE VIRTUALLY IGNORED BY THE FANS."},
    .herosOvation = {"{IK} RECIEVED A HERO'S OVATION!"},
    .outgunned = {"{IK} WAS OUTGUNNED AND TOOK A BEATING!", "{IK} RODE A STRETCHER OUT OF THE RING!"},
    .allyMakesSave = {"{AN} HIT THE RING TO MAKE THE SAVE!"},
    .saveSucceeds = {"HIS INTERVENTION SAVED {IK} FROM A BEATING."},
    .crowdUnexcited = {"THE BRAWL FAILED TO EXCITE THE CROWD"},
    .boomingOvation = {"THE TWO MEN RECIEVED A BOOMING OVATION!"},
    .saveTooLate = {"HE'S TOO LATE THOUGH! HIS COMRADE HAS BEEN BEATEN UP.", "{AK} HELPS HIM BACK TO THE LOCKER ROOM."},
    .refereesBreakItUp = {"A GROUP OF REFEREES BROKE UP THE BRAWL QUICKLY!",
                          "THE TEAMS WERE FINALLY SEPERATED AND THE HEELS LEFT."},
};

}  // namespace bn
