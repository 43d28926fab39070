// Looking back: the results of every event of the game and the former holders
// of each title.
#pragma once

namespace bn {

// "CALENDAR": the twelve months; a month shows its stored results.
void CalendarScreen();
// The year picker, from the starting year a; returns the chosen calendar year.
int ChooseHistoryYear(int a);
// The two pages of results of month k / 4 (k = 0, 4, ..., 44) in year 2000 + y.
void MonthResults(int k, int y);
// The holder of title 'A' primary, 'B' secondary, 'C' tertiary or 'D' tag team
// with his ten predecessors; menuChoice 'Y' when the player vacated the title.
void CurrentHolderScreen(char letter);

}  // namespace bn
