// The wrestler rankings of the year so far.
#pragma once

namespace bn {

// The company details' rankings entry: the top fifteen and the last wrestler
// of the year.
void RankingsScreen();

}  // namespace bn
