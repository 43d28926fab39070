/*
 * CalendarScreen lists the twelve months with this year's events, highlights the current month and
 * loops until BACK. A picked month leads, through the year picker, to MonthResults, which reads
 * four result records per month: the pay-per-view first, then three TV shows. CurrentHolderScreen
 * shows one title's holder and ten earlier holders, then asks whether to vacate it; the answer
 * goes back through game.menuChoice.
 */
#include "records/history_screens.h"

#include <algorithm>
#include <string>

#include "business/statistics.h"
#include "data/game_state.h"
#include "data/history.h"
#include "data/records.h"
#include "kit/kit.h"

namespace bn {

namespace {

// Closes the parenthesis that each caller opens with "(RATING : ".
std::string RateText(const ResultRecord& r) { return FormatRate(RateParts{r.rateWhole, r.rateTenths}) + ")"; }

}  // namespace

void CalendarScreen() {
    for (;;) {
        ClearWithBanner();
        SetTextJustify(HJustify::Left, VJustify::Top);
        DrawText(30, 50, kLightBlue, kBlue, "COMPLETE YEARS IN BUSINESS : " + std::to_string(game.yearIndex));
        SetTextJustify(HJustify::Left, VJustify::Centre);
        const std::string current = MonthName(game.month);
        for (int m = 1; m <= 12; ++m) {
            const int y = 80 + 30 * (m - 1);
            DrawButtonFrame(30, y, 150, y + 25);
            DrawButtonFrame(170, y, 500, y + 25);
            const std::string name = MonthName(m);
            DrawSmallText(40, y + 14, kLightBlue, kBlue, name);
            // Matched by name, the current month is drawn again in red over its blue text.
            if (name == current) DrawSmallText(40, y + 14, kLightRed, kRed, name);
            // monthlyEvents is read at indices 1 to 12 here, matching the month numbers.
            DrawSmallText(180, y + 14, kLightBlue, kBlue, game.monthlyEvents[static_cast<std::size_t>(m)].name);
        }
        DrawButton("BACK");
        const int pick = PickFromList12();
        // 45 ends the screen; any other pick is passed on as the month's k.
        if (pick == 45) return;
        // With no complete year yet, year 2000 is taken without showing the picker. Otherwise the
        // picker starts at the latest year, 2000 + yearIndex.
        const int year = game.yearIndex <= 0 ? 2000 : ChooseHistoryYear(game.yearIndex + 2000);
        MonthResults(pick, year - 2000);
    }
}

int ChooseHistoryYear(int a) {
    const Box minus{140, 250, 240, 290};
    const Box done{270, 250, 370, 290};
    const Box plus{400, 250, 500, 290};
    for (;;) {
        ClearWithBanner();
        for (const Box& b : {minus, done, plus}) DrawButtonFrame(b);
        DrawText(190, 272, kLightBlue, kBlue, "-");
        DrawText(320, 272, kLightBlue, kBlue, "DONE");
        DrawText(450, 272, kLightBlue, kBlue, "+");
        DrawText(320, 55, kLightBlue, kBlue, "HISTORY");
        DrawText(320, 180, kLightRed, kRed, "PLEASE SELECT A YEAR");
        DrawText(320, 220, kLightBlue, kBlue, "CURRENT YEAR : " + std::to_string(a));
        DrawSmallText(320, 410, kLightRed, kRed, "RECORDS AVAILABLE FROM THE YEAR 2000 TO PRESENT");
        const int pressed = WaitForBox({minus, done, plus});
        if (pressed == 0) --a;
        if (pressed == 2) ++a;
        // Kept within 2000 to 2000 + yearIndex after every press, so with yearIndex 3 pressing
        // minus at 2000 stays at 2000 and plus at 2003 stays at 2003.
        a = std::clamp(a, 2000, game.yearIndex + 2000);
        if (pressed == 1) return a;
    }
}

void MonthResults(int k, int y) {
    // 48 records per year, four per month. Example: k 8 in year offset 2 gives record 104, shown
    // as month 8/4+1 = 3. 64-bit arithmetic keeps large year offsets from overflowing.
    const std::int64_t first = static_cast<std::int64_t>(k) + 48 * static_cast<std::int64_t>(y);
    const ResultRecord ppv = ReadResultRecord(first);
    ClearWithBanner();
    DrawText(320, 60, kLightBlue, kBlue, "HISTORY : " + MonthName(k / 4 + 1) + std::to_string(ppv.year));
    DrawSmallText(320, 150, kLightGreen, kGreen, "RESULTS FROM : " + ppv.texts[1]);
    // texts[0] holds the rating and texts[1] the event's name; the six lines after them are the
    // matches.
    DrawSmallText(320, 170, kLightRed, kRed, "(RATING : " + ppv.texts[0] + ", BUY RATE : " + RateText(ppv));
    for (int i = 0; i < 6; ++i) {
        DrawSmallText(320, 200 + 30 * i, kLightBlue, kBlue, ppv.texts[static_cast<std::size_t>(2 + i)]);
    }
    WaitForNext("NEXT");

    ClearWithBanner();
    // Three blocks 110 pixels apart, one per TV show.
    static constexpr int kBase[3] = {75, 185, 295};
    for (int show = 0; show < 3; ++show) {
        // The three shows follow the pay-per-view record in order.
        const ResultRecord tv = ReadResultRecord(first + 1 + show);
        const int b = kBase[show];
        DrawSmallText(320, b, kLightGreen, kGreen, "RESULTS FROM : " + tv.texts[1]);
        DrawSmallText(320, b + 15, kLightRed, kRed,
                      "(RATING : " + tv.texts[0] + ", VIEWING RATE : " + RateText(tv));
        for (int i = 0; i < 4; ++i) {
            DrawSmallText(320, b + 35 + 15 * i, kLightBlue, kBlue, tv.texts[static_cast<std::size_t>(2 + i)]);
        }
    }
    WaitForNext("NEXT");
}

void CurrentHolderScreen(char letter) {
    ClearWithBanner();
    // Only the tag team title, 'D', takes the plural heading.
    DrawText(320, 70, kLightRed, kRed, letter == 'D' ? "CURRENT HOLDERS" : "CURRENT HOLDER");
    std::string holder;
    int title = kPrimaryHistory;
    switch (letter) {
        case 'A': holder = game.primaryChampion.Str(); title = kPrimaryHistory; break;
        case 'B': holder = game.secondaryChampion.Str(); title = kSecondaryHistory; break;
        case 'C': holder = game.tertiaryChampion.Str(); title = kTertiaryHistory; break;
        // Every letter other than A, B or C selects the tag team title.
        default: holder = game.tagTeamName.Str(); title = kTagTeamHistory; break;
    }
    DrawText(320, 110, kLightBlue, kBlue, holder);
    DrawText(320, 160, kLightRed, kRed, "PREVIOUS 10 HOLDERS");
    const TitleRecord history = ReadTitleRecord(title);
    for (int i = 1; i <= 10; ++i) {
        DrawSmallText(320, 190 + 20 * (i - 1), kLightBlue, kBlue,
                      "* " + history.entries[static_cast<std::size_t>(i - 1)] + " *");
    }
    // A vacant title cannot be vacated again, so the choice is forced to 'N' without asking.
    if (holder == "VACANT") {
        WaitForNext("NEXT");
        game.menuChoice = 'N';
        return;
    }
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawText(40, 422, kLightBlue, kBlue, "VACATE THIS TITLE?");
    game.menuChoice = PickYesNoButtons() ? 'Y' : 'N';
    // The vacating holder enters the title's history with " (VACATED)" after his name.
    if (game.menuChoice == 'Y') PushFormerChampion(holder + " (VACATED)", title);
}

}  // namespace bn
