// A data folder whose every text is as long as its file allows: the fixture
// that holds the screens to keeping every text on the screen, for tests and
// the autopilot.
#pragma once

#include <cstddef>
#include <string>

#include "data/game_state.h"

namespace bn {

// Writes the four roster files, the size file and the champions file into the
// current folder through the record writers. Every promotion has its full 69
// regular wrestlers and its ten prospects, and every text of every record is at
// its capacity: 20-character names (every third one a single hyphenated word,
// no space to break at), nicknames of 10, team, stable and manager names of 20,
// finishers of 30, weapons of 15. Partners in a team are records 2j and 2j + 1;
// dispositions and skills vary so that every kind of match and segment comes
// up. Each promotion's champions are its own wrestlers.
void WriteLongNameFiles();

// A line of words exactly `length` characters long (the n-th of a series, so
// that successive answers differ), as a promoter would type to fill a name.
std::string LongTypedText(int n, std::size_t length);

// What a promoter of the fantasy promotion can type at the longest, set into
// the game state as the new-promoter screen would: promotion, promoter, staff,
// title, show and event names at their limits, every event numbered with the
// widest number.
void SetLongNameIdentity(GameState& g);

}  // namespace bn
