// Helpers for the tests of the match engine: a crafted roster file whose
// wrestlers fill the roster rows 1.., and the staging of one match from it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/game_state.h"
#include "data/records.h"
#include "match/participants.h"
#include "screen/platform.h"

namespace bn::test {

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
