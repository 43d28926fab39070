// The match runners: each stages one match of the card from its title set-up
// to the match screen and the slot records, then moves matchNumber on.
#pragma once

#include <string>

namespace bn {

// Singles (1) and singles streetfight (4).
void SinglesRunner();
// Tag team (2) and tag team streetfight (5); a vacant-belts match runs as 7.
void TagRunner();
// Tournament semi-final (slots 0, 1) and final (slot 5).
void TournamentRunner();
// Singles triangle (3) and singles triple threat (14).
void TripleThreatRunner();
// Six-man tag team (9).
void SixManRunner();
// Three-way tag dance (11).
void ThreeWayTagRunner();
// Battle royal (10): draws its own six entrants from the roster.
void BattleRoyalRunner();
// Handicap matches: kind 12 one against two, 13 two against three.
void HandicapRunner(int kind);

// The eliminations of the three-team and three-man matches: they set
// matchResult and runnerUp and return the side or man beaten first (or pinned).
std::string ThreeWayElimination();
std::string TriangleElimination();
std::string TripleThreatFinish();
// The battle royal's entrants: six available wrestlers drawn and loaded, then
// ordered from the winner down.
void DrawEntrants();
void RankEntrants();

// Title checks of the runners.
void TagTitleCheck();
// Puts at stake the one singles title the match of positions 1..n is fought
// for (SinglesTitleFor).
void SinglesTitleCheck(int n);

}  // namespace bn
