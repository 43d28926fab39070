// Helpers for the tests of the match engine and the event driver: roster
// files of crafted wrestlers on the roster rows, a card to run, and the
// staging of one match.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/game_state.h"
#include "data/history.h"
#include "data/records.h"
#include "data/roster.h"
#include "match/participants.h"
#include "platform/platform.h"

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

// One wrestler of a crafted roster: his record and his roster row.
struct Wrestler {
    std::string name;
    std::string nickname;
    std::string disposition = "FACE";
    int singles = 5;
    int tag = 5;
    int drawingPower = 5;
    int status = 1;
    int push = 0;
    int style = 2;
    int brawling = 5;
    int technical = 5;
    int speed = 5;
    std::string team = "X";
    std::string stable = "X";
    std::string primary = "PILEDRIVER";
    bool primaryTopRope = false;
    bool primarySubmission = false;
    std::string secondary = "DDT";
    bool secondarySubmission = false;
    std::string tagMove = "DOOMSDAY DEVICE";
    bool tagSubmission = false;
    bool tapsOut = true;
    std::string manager = "X";
    bool managerInterferes = false;
    std::string weapon = "X";
    bool speaks = false;
    bool takesBumps = false;
    char managerCategory = 0;
};

inline WrestlerRecord RecordOf(const Wrestler& w) {
    WrestlerRecord r;
    r.name = w.name;
    r.nickname = w.nickname;
    r.brawling = static_cast<std::int16_t>(w.brawling);
    r.technical = static_cast<std::int16_t>(w.technical);
    r.speed = static_cast<std::int16_t>(w.speed);
    r.drawingPower = static_cast<std::int16_t>(w.drawingPower);
    r.disposition = w.disposition;
    r.teamName = w.team;
    r.stableName = w.stable;
    r.singlesRating = static_cast<std::int16_t>(w.singles);
    r.tagRating = static_cast<std::int16_t>(w.tag);
    r.primaryFinisher = w.primary;
    r.primaryFinisherTopRope = w.primaryTopRope;
    r.primaryFinisherSubmission = w.primarySubmission;
    r.secondaryFinisher = w.secondary;
    r.secondaryFinisherSubmission = w.secondarySubmission;
    r.tagFinisher = w.tagMove;
    r.tagFinisherSubmission = w.tagSubmission;
    r.tapsOut = w.tapsOut;
    r.managerName = w.manager;
    r.managerInterferes = w.managerInterferes;
    r.weapon = w.weapon;
    r.speaks = w.speaks;
    r.takesBumps = w.takesBumps;
    r.managerCategory = w.managerCategory;
    r.style = static_cast<std::int16_t>(w.style);
    return r;
}

// Writes the wrestlers as records 0.. of "CRAFTED.DAT", makes it the roster
// file in play and puts wrestler i on roster row i + 1.
inline void CraftRoster(const std::vector<Wrestler>& wrestlers) {
    Bytes file;
    for (const Wrestler& w : wrestlers) {
        const WrestlerBytes bytes = EncodeWrestlerRecord(RecordOf(w));
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    ReplaceFile("CRAFTED.DAT", file);
    game.rosterFileName = "CRAFTED.DAT";
    game.roster = {};
    for (std::size_t i = 0; i < wrestlers.size(); ++i) {
        RosterEntry& row = game.roster[i + 1];
        row.name = wrestlers[i].name;
        row.disposition = wrestlers[i].disposition;
        row.push = static_cast<std::int16_t>(wrestlers[i].push);
        row.status = static_cast<std::int16_t>(wrestlers[i].status);
        row.recordNumber = static_cast<std::int16_t>(i);
    }
    game.rosterEnd = static_cast<std::int16_t>(wrestlers.size() + 1);
}

// Puts the roster rows into a card slot's participants (NOBODY for the rest)
// and loads them for a match of the type.
inline void Stage(int type, const std::vector<int>& rows) {
    game.matchType = static_cast<std::int16_t>(type);
    std::array<std::int16_t, 7> words{};
    words.fill(NOBODY);
    words[0] = static_cast<std::int16_t>(type);
    std::size_t i = 1;
    for (int row : rows) words[i++] = static_cast<std::int16_t>(row);
    game.participants = words;
    LoadParticipants(words);
}

// A fresh commentary buffer and match values, as the event driver and the
// runner leave them before the result is told.
inline void FreshMatch() {
    for (auto& line : game.commentaryLines) line = "";
    game.nextCommentaryLine = 1;
    game.matchTime = "12:00";
    game.titleCannotChange = 0;
    game.slotResults = {};
}

// The lines the match wrote (at most the seven the buffer holds).
inline std::vector<std::string> Commentary() {
    std::vector<std::string> lines;
    for (int k = 1; k < game.nextCommentaryLine && k <= 7; ++k) {
        lines.push_back(game.commentaryLines[static_cast<std::size_t>(k)].Str());
    }
    return lines;
}

// Fixes both the clock (which the narration re-seeds from) and the generator.
inline void Seed(std::uint32_t seed) {
    SetFixedClock(seed * 7919u);
    SetRandomSeed(seed);
}

}  // namespace bn::test
