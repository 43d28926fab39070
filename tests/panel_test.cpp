// The companion panel beside the screen: its wait line for every kind of
// wait, the people it lists as the player hires, books and looks round, and
// the game that stays the same, transcript and files, with the panel shown.
#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "booking/booking.h"
#include "data/game_state.h"
#include "data/money_ledger.h"
#include "data/roster.h"
#include "data/text.h"
#include "frame/activity.h"
#include "game_test_util.h"
#include "harness.h"
#include "kit/kit.h"
#include "panel/format.h"
#include "panel/panel.h"
#include "platform/options.h"
#include "platform/side_panel.h"
#include "program_script.h"
#include "season_script.h"

namespace bn {
namespace {

using test::Headless;
using test::TempDir;

// Installs the panel and shows it, as BN4400_PANEL=1 does.
void ShowPanel(bool fast = false) {
    InstallCompanionPanel();
    Options options = CurrentOptions();
    options.panel = true;
    options.fast = fast;
    SetOptions(options);
}

// The transcript without the panel's lines: the game's own.
std::string GameLines(const std::string& transcript) {
    std::string out;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("panel ")) out += line + '\n';
    }
    return out;
}

// Where two transcripts part: "" when they are the same, else the first line
// that differs (a whole transcript is too long to print).
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream in1(a), in2(b);
    std::string l1, l2;
    for (int n = 1;; ++n) {
        const bool more1 = static_cast<bool>(std::getline(in1, l1));
        const bool more2 = static_cast<bool>(std::getline(in2, l2));
        if (!more1 && !more2) return "";
        if (!more1 || !more2 || l1 != l2) {
            return "line " + std::to_string(n) + ": \"" + (more1 ? l1 : "<end>") + "\" / \"" + (more2 ? l2 : "<end>") + "\"";
        }
    }
}

// The files whose bytes differ between two folders' contents, and those that
// only one of them has.
std::vector<std::string> DifferentFiles(const std::map<std::string, std::vector<unsigned char>>& a,
                                        const std::map<std::string, std::vector<unsigned char>>& b) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a) {
        if (!b.contains(name) || b.at(name) != bytes) names.push_back(name);
    }
    for (const auto& [name, bytes] : b) {
        if (!a.contains(name)) names.push_back(name);
    }
    return names;
}

// The text of a panel line: `panel DrawSmallText X Y C/S LT "TEXT"`.
std::string PanelText(const std::string& line) {
    const auto quote = line.find('"');
    return quote == std::string::npos ? "" : line.substr(quote + 1, line.size() - quote - 2);
}
int PanelY(const std::string& line) {
    std::istringstream words(line);
    std::string panel, op;
    int x = 0, y = 0;
    words >> panel >> op >> x >> y;
    return y;
}

// The texts of a picture on the line at y, left to right (the panel's texts
// of one line are drawn left to right).
std::vector<std::string> LineAt(const std::vector<std::string>& picture, int y) {
    std::vector<std::string> texts;
    for (const std::string& line : picture) {
        if (PanelY(line) == y) texts.push_back(PanelText(line));
    }
    return texts;
}

// The y of the first text of a picture that reads `text`; -1 when none does.
int YOf(const std::vector<std::string>& picture, const std::string& text) {
    for (const std::string& line : picture) {
        if (PanelText(line) == text) return PanelY(line);
    }
    return -1;
}

// The texts of the last picture the panel drew before the first transcript
// line that starts with `until`.
std::vector<std::string> LastPicture(const std::vector<std::string>& lines, const std::string& until) {
    std::vector<std::string> picture;
    for (const std::string& line : lines) {
        if (line.starts_with(until)) break;
        if (line == "panel clear") picture.clear();
        if (line.starts_with("panel DrawSmallText")) picture.push_back(line);
    }
    return picture;
}

// The wait line of a picture: its texts in the band below the status, joined.
std::string HintOf(const std::vector<std::string>& picture) {
    std::string hint;
    for (const std::string& line : picture) {
        const int y = PanelY(line);
        if (y >= 120 && y < 146) hint += Joined(hint.empty() ? "" : " ", PanelText(line));
    }
    return hint;
}

bool Shows(const std::vector<std::string>& picture, const std::string& text) {
    return std::any_of(picture.begin(), picture.end(), [&](const std::string& l) { return PanelText(l) == text; });
}

// Every file of a folder with its bytes, but the test's own.
std::map<std::string, std::vector<unsigned char>> FilesOf(const std::filesystem::path& folder) {
    std::map<std::string, std::vector<unsigned char>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("test.") || entry.path().extension() == ".png") continue;
        files[name] = test::ReadBytes(entry.path().string());
    }
    return files;
}

