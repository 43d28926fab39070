// The match runners: each stages one match of the card from its title set-up
// to the match screen and the slot records, then moves matchNumber on.
#pragma once

namespace bn {

// Singles (1) and singles streetfight (4).
void SinglesRunner();
// Tag team (2) and tag team streetfight (5); a vacant-belts match runs as 7.
void TagRunner();
// Tournament semi-final (slots 0, 1) and final (slot 5).
void TournamentRunner();
// Multi-man, battle royal and handicap matches (3, 14, 9, 11, 10, 12, 13).
void TripleThreatRunner();
void SixManRunner();
void ThreeWayTagRunner();
void BattleRoyalRunner();
void HandicapRunner();

// Title checks of the runners.
void VacantTitleCheck();
void TagTitleCheck();
// Puts at stake the one singles title held by one of positions 1..n.
void ChampionPresentCheck(int n);

}  // namespace bn
