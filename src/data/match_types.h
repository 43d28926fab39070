// The match-type codes held in word 0 of every card slot and in matchType
// while a match runs; shared by the booking screens and the whole match engine.
#pragma once

#include <cstdint>

namespace bn {

enum MatchTypeCode : std::int16_t {
    SINGLES = 1,                // 1 vs 2
    TAG_TEAM = 2,               // 1 & 2 vs 3 & 4
    SINGLES_TRIANGLE = 3,       // 1, 2, 3
    SINGLES_STREETFIGHT = 4,    // 1 vs 2; also what a random gimmick match becomes
    TAG_TEAM_STREETFIGHT = 5,   // 1 & 2 vs 3 & 4
    TOURNAMENT = 6,             // a semi-final (slots 0 and 1) or the final (slot 5)
    VACANT_TAG_TITLES = 7,      // a tag match for vacant tag titles, set by the engine
    RANDOM_GIMMICK = 8,         // 1 vs 2
    SIX_MAN_TAG = 9,            // 1, 2, 3 vs 4, 5, 6 (1 and 4 captains)
    BATTLE_ROYAL = 10,          // the whole roster
    THREE_WAY_TAG = 11,         // 1 & 2 vs 3 & 4 vs 5 & 6
    HANDICAP_ONE_ON_TWO = 12,   // set by the injury replacement
    HANDICAP_TWO_ON_THREE = 13, // set by the injury replacement
    TRIPLE_THREAT = 14,         // 1, 2, 3
};

}  // namespace bn
