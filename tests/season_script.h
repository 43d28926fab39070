// A season played through the booking screens: a new game with a full,
// skilled roster, and the script that books and watches the next event as a
// simple player would. Shared by the season test and the season benchmark.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "booking_clicks.h"
#include "game_test_util.h"
#include "data/game_state.h"
#include "data/high_scores.h"
#include "data/history.h"
#include "data/match_types.h"
#include "data/presets.h"
#include "data/roster.h"
#include "match_test_util.h"

namespace bn::test {

// A new game (ECW unless told) with a full roster of 22 on long contracts.
// The wrestlers are made skilled enough for good cards, so that the board
// keeps the promoter at the year end and the season goes on.
inline void NewSeason(const char* code = "ECW") {
    StartPresetGame(code, 22);
    for (int k = 0; k <= 22; ++k) {
        ReadRecord(k);
        game.record.brawling = game.record.technical = game.record.speed = 9;
        game.record.drawingPower = 9;
        WriteRecord(k);
    }
    for (int r = 1; r < game.rosterEnd; ++r) game.roster[static_cast<std::size_t>(r)].contractMonths = 40;
    WriteDefaultHighScores();
    ResetTitleHistory('E');
    ResetResultHistory('E', 0);
}

// The booking of the next event: the venue (the first one unless told), an
// interviewee and a card of many match types, using only wrestlers who are fit
// and present.
inline std::string BookingScript(int venue = 1) {
    std::vector<int> fit;
    for (int r = 1; r < game.rosterEnd; ++r) {
        const auto& name = game.roster[static_cast<std::size_t>(r)].name;
        if (name != game.injuredName && name != game.onLeaveName) fit.push_back(r);
    }
    std::size_t next = 0;
    auto rows = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += PickRow(fit[next++ % fit.size()]);
        return s;
    };
    // The takeover article opens a preset promotion's first event.
    std::string s = game.month == 1.0 && game.yearIndex == 0 ? Next() : "";
    s += PickVenueBox(venue) + Yes() + Next() + PickRow(fit.back());
    const bool ppv = game.month == static_cast<int>(game.month);
    if (ppv) {
        const long m = std::lround(game.month);
        const bool royal = game.monthlyEvents[static_cast<std::size_t>(m)].hasBattleRoyal == 1;
        s += GoOn() + MatchType(SINGLES) + rows(2);
        s += GoOn() + MatchType(TAG_TEAM) + rows(4);
        s += GoOn() + MatchType(TRIPLE_THREAT) + rows(3);
        s += GoOn() + MatchType(THREE_WAY_TAG) + rows(6);
        s += GoOn() + MatchType(SINGLES_STREETFIGHT) + rows(2);
        if (!royal) s += GoOn() + MatchType(RANDOM_GIMMICK) + rows(2);
    } else {
        s += GoOn() + MatchType(SINGLES) + rows(2);
        s += GoOn() + MatchType(TAG_TEAM) + rows(4);
        s += GoOn() + MatchType(SIX_MAN_TAG) + rows(6);
        s += GoOn() + MatchType(SINGLES_TRIANGLE) + rows(3);
    }
    return s + NextClicks(400);
}

}  // namespace bn::test
