/*
 * Holds the lines of the heel team's attack after a tag match, one list per beat. Team names take
 * plural verbs ("{A} ARE"), and {1} to {4} name single wrestlers. The victims in the lines match
 * the hurt marks given in TagAttackAftermath: handcuffs beats down {3} while {4} is cuffed, and
 * spikePowerbomb ends with {4} destroyed.
 */
#include "show/segment_lines.h"

namespace bn {

// Fields go in the declaration order of TagAttackLines, and all ten are set. beatingGoesOn and
// weaponsBrought end on a cliffhanger. Their follow-ups (heelsStayOnTop and facesFightBack,
// weaponsHeelsWin and weaponsBrawl) are written to be read straight after them.
const TagAttackLines kTagAttackLines = {
    // 1, 2
    .beatingGoesOn = {"{A} ARE CONTINUING TO BEAT ON THEIR OPPONENTS!", "WE NEED SOME PEOPLE OUT HERE TO HELP {B}!"},
    .heelsStayOnTop = {"{A} ARE REALLY BEING VICIOUS!", "FINALLY A GROUP OF REFEREES PULLS THEM AWAY...",
                       "THEY LEAVE BEHIND THEM TWO BATTERED OPPONENTS."},
    .facesFightBack = {"{B} ARE BACK UP!", "THEY'RE FIGHTING BACK WITH EVERYTHING THEY'VE GOT!",
                       "{A} MAKE A SHARP EXIT!", "THE FANS GIVE AN OVATION TO {B}!"},
    // 3
    .tableSpot = {"{1} HAS PULLED A TABLE INTO THE RING!", "HE'S SETTING IT UP IN THE CORNER...",
                  "{2} PLACES {3} ON THE TABLE!", "{3} IS LYING THERE HELPLESS...",
                  "NOW THEY'VE GOT {4} UP FOR A POWERBOMB...", "...THEY POWERBOMB HIM THROUGH THE TABLE ONTO {3}!",
                  "{B} ARE LEFT IN A PILE OF WOOD!"},
    // 4
    .handcuffs = {"{2} HAS PULLED OUT A PAIR OF HANDCUFFS!", "HE'S CUFFED {4} TO THE ROPES!",
                  "{3} ATTACKS, BUT HE'S OUTGUNNED TWO TO ONE!", "THEY'RE BEATING {3} DOWN...",
                  "...AS {4} CAN ONLY LOOK ON!", "{A} LEAVE AFTER DECIMATING {3}!"},
    // 5
    .trashCans = {"{B} ARE DOWN ON THE MAT!", "{1} HAS LEFT THE RING...", "HE'S BACK WITH TWO TRASH CANS!",
                  "{A} ARE EMPTYING THE GARBAGE...", "...ALL OVER {B}!", "{B} ARE LEFT UNDER A PILE OF TRASH!"},
    // 6
    .spikePowerbomb = {"{3} IS DOWN, HE MAY BE SERIOUSLY HURT.", "{A} HAVE PULLED {4} ONTO THE APRON!",
                       "THEY HAVE {4} IN SPIKE POWERBOMB POSITION!!!", "THE ANNOUNCERS ARE SCRAMBLING FOR COVER!",
                       "NO! HE GETS DRIVEN THROUGH THE ANNOUNCERS TABLE!", "{A} HAVE DESTROYED {4}!!"},
    // 7
    .weaponsBrought = {"{A} HAVE BROUGHT A TRASH CAN OF WEAPONS OUT!", "{B} MAY BE IN SERIOUS TROUBLE NOW!"},
    .weaponsHeelsWin = {"{A} ARE BEING ABSOLUTELY VICIOUS!", "{3} IS BUSTED OPEN BY A TRASH CAN SHOT!",
                        "{4} TRIES TO HELP HIS PARTNER...", "...BUT HE'S KNOCKED COLD WITH A GOLF CLUB!",
                        "{B} ARE LEFT FOR THE PARAMEDICS!"},
    .weaponsBrawl = {"{B} ARE FIGHTING BACK!", "WE'VE GOT A MAJOR LEAGUE WEAPONS BRAWL GOING ON!!",
                     "{A} ARE TAKING A PASTING!", "THEY LEAVE AS THE FANS CHEER FOR {B}!"},
};

}  // namespace bn
