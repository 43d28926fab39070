// The line tables of the interview: the brawls and the three catalogues of
// special promos. Markers: {IN} the interviewee's name, {IK} his nickname,
// {IF} his finisher, {MG} his manager; {AN} {AK} the ally's name and
// nickname; {RN} {RK} {RF} the rival's name, nickname and finisher; {XN} {XK}
// the rival's ally's name and nickname; {M} the commissioner; {FC} the face
// commentator; {I} the initials; {S} the primary title's short name. The
// manager's words take the plural forms of a management team through
// {TAKES} {HAS} {WE} {MYMAN} {BACKS} {REALISED} {REACHES} {LOOKS}.
#pragma once

#include <vector>

namespace bn {

using InterviewLines = std::vector<const char*>;

// The brawl of a heel interviewee.
struct HeelBrawlLines {
    InterviewLines quietExit;            // no rival, power 6 or less
    InterviewLines hostileExit;          // no rival, power 7 or more
    InterviewLines rivalSquaresUp;       // a rival comes
    InterviewLines rivalLaidOut;         // one on one, the interviewee stronger
    InterviewLines rivalFinishes;        // one on one, the rival stronger...
    InterviewLines mutedApplause;        // ...and his power 6 or less
    InterviewLines rousingOvation;       // ...or more
    InterviewLines brawlToLockerRoom;    // one on one, even...
    InterviewLines fansUninterested;     // ...with the two powers 15 or less
    InterviewLines fansCheer;            // ...or more
    InterviewLines allyBlindsides;       // the ally joins in
    InterviewLines rivalSendsThemPacking; // two on one, the rival stronger
    InterviewLines rivalDestroyed;       // two on one, the heels stronger
    InterviewLines rivalsAllyEvensScore; // the rival's ally joins in
    InterviewLines heelsWinFourMan;      // four men, the heels stronger
    InterviewLines opponentsRun;         // four men, the others stronger...
    InterviewLines mildApplause;         // ...with the heels' powers 15 or less
    InterviewLines comradeOvation;       // ...or more
    InterviewLines fourManStandoff;      // four men, even
};
extern const HeelBrawlLines kHeelBrawlLines;

// The brawl of a face interviewee.
struct FaceBrawlLines {
    InterviewLines quietExit;            // no rival, power 6 or less
    InterviewLines ovationExit;          // no rival, power 7 or more
    InterviewLines rivalAttacks;         // a rival comes
    InterviewLines rivalDispatched;      // one on one, the interviewee stronger...
    InterviewLines mildApplause;         // ...and his power 7 or less
    InterviewLines chantingFans;         // ...or more
    InterviewLines intervieweeLaidOut;  // one on one, the rival stronger
    InterviewLines foughtToLockerRoom;   // one on one, even...
    InterviewLines fansBored;            // ...with the two powers 15 or less
    InterviewLines fansAppreciative;     // ...or more
    InterviewLines rivalsAllyJoins;      // the rival's ally joins in
    InterviewLines attackersRun;         // one on two, the interviewee stronger...
    InterviewLines effortsIgnored;       // ...and his power 7 or less
    InterviewLines herosOvation;         // ...or more
    InterviewLines outgunned;            // one on two, the heels stronger
    InterviewLines allyMakesSave;        // the ally joins in
    InterviewLines saveSucceeds;         // four men, the faces stronger...
    InterviewLines crowdUnexcited;       // ...with the faces' powers 15 or less
    InterviewLines boomingOvation;       // ...or more
    InterviewLines saveTooLate;          // four men, the heels stronger
    InterviewLines refereesBreakItUp;    // four men, even
};
extern const FaceBrawlLines kFaceBrawlLines;

// The promos of a face interviewee, by variant.
struct CrowdPromoLines {
    // 1
    InterviewLines frenzy;
    InterviewLines managerShoves;        // a manager who interferes
    InterviewLines nicknameShove;        // otherwise
    InterviewLines showdown;
    // 2
    InterviewLines callsRivalOut;
    InterviewLines threatsExchanged;     // no rival's ally
    InterviewLines jumpedFromBehind;     // the rival's ally attacks
    // 3, face commissioner
    InterviewLines hostage;
    InterviewLines commissionerThrownOff; // no ally
    InterviewLines allyPullsHimClear;
    InterviewLines rivalThrownOff;       // no rival's ally
    InterviewLines allyTakesTheFall;     // the rival's ally
    // 3, heel commissioner
    InterviewLines stageAmbush;
    InterviewLines decimated;            // no ally
    InterviewLines allyToTheRescue;
    InterviewLines commissionerLaidOut;  // no rival's ally
    InterviewLines kneeClipped;          // the rival's ally
    // 4
    InterviewLines answersBoasts;
    InterviewLines managerAnswers;       // with a manager
    InterviewLines answersHimself;       // without
    // 5 or 10, face commissioner
    InterviewLines lightsRival;
    InterviewLines doubleTeamInTheDark;  // the rival's ally
    InterviewLines lowBlow;
    InterviewLines horrificAct;          // no ally
    InterviewLines lightsTrick;          // the ally
    // 5 or 10, heel commissioner
    InterviewLines lightsCommissioner;
    InterviewLines trashCanBeating;      // the rival's ally
    InterviewLines fromUnderTheRing;
    InterviewLines chairAttack;          // no ally
    InterviewLines vanished;             // the ally
    // 6 or 7
    InterviewLines bigScreen;
    InterviewLines baseballBat;          // the rival's ally
    InterviewLines mysteriousTwist;      // nobody else
    InterviewLines allyOnScreen;         // the ally
    // 8
    InterviewLines award;
    InterviewLines trophySmashed;        // no rival's ally
    InterviewLines bothArrive;
    InterviewLines trophyBustsHimOpen;   // no ally
    InterviewLines slugfest;             // the ally
    // 9
    InterviewLines aisleChallenge;
    InterviewLines lockerRoomSeparates;  // no rival's ally
    InterviewLines setUp;                // the rival's ally
    // 11, 12
    InterviewLines throughFourTables;
    InterviewLines twentyFootFall;
};
extern const CrowdPromoLines kCrowdPromoLines;

// The promos of a heel interviewee who does not speak, by variant.
struct ScreenPromoLines {
    // 1
    InterviewLines pointsToScreen;
    InterviewLines allyOnScreen;         // the ally
    InterviewLines posterBurns;          // no ally
    // 2, 3, 4
    InterviewLines headToHead;
    InterviewLines obliteration;
    InterviewLines wontSurvive;
    // 5
    InterviewLines takeover;             // face commissioner
    InterviewLines extermination;        // heel commissioner
    // 6
    InterviewLines commissionerCornered; // heel commissioner
    InterviewLines callsRivalOut;        // face commissioner
    InterviewLines pummeling;            // no ally
    InterviewLines frontRowChair;        // the ally, no rival's ally
    InterviewLines fourMenBrawl;         // the ally and the rival's ally
    // 7
    InterviewLines demandsFiring;        // face commissioner
    InterviewLines alliedWithCommish;    // heel commissioner
};
extern const ScreenPromoLines kScreenPromoLines;

// The promos of a heel interviewee who speaks, by variant.
struct HatePromoLines {
    // 1
    InterviewLines hated;
    InterviewLines managersLastWord;     // with a manager
    InterviewLines ownLastWord;          // without
    // 2
    InterviewLines realChampion;
    // 3 or 4 face commissioner, 3 heel, 4 heel
    InterviewLines takeover;
    InterviewLines extermination;
    InterviewLines commissionerCornered;
    // 5 or 6
    InterviewLines callsRivalOut;
    InterviewLines fireball;             // no ally
    InterviewLines frontRowChair;        // the ally, no rival's ally
    InterviewLines fourManBrawl;         // the ally and the rival's ally
    // 7
    InterviewLines fansEnraged;
    // 8
    InterviewLines dare;
    InterviewLines lockerRoomSeparates;  // no ally
    InterviewLines allyBombsDown;        // the ally...
    InterviewLines chairSave;            // ...and the rival's ally
    InterviewLines leftForDead;          // ...alone
    // 9
    InterviewLines byTheThroat;          // face commissioner
    InterviewLines twoPowerfulEnemies;   // heel commissioner
};
extern const HatePromoLines kHatePromoLines;

}  // namespace bn
