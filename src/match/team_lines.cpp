// The lines of the team accounts and of the handicap finishes.
#include "match/lines.h"

namespace bn {

const TeamLines kTeamLines = {
    // Tag account, first line: {G} the aggressor of the side in control, {V}
    // the victim on the other side; {TA} the aggressor's team.
    .tagFirst = {"{TA} ISOLATED {V} EARLY ON!",
                 "{TA} GOT THE EARLY ADVANTAGE!",
                 "{V} WAS SUBJECTED TO AN EARLY BEATING!"},
    // Tag account, second line.
    .tagSecond = {"{G} REALLY TOOK IT TO {V}!",
                  "{G} MANAGED TO CUT THE RING IN HALF TO KEEP THE ADVANTAGE!",
                  "{G} DOMINATED FOR HIS TEAM!"},
    // One against two: position 1 against the pair of positions 2 and 3.
    .handicapOneSingleAhead = {"{1} MANAGED TO DOMINATE EARLY ON, DESPITE THE HANDICAP!",
                               "{T2} MANAGED TO OVERPOWER HIM AND TAKE CONTROL!"},
    .handicapOnePairAhead = {"{T2} USED THEIR ADVANTAGE TO BEAT {1}!",
                             "{1} KEPT COMING BACK, BUT KEPT GETTING BEATEN BACK DOWN!"},
    // Two against three: positions 1 and 2 against 3, 4 and 5.
    .handicapTwoPairAhead = {"{T1} USED QUICK TAGS TO TAKE AWAY THE HANDICAP!",
                             "{T3} MADE THEIR NUMBER COUNT, AND SOON TOOK OVER!"},
    .handicapTwoTrioAhead = {"{T3} MADE THEIR ADVANTAGE TELL EARLY ON IN THE MATCH!",
                             "{T1} MADE COMEBACKS, BUT KEPT BEING BEATEN BACK!"},
    // Six-man: positions 1 to 3 against 4 to 6; {X} the isolated wrestler.
    .sixManSecondSideAhead = {"{T4} BUILT A LEAD BY USING NICE TEAMWORK!",
                              "{T1} GOT BACK WHEN {X} GOT ISOLATED!"},
    .sixManFirstSideAhead = {"{T1} USED SUPERIOR TEAMWORK TO BUILD AN ADVANTAGE!",
                             "{T4} CAME BACK BY ISOLATING {X}!"},
    // One against two, the line before the finishing move.
    .handicapOneSingleWins = {"{1} KNOCKS OUT {3}!",
                              "{1} SENDS {3} OVER THE TOP!",
                              "{2} ACCIDENTALLY KNOCKS HIS PARTNER OFF THE APRON!"},
    .handicapOnePairWins = {"{1} IS LOOKING VERY TIRED!",
                            "{1} HAS TAKEN A ROYAL BEATING!",
                            "{T2} HAVE REALLY TOOK CONTROL NOW!"},
    // Two against three, the line before the finishing move ({V} the victim).
    .handicapTwoTrioVictimDown = "{V} HAS BEEN BEATEN DOWN!",
    .handicapTwoTrioInControl = "{T3} ARE NOW IN TOTAL CONTROL!",
    .handicapTwoPairVictimInTrouble = "{V} IS IN TROUBLE!",
    .handicapTwoPairOnFire = "{T1} ARE ON FIRE!",
};

}  // namespace bn
