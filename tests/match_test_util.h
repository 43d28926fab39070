// Helpers for the tests of the match engine and the event driver: a roster
// file of crafted wrestlers on the roster rows, and a card to run.
#pragma once

#include <string>
#include <vector>

#include "data/files.h"
#include "data/game_state.h"
#include "data/history.h"
#include "data/records.h"
#include "data/roster.h"

namespace bn::test {

struct Crafted {
    std::string name;
    int brawling = 5, technical = 5, speed = 5;
    int singles = 5, tag = 5, drawing = 5;
    std::string disposition = "FACE";
    std::string team = "X", stable = "X";
    int style = 2;
    std::string nickname = "";  // the name's first word when empty
};

inline WrestlerRecord MakeRecord(const Crafted& c) {
    WrestlerRecord r;
    r.name = c.name;
    r.nickname = c.nickname.empty() ? c.name.substr(0, c.name.find(' ')) : c.nickname;
    r.brawling = static_cast<std::int16_t>(c.brawling);
    r.technical = static_cast<std::int16_t>(c.technical);
    r.speed = static_cast<std::int16_t>(c.speed);
    r.drawingPower = static_cast<std::int16_t>(c.drawing);
    r.singlesRating = static_cast<std::int16_t>(c.singles);
    r.tagRating = static_cast<std::int16_t>(c.tag);
    r.disposition = c.disposition;
    r.teamName = c.team;
    r.stableName = c.stable;
    r.style = static_cast<std::int16_t>(c.style);
    r.primaryFinisher = "THE " + r.nickname.Str() + " DRIVER";
    r.secondaryFinisher = "A SLEEPER HOLD";
    r.tagFinisher = "A DOUBLE SUPLEX";
    r.managerName = "X";
    r.weapon = "X";
    r.speaks = 1;
    return r;
}

// Writes the wrestlers as records 0..n-1 of the promotion's roster file and
// puts wrestler k on roster row k + 1, with a promotion around them whose
// titles are all vacant.
inline void UseRoster(const std::vector<Crafted>& wrestlers) {
    game.promotionCode = "ECW";
    game.initials = "ECW";
    game.basedOn = "ECW";
    game.rosterFileName = "BN4400.DAT";
    game.titleNames[0] = {"WORLD HEAVYWEIGHT", "WORLD"};
    game.titleNames[1] = {"TELEVISION", "TV"};
    game.titleNames[2] = {"TERTIARY", "THIRD"};
    game.titleNames[3] = {"TAG TEAM", "TAG"};
    game.primaryChampion = "VACANT";
    game.secondaryChampion = "VACANT";
    game.tertiaryChampion = "VACANT";
    game.tagTeamName = "VACANT";
    game.tagChampion1 = "VACANT";
    game.tagChampion2 = "VACANT";
    Bytes file(kRecordsPerRoster * kWrestlerRecordSize, 0);
    for (std::size_t k = 0; k < wrestlers.size(); ++k) {
        const WrestlerBytes b = EncodeWrestlerRecord(MakeRecord(wrestlers[k]));
        std::copy(b.begin(), b.end(), file.begin() + static_cast<std::ptrdiff_t>(k * kWrestlerRecordSize));
        RosterEntry& row = game.roster[k + 1];
        row = RosterEntry{};
        row.name = wrestlers[k].name;
        row.disposition = wrestlers[k].disposition;
        row.recordNumber = static_cast<std::int16_t>(k);
        row.status = 1;
        row.contractMonths = 12;
    }
    ReplaceFile(game.rosterFileName.View(), file);
    game.rosterEnd = static_cast<std::int16_t>(wrestlers.size() + 1);
    ResetTitleHistory('E');
    ResetResultHistory('E', 0);
}

// Puts a slot of the card into the match being run, as the event driver does.
inline void StageSlot(int slot, int type, std::vector<int> rows) {
    MatchSlot& s = game.card.slots[static_cast<std::size_t>(slot)];
    s.words[0] = static_cast<std::int16_t>(type);
    for (int i = 1; i <= 6; ++i) {
        s.words[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(i <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(i - 1)] : NOBODY);
    }
    game.matchType = s.words[0];
    for (int i = 1; i <= 6; ++i) game.participants[static_cast<std::size_t>(i)] = s.words[static_cast<std::size_t>(i)];
    game.matchNumber = static_cast<std::int16_t>(slot);
    // The per-match reset the event driver makes before every runner.
    game.primaryAtStake = game.secondaryAtStake = game.tertiaryAtStake = game.tagAtStake = 0;
    game.titleCannotChange = 0;
    game.nextCommentaryLine = 1;
}

// Clicks enough for every line of a match screen and its NEXT.
inline std::string NextClicks(int n = 10) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "click 577 422\n";
    return s;
}

}  // namespace bn::test
