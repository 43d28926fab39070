// The wrestlers of the match being run and the evaluations every match runner
// makes of them: style, rating and its quality word, time, crowd and card
// score, and the records of what each card slot came to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/game_state.h"

namespace bn {

// How many wrestlers a match type involves (0 for codes that are no match).
int ParticipantCount(int matchType);

// The roster row of a card word, or a blank row for any word that names no
// roster row (NOBODY, UNSET, a damaged value): reading it is always safe.
RosterEntry& RowOf(int word);

// Fills matchParticipants 1..6 from the six roster rows (NOBODY for an unused
// position) and their roster-file records, then names the sides for
// matchType. Reads the roster file of the promotion in play.
void LoadParticipants(const std::array<std::int16_t, 7>& rows);
// The side-name rules alone, for matchType (LoadParticipants ends with them).
void NameSides();

std::string DecideMatchStyle();
// Sets matchRating from matchStyle and returns its quality word.
std::string RateMatch();
// Card-score points and crowd change of a quality word.
int QualityPoints(std::string_view quality);
int QualityCrowdChange(std::string_view quality);
void AddQualityToCardScore();
// The crowd level after the match (0..420); the caller stores it.
std::int16_t UpdateCrowdLevel();
// The match time "MM:SS" for the match being run.
std::string MakeMatchTime();

// Recording operations on slotResults; a slot outside 0..5 records nothing.
void RecordSlotKind(int slot, std::string_view kind);
void RecordSlotResult(int slot, std::string_view winner, std::string_view loser, std::string_view extra,
                      char letter);
void RecordSlotTitleChange(int slot, std::string_view code);
void RecordSlotFinish(int slot, int how);
void RecordSlotGimmick(int slot, int gimmick);

}  // namespace bn