// Each kind of wait, answered up to the last one (where the script ends), and
// the line the panel shows for that last one.
TEST(Panel, TheWaitLineSaysWhatEachKindOfWaitAsksFor) {
    struct Case {
        const char* what;
        std::string script;
        void (*screen)();
        std::string hint;
        const char* until = "halt";
        bool fast = false;
    };
    const Case cases[] = {
        {"the NEXT button", "", [] { WaitForNext("NEXT"); }, "CLICK NEXT OR PRESS ENTER TO GO ON"},
        {"the BACK button", "", [] { WaitForNext("BACK"); }, "CLICK BACK OR PRESS ESCAPE"},
        {"a click anywhere", "", [] { DrawSmallTextAndWait(10, 10, 9, 1, "X"); },
         "CLICK ANYWHERE OR PRESS SPACE TO GO ON"},
        {"a question", "", [] { AskYesNo("REALLY?"); }, "CHOOSE YES OR NO"},
        {"three boxes", "", [] { PickOfThree(380, DrawText, "ECW", "WWF", "WCW"); }, "CHOOSE ECW, WWF OR WCW"},
        {"the main menu", "", [] { ChoiceMenu5("MAIN SCREEN", "A", "B", "C", "D", "E", "EXIT"); },
         "CLICK A CHOICE OF THE MENU, OR PRESS ESCAPE FOR EXIT"},
        {"the roster grid", "", [] { RosterGrid(); PickFromRosterGrid(); }, "CLICK A WRESTLER"},
        {"the hiring list", "", [] { ListPool(); DrawButton("BACK"); PickFromPoolList(); },
         "CLICK A NAME IN THE LIST, OR PRESS ESCAPE FOR BACK"},
        {"the months", "", [] { PickFromList12(); }, "CLICK A LINE OF THE LIST"},
        {"the venues", "", [] { PickVenue(); }, "CLICK A VENUE"},
        {"the numbers", "", [] { PickNumber10("HOW MANY?"); }, "CLICK A NUMBER"},
        {"a name", "", [] { AskName("NAME?", 60, 6, 20); }, "TYPE A NAME, ENTER TO END (AT MOST 20 LETTERS)"},
        {"a text", "", [] { AskText("CODE?", 60, 6, 25); }, "TYPE THE TEXT, ENTER TO END (AT MOST 25 LETTERS)"},
        {"a number", "", [] { AskNumber("HOW MUCH?", 60, 6); }, "TYPE A NUMBER, ENTER TO END"},
        {"Y or N", "", [] { AskYesNoKey("SURE? (Y\\N)", 60, 6); }, "TYPE Y OR N, ENTER TO END"},
        {"one key", "", [] { ConsoleReadKey(); }, "PRESS A KEY"},
        // After the kit's question, a screen's own wait for its boxes.
        {"a screen's own boxes", test::Yes(),
         [] {
             AskYesNo("REALLY?");
             ClearWithBanner();
             WaitForPress();
         },
         "CLICK A BOX"},
        {"a pause", "click 5 5\n", [] { WaitForClick(); Delay(350); }, "A PAUSE: PLEASE WAIT", "delay"},
        {"a pause in fast mode", "click 5 5\n", [] { WaitForClick(); Delay(350); },
         "A PAUSE: A CLICK OR A KEY ENDS IT", "delay", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Headless h(c.script);
        test::StartPresetGame("ECW", 5);
        ShowPanel(c.fast);
        h.Run(c.screen);
        EXPECT_EQ(HintOf(LastPicture(h.Lines(), c.until)), c.hint);
    }
}

// Hiring shows the hiring list with each wrestler's record; booking shows the
// card as it fills, champions marked; elsewhere the page the player chose,
// the roster a page at a time.
TEST(Panel, ThePeoplePageFollowsHiringBookingAndThePlayersKeys) {
    TempDir dir;
    Headless h;
    test::StartPresetGame("ECW", 22);
    ShowPanel();
    ReadRecord(game.pool[0].recordNumber);
    const WrestlerRecord first = game.record;

    {
        const ActivityScope hiring(Activity::Hiring);
        h.SetScript("");
        h.Run([] { ListPool(); PickFromPoolList(); });
    }
    auto picture = LastPicture(h.Lines(), "halt");
    EXPECT_TRUE(Shows(picture, "HIRING LIST: " + std::to_string(game.poolLast + 1)));
    EXPECT_TRUE(Shows(picture, game.pool[0].name.Str()));
    EXPECT_TRUE(Shows(picture, Joined("B", std::to_string(first.brawling)) + " T" + std::to_string(first.technical) + " S" +
                                   std::to_string(first.speed) + " DP" + std::to_string(first.drawingPower) + " SR" +
                                   std::to_string(first.singlesRating) + " TR" + std::to_string(first.tagRating) +
                                   " $" + std::to_string(first.wage)));

    // The card while booking: the venue, the interviewee, the first match.
    game.primaryChampion = game.roster[2].name;
    h.ClearTranscript();
    {
        const ActivityScope event(Activity::Event);
        h.SetScript(test::Next() + test::PickVenueBox(1) + test::Yes() + test::Next() + test::PickRow(1) +
                    test::GoOn() + test::MatchType(1) + test::PickRow(2));
        h.Run([] { StartNextEvent(); });
    }
    picture = LastPicture(h.Lines(), "halt");
    EXPECT_TRUE(Shows(picture, game.roster[1].name.Str()));  // the interviewee
    EXPECT_TRUE(Shows(picture, "OPENER"));
    EXPECT_TRUE(Shows(picture, game.roster[2].name + "* VS ?"));

    // Back at the main screen: the page the player chose, here the roster by
    // F3, then its second page by Page Down; nothing of it is game input.
    h.ClearTranscript();
    {
        const ActivityScope main(Activity::MainScreen);
        h.SetScript("key F3\nkey PAGEDOWN\n");
        h.Run([] { WaitForNext("NEXT"); });
    }
    picture = LastPicture(h.Lines(), "halt");
    EXPECT_TRUE(Shows(picture, "ROSTER: 22 OF 22"));
    // Ten wrestlers a page: the second page starts at the eleventh.
    EXPECT_TRUE(Shows(picture, "PAGE 2 OF 3 - PAGE UP/DOWN SCROLL"));
    EXPECT_TRUE(Shows(picture, game.roster[11].name.Str()));
    EXPECT_FALSE(Shows(picture, game.roster[10].name.Str()));
    EXPECT_TRUE(h.Find("input ").empty());
}

// A year of events booked and watched with the panel shown (its pages turned
// between events) leaves the game's own transcript and every file exactly as
// without it.
TEST(Panel, AYearWithThePanelShownIsTheSameGameTranscriptAndFiles) {
    const auto season = [](bool panel, std::string& transcript, std::map<std::string, std::vector<unsigned char>>& files) {
        TempDir dir;
        Headless h("", 2024);
        test::NewSeason();
        if (panel) ShowPanel();
        const ActivityScope main(Activity::MainScreen);
        for (int events = 0; events < 52; ++events) {
            game.unavailableVenues = {0, 0, 0, 0, 0, 0};
            const std::string keys[] = {"key F2\n", "key F3\n", "key F4\n", "key TAB\n", "key PAGEDOWN\n"};
            h.SetScript(keys[events % 5] + test::BookingScript());
            const ActivityScope event(Activity::Event);
            ASSERT_FALSE(h.Run([] { StartNextEvent(); }).halted);
        }
        transcript = h.Transcript();
        files = FilesOf(dir.Path());
    };
    std::string plain, shown;
    std::map<std::string, std::vector<unsigned char>> plainFiles, shownFiles;
    season(false, plain, plainFiles);
    season(true, shown, shownFiles);
    EXPECT_EQ(plain.find("panel "), std::string::npos);
    EXPECT_NE(shown.find("panel DrawSmallText"), std::string::npos);
    EXPECT_EQ(FirstDifference(GameLines(shown), plain), "");
    EXPECT_EQ(DifferentFiles(shownFiles, plainFiles), std::vector<std::string>{});
    EXPECT_GT(plainFiles.size(), 5u);
}

// The program headless: the panel only with BN4400_PANEL=1, then 960-wide
// shots; the game's transcript and files as without it.
TEST(Panel, TheProgramShowsThePanelHeadlessOnlyWhenAsked) {
    const std::string script = test::OpeningToNewEcwGame() + test::HireFromProfiles(2) + "shot wide.png\n" +
                               test::SaveIntoSlot(1) + test::QuitGame();
    struct Run {
        std::string transcript;
        std::map<std::string, std::vector<unsigned char>> files;
        std::vector<unsigned char> png;
    };
    const auto run = [&](const std::string& environment) {
        TempDir dir;
        test::WriteBytes("GRAPH.TPU", {'x'});
        test::WriteBytes("EGAVGA.BGI", {'x'});
        Run r;
        EXPECT_EQ(test::RunGameProgramWith(environment, "", script, &r.transcript), 1);
        r.files = FilesOf(dir.Path());
        r.png = test::ReadBytes("wide.png");
        return r;
    };
    const Run plain = run("");
    const Run shown = run("BN4400_PANEL=1");
    EXPECT_EQ(plain.transcript.find("panel "), std::string::npos);
    EXPECT_NE(shown.transcript.find("panel DrawSmallText 646 "), std::string::npos);
    EXPECT_EQ(FirstDifference(GameLines(shown.transcript), plain.transcript), "");
    EXPECT_EQ(DifferentFiles(shown.files, plain.files), std::vector<std::string>{});
    // During the start-up check (whose resets leave a promotion code behind)
    // there is no game yet; at the new game's main screen there is.
    std::vector<std::string> lines;
    std::istringstream in(shown.transcript);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::vector<std::string> check = LastPicture(lines, "wait");
    EXPECT_TRUE(Shows(check, "NO GAME IN PROGRESS YET"));
    EXPECT_FALSE(Shows(check, "MONEY $0"));
    const std::vector<std::string> hiring = LastPicture(lines, "shot wide.png");
    EXPECT_TRUE(Shows(hiring, "ROSTER 2 OF 22"));
    EXPECT_FALSE(Shows(hiring, "NO GAME IN PROGRESS YET"));
    // The PNG's width: bytes 16..19 of its header.
    const auto width = [](const std::vector<unsigned char>& png) {
        return png.size() < 24 ? 0 : png[16] << 24 | png[17] << 16 | png[18] << 8 | png[19];
    };
    EXPECT_EQ(width(plain.png), kScreenWidth);
    EXPECT_EQ(width(shown.png), kWidthWithPanel);
}

// The panel's amounts: whole dollars with commas, and the short form of the
// ledger's columns, at most 7 characters, rounded at each unit's edge.
TEST(Panel, AmountsAreWrittenInFullAndShort) {
    const struct {
        std::int64_t amount;
        const char* full;
        const char* compact;
    } cases[] = {
        {0, "$0", "0"},
        {9999, "$9,999", "+9,999"},
        {-10000, "-$10,000", "-10K"},
        {-12499, "-$12,499", "-12K"},
        {999499, "$999,499", "+999K"},
        {999500, "$999,500", "+1.00M"},
        {1234567, "$1,234,567", "+1.23M"},
        {-12345678, "-$12,345,678", "-12.3M"},
        {123456789, "$123,456,789", "+123M"},
        {999999999, "$999,999,999", "+1.00B"},
        {INT32_MIN, "-$2,147,483,648", "-2.15B"},
        {INT64_MIN, "-$9,223,372,036,854,775,808", "-9.22E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(panel::Dollars(c.amount), c.full);
        EXPECT_EQ(panel::Compact(c.amount), c.compact);
        EXPECT_LE(panel::Compact(c.amount).size(), 7u);
    }
}

// The money page shows the ledger as it stands between events: each cause's
// sum for the last event, the month so far and the year so far in its row,
// the totals, and the last event's result and the money after it to the
// dollar, which is the game's money.
TEST(Panel, TheMoneyPageShowsTheLedger) {
    TempDir dir;
    Headless h("", 2024);
    test::NewSeason();
    ShowPanel();
    const auto shown = [](std::int64_t amount) { return amount == 0 ? std::string("-") : panel::Compact(amount); };
    for (int events = 0; events < 6; ++events) {
        SCOPED_TRACE(events);
        game.unavailableVenues = {0, 0, 0, 0, 0, 0};
        h.SetScript(test::BookingScript());
        ASSERT_FALSE(h.Run([] { StartNextEvent(); }).halted);
        // The next wait, at the main screen, with the money page.
        h.ClearTranscript();
        h.SetScript("key F2\n");
        h.Run([] { WaitForNext("NEXT"); });
        const auto picture = LastPicture(h.Lines(), "halt");
        const MoneyLedger& books = Ledger();
        const LedgerEvent* last = LastEvent(books);
        ASSERT_NE(last, nullptr);
        const MoneySums periods[3] = {last->sums, MonthSoFar(books), YearSoFar(books)};
        int rows = 0;
        for (int k = 0; k < kMoneyCauses; ++k) {
            const auto cause = static_cast<MoneyCause>(k);
            const std::vector<std::string> row = LineAt(picture, YOf(picture, std::string(CauseLabel(cause))));
            const std::vector<std::string> expected = {std::string(CauseLabel(cause)), shown(SumOf(periods[0], cause)),
                                                       shown(SumOf(periods[1], cause)), shown(SumOf(periods[2], cause))};
            if (expected[1] == "-" && expected[2] == "-" && expected[3] == "-") {
                EXPECT_TRUE(row.empty()) << CauseLabel(cause);
                continue;
            }
            EXPECT_EQ(row, expected);
            ++rows;
        }
        EXPECT_GE(rows, 3);
        EXPECT_EQ(LineAt(picture, YOf(picture, "TOTAL")),
                  (std::vector<std::string>{"TOTAL", shown(Total(periods[0])), shown(Total(periods[1])),
                                            shown(Total(periods[2]))}));
        const std::int64_t net = Total(last->sums);
        EXPECT_EQ(last->moneyAfter, game.money);
        EXPECT_TRUE(Shows(picture, Joined(net < 0 ? "" : "+", panel::Dollars(net)) + ", THEN " + panel::Dollars(game.money)));
    }
}

}  // namespace
}  // namespace bn
