// The program frame: start-up check, opening screens, start menu, main screen
// and its menus, the new-promoter screen and the cheats.
#include <algorithm>
#include <filesystem>
#include <map>

#include "data/files.h"
#include "data/history.h"
#include "data/presets.h"
#include "data/roster.h"
#include "data/short_staffed.h"
#include "frame/menus.h"
#include "frame/program.h"
#include "harness.h"
#include "kit/kit.h"
#include "setup/cheats.h"
#include "setup/new_promoter.h"

namespace bn {
namespace {

using test::Headless;
using test::TempDir;

// Click positions.
const char* kNext = "click 577 420\n";
const char* kYes = "click 263 270\n";
const char* kNo = "click 377 270\n";
std::string Menu6(char letter) {
    return letter == 'G' ? "click 577 420\n" : "click 320 " + std::to_string(120 + 50 * (letter - 'A')) + "\n";
}
std::string Menu5(char letter) {
    if (letter == 'F') return "click 577 420\n";
    if (letter == 'O') return "click 320 20\n";
    return "click 320 " + std::to_string(130 + 60 * (letter - 'A')) + "\n";
}

void GraphicsFiles() {
    test::WriteBytes("GRAPH.TPU", {'x'});
    test::WriteBytes("EGAVGA.BGI", {'x'});
}

const char* kDataFiles[] = {"BN4400.SIZ", "BN4400.SAV", "BN4400.DAT", "BN440F.DAT", "BN440W.DAT", "BN440E.DAT",
                            "BN4400.CHA", "HIGHSCOR.DAT", "GAMEA.HIS", "GAMEB.HIS", "GAMEC.HIS", "GAMED.HIS",
                            "GAMEA.BHI", "GAMEB.BHI", "GAMEC.BHI", "GAMED.BHI"};

TEST(StartUp, FirstRunRebuildsEveryFileThenFindsThemPresent) {
    TempDir dir;
    GraphicsFiles();
    // Check, disclaimer, logo, then the start menu's back box and YES to quit.
    const std::string script = std::string(kNext) + kNext + kNext + Menu6('G') + kYes;
    std::string trace;
    EXPECT_EQ(test::RunGameProgram(script, &trace), 1);
    for (const char* file : kDataFiles) EXPECT_TRUE(std::filesystem::exists(file)) << file;

    const std::pair<int, const char*> resets[] = {
        {90, "ALL PROMOTIONS RESET DUE TO MISSING FILE - BN4400.SIZ!"},
        {110, "SAVE SLOT RESET DUE TO MISSING FILE - BN4400.SAV!"},
        {190, "FANTASY FED RESET DUE TO MISSING FILE - BN440E.DAT!"},
        {230, "HIGH SCORES RESET DUE TO MISSING FILE - HIGHSCOR.DAT!"},
        {310, "FOURTH SAVE GAME RESET DUE TO MISSING FILE - GAMED.HIS!"},
        {390, "FOURTH SAVE GAMES TITLE HISTORY RESET DUE TO MISSING FILE - GAMED.BHI!"},
    };
    for (const auto& [y, text] : resets) {
        const std::string line = "DrawSmallText 20 " + std::to_string(y) + " 12/4 LT \"" + text + "\"";
        EXPECT_NE(trace.find(line), std::string::npos) << line;
    }
    // The size file's rebuild reset ECW, WWF and WCW; their own files were
    // then present. The fantasy reset came last, so the back box reads BACK.
    EXPECT_NE(trace.find("DrawSmallText 20 130 9/1 LT \"BN4400.DAT IS PRESENT\""), std::string::npos);
    EXPECT_NE(trace.find("DrawSmallText 20 410 10/2 LT \"CHECK COMPLETE!\""), std::string::npos);
    EXPECT_NE(trace.find("DrawText 577 422 9/1 CC \"BACK\""), std::string::npos);
    EXPECT_EQ(trace.find("\"EXIT\""), std::string::npos);

    // The second run finds everything.
    EXPECT_EQ(test::RunGameProgram(script, &trace), 1);
    int y = 90;
    for (const char* file : kDataFiles) {
        const std::string line =
            "DrawSmallText 20 " + std::to_string(y) + " 9/1 LT \"" + std::string(file) + " IS PRESENT\"";
        EXPECT_NE(trace.find(line), std::string::npos) << line;
        y += 20;
    }
}

// Every file of the check missing alone, and a roster file missing together
// with the champions file that its reset writes into: the check draws the
// file's reset line, rebuilds it, finds every other file present and goes on.
TEST(StartUp, EachMissingFileIsRebuiltByItsOwnLine) {
    TempDir dir;
    GraphicsFiles();
    const std::string script = std::string(kNext) + kNext + kNext + Menu6('G') + kYes;
    ASSERT_EQ(test::RunGameProgram(script), 1);
    std::map<std::string, std::vector<unsigned char>> built;
    for (const char* file : kDataFiles) built[file] = test::ReadBytes(file);

    std::vector<std::vector<std::string>> cases;
    for (const char* file : kDataFiles) cases.push_back({file});
    cases.push_back({"BN4400.DAT", "BN4400.CHA"});
    cases.push_back({"BN440E.DAT", "BN4400.CHA"});
    for (const auto& missing : cases) {
        SCOPED_TRACE(missing.front() + (missing.size() > 1 ? " and " + missing.back() : ""));
        for (const auto& [file, bytes] : built) test::WriteBytes(file, bytes);
        for (const auto& file : missing) std::filesystem::remove(file);
        std::string trace, errors;
        EXPECT_EQ(test::RunGameProgram(script, &trace, &errors), 1) << errors;
        int y = 90;
        for (const char* file : kDataFiles) {
            const bool gone = std::find(missing.begin(), missing.end(), file) != missing.end();
            const std::string present = "DrawSmallText 20 " + std::to_string(y) + " 9/1 LT \"" + file + " IS PRESENT\"";
            const std::string reset = "DrawSmallText 20 " + std::to_string(y) + " 12/4 LT \"";
            const std::size_t at = trace.find(gone ? reset : present);
            EXPECT_NE(at, std::string::npos) << file;
            if (gone && at != std::string::npos) {
                const std::string line = trace.substr(at, trace.find('\n', at) - at);
                EXPECT_NE(line.find(std::string(file) + "!"), std::string::npos) << line;
            }
            EXPECT_EQ(test::ReadBytes(file).size(), built[file].size()) << file;
            y += 20;
        }
        EXPECT_NE(trace.find("CHECK COMPLETE!"), std::string::npos);
    }
}

// A save stopped after its journal is completed before the check looks for
// the files.
TEST(StartUp, FinishesAStoppedSaveBeforeTheCheck) {
    TempDir dir;
    GraphicsFiles();
    const std::string script = std::string(kNext) + kNext + kNext + Menu6('G') + kYes;
    ASSERT_EQ(test::RunGameProgram(script), 1);
    auto results = test::ReadBytes("GAMEB.HIS");
    results[0] ^= 1;
    test::WriteBytes("GAMEB.HIS.NEW", results);
    std::filesystem::remove("GAMEB.HIS");
    const std::string journal = "REPLACE\nGAMEB.HIS\nEND\n";
    test::WriteBytes("BN4400.JNL", {journal.begin(), journal.end()});
    std::string trace;
    EXPECT_EQ(test::RunGameProgram(script, &trace), 1);
    EXPECT_NE(trace.find("\"GAMEB.HIS IS PRESENT\""), std::string::npos);
    EXPECT_EQ(test::ReadBytes("GAMEB.HIS"), results);
    EXPECT_FALSE(std::filesystem::exists("BN4400.JNL"));
}

// Started in a folder without a graphics file (an empty one too), the game
// shows its message on the text console and on stderr, waits for Enter and
// ends with exit code 1, leaving no file of its own in the folder.
TEST(StartUp, MissingGraphicsFileStopsAfterEnter) {
    struct Case { const char* missing; std::vector<const char*> present; };
    const Case cases[] = {{"GRAPH.TPU", {}}, {"GRAPH.TPU", {"EGAVGA.BGI"}}, {"EGAVGA.BGI", {"GRAPH.TPU"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.missing) + " missing, " + std::to_string(c.present.size()) + " present");
        TempDir dir;
        for (const char* file : c.present) test::WriteBytes(file, {'x'});
        std::string trace, errors;
        EXPECT_EQ(test::RunGameProgram("", &trace), 90);  // waits for Enter
        EXPECT_EQ(test::RunGameProgram("key ENTER\n", &trace, &errors), 1);
        const std::string message = "GAME CANNOT RUN AS " + std::string(c.missing) + " IS MISSING OR CORRUPTED!";
        EXPECT_NE(trace.find(message), std::string::npos);
        EXPECT_EQ(errors, message + "\n");
        // What is left: the graphics file that was there, and the harness's
        // script, transcript and stderr.
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(".")) left.push_back(e.path().filename().string());
        std::sort(left.begin(), left.end());
        std::vector<std::string> expected = {"test.err", "test.script", "test.trace"};
        expected.insert(expected.end(), c.present.begin(), c.present.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(left, expected);
    }
}

TEST(StartUp, OpeningScreens) {
    TempDir dir;
    Headless h(std::string(kNext) + kNext);
    h.Run([] { DisclaimerScreens(); });
    EXPECT_TRUE(h.Has("DrawText 320 60 9/1 CC \"DISCLAIMER\""));
    EXPECT_TRUE(h.Has("DrawSmallText 20 130 12/4 LT \"OR THEIR BUSINESS ORGANISATIONS.\""));
    EXPECT_TRUE(h.Has("DrawTitleText 320 180 1/9 CC \"B U S R\""));
    EXPECT_TRUE(h.Has("DrawTitleText 320 180 4/12 CC \" R I E \""));
    EXPECT_TRUE(h.Has("DrawTitleText 320 230 1/9 CC \"N T O \""));
    EXPECT_TRUE(h.Has("DrawTitleText 320 230 4/12 CC \" A I N\""));
    EXPECT_TRUE(h.Has("DrawTitleText 320 280 2/10 CC \"4400\""));
}

// Plays from an empty folder to the main screen with a new game of the
// promotion chosen on the start menu, with the extra setup clicks given, and
// quits from the main screen.
test::RunResult NewGameToMainScreen(Headless& h, char promotion, const std::string& setup = "") {
    h.SetScript(std::string(kNext) + kNext + kNext + Menu6(promotion) + setup + kNext + kNext + Menu5('F') + kYes);
    return h.Run([] { RunProgram(); });
}

TEST(NewGame, EachPresetReachesTheMainScreen) {
    struct Case { char letter; const char* code; std::int32_t lowest; };
    const Case cases[] = {{'A', "ECW", 5000000}, {'B', "WWF", 20000000}, {'C', "WCW", 40000000}};
    for (const auto& c : cases) {
        TempDir dir;
        GraphicsFiles();
        Headless h;
        auto r = NewGameToMainScreen(h, c.letter);
        EXPECT_TRUE(r.halted);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(game.promotionCode, c.code);
        EXPECT_EQ(game.month, 1.0);
        EXPECT_EQ(game.yearIndex, 0);
        EXPECT_EQ(game.calendarYear, 2000);
        EXPECT_EQ(game.rosterEnd, 1);
        EXPECT_GE(game.money, c.lowest);
        EXPECT_LE(game.money, c.lowest + 4000000);
        EXPECT_EQ(game.money % 1000000, 0);
        EXPECT_EQ(game.promoterName, "NEW PROMOTER");
        EXPECT_EQ(game.cheatCode, "??? ");
        EXPECT_TRUE(h.Has("DrawText 320 75 12/4 CC \"MAIN SCREEN\""));
        EXPECT_TRUE(h.Has("DrawText 320 132 9/1 CC \"NEXT EVENT\""));
        // Preset promotions show their initials and name in thin frames.
        EXPECT_TRUE(h.Has("DrawSmallText 65 66 12/4 CC \"" + std::string(c.code) + "\""));
    }
}

TEST(NewGame, FantasyPromotionWithPlayerChosenNames) {
    TempDir dir;
    GraphicsFiles();
    Headless h;
    const std::string setup =
        "click 65 65\ntype ABC\nclick 320 400\n"       // initials, based on WWF
        "click 365 65\ntype ALPHA BETA WRESTLING\n"    // full name
        "click 165 145\ntype  \ntype JOHN DOE\n"       // a blank name is asked again
        "click 475 145\ntype BIG BOSS\nclick 377 400\n"  // commissioner, heel
        "click 320 195\ntype ANN\ntype BOB\n"          // commentators
        "click 165 275\ntype MEGA\ntype \ntype MG\n";  // primary title, short name asked again
    const std::string page2 =
        "click 100 65\ntype ALPHA TV\ntype BETA TV\n"  // TV shows
        "click 300 125\ntype BIG BASH\ntype n\ntype y\ntype 7\n";  // February, numbered 7
    h.SetScript(std::string(kNext) + kNext + kNext + Menu6('D') + setup + kNext + page2 + kNext + Menu5('F') + kYes);
    auto r = h.Run([] { RunProgram(); });
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(game.promotionCode, "FED");
    EXPECT_EQ(game.initials, "ABC");
    EXPECT_EQ(game.basedOn, "WWF");
    EXPECT_EQ(game.promotionName, "ALPHA BETA WRESTLING");
    EXPECT_EQ(game.promoterName, "JOHN DOE");
    EXPECT_EQ(game.commissioner, "BIG BOSS");
    EXPECT_EQ(game.commissionerSide, "HEEL");
    EXPECT_EQ(game.faceCommentator, "ANN");
    EXPECT_EQ(game.heelCommentator, "BOB");
    EXPECT_EQ(game.titleNames[0].fullName, "MEGA");
    EXPECT_EQ(game.titleNames[0].shortName, "MG");
    EXPECT_EQ(game.tvShow1, "ALPHA TV");
    EXPECT_EQ(game.tvShow2, "BETA TV");
    const MonthlyEvent& feb = game.monthlyEvents[2];
    EXPECT_EQ(feb.name, "BIG BASH");
    EXPECT_EQ(feb.hasBattleRoyal, 0);
    EXPECT_EQ(feb.numbered, 1);
    EXPECT_EQ(feb.hasYear, 0);
    EXPECT_EQ(feb.eventNumber, 7);
    // Numbered: the number is asked instead of the year.
    EXPECT_TRUE(h.Has("\"WHAT NUMBER WILL IT BE IN THE YEAR 2000?\""));
    EXPECT_FALSE(h.Has("SUMMERSLAM '92"));
    EXPECT_GE(game.money, 20000000);
    EXPECT_LE(game.money, 24000000);
    EXPECT_EQ(game.rosterEnd, 1);
}

TEST(NewGame, FantasyKeepsTheEcwBaseUnlessChanged) {
    TempDir dir;
    GraphicsFiles();
    Headless h;
    NewGameToMainScreen(h, 'D');
    EXPECT_EQ(game.basedOn, "ECW");
    EXPECT_EQ(game.initials, "TCW");
    EXPECT_GE(game.money, 5000000);
    EXPECT_LE(game.money, 9000000);
    // The fantasy promotion's initials and name are editable red boxes.
    EXPECT_TRUE(h.Has("DrawSmallText 65 66 9/1 CC \"TCW\""));
}

// A name typed with accents is kept, shown, traced and recorded as its plain
// letters; a character that cannot be shown is not kept.
TEST(NewGame, PromoterNameWithAccentsIsKeptAsPlainLetters) {
    TempDir dir;
    GraphicsFiles();
    Headless h;
    std::ostringstream recording;
    SetRecording(&recording);
    const auto r = NewGameToMainScreen(h, 'B', "click 165 145\ntype José Núñez😀\n");
    SetRecording(nullptr);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(game.promoterName, "Jose Nunez");
    EXPECT_TRUE(h.Has("input line \"Jose Nunez\""));
    EXPECT_TRUE(h.Has("DrawSmallText 165 145 9/1 CC \"Jose Nunez\""));
    EXPECT_NE(recording.str().find("\ntype Jose Nunez\n"), std::string::npos) << recording.str();
}

TEST(NewGame, PresetBoxesCannotBeEdited) {
    TempDir dir;
    Headless h("click 65 65\nclick 365 65\n" + std::string(kNext) + kNext);
    game.promotionCode = "WWF";
    game.cheatCode = "???";
    h.Run([] { NewPromoterScreen(); });
    EXPECT_FALSE(h.Has("wait line"));
    EXPECT_EQ(game.initials, "WWF");
}

TEST(MainScreen, LabelFollowsStaffAndMoney) {
    struct Case { int available; double month; std::int32_t money; const char* label; };
    const Case cases[] = {
        {11, 1.25, 0, "NEXT EVENT"},      // a TV show needs 8
        {11, 2.0, 0, "GAME OVER"},        // a pay-per-view needs 12
        {11, 2.0, 1, "NEXT EVENT"},       // money left: only short-staffed
        {12, 2.0, -5, "NEXT EVENT"},
        {7, 1.5, -1, "GAME OVER"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        Headless h(Menu5('F') + kYes);
        for (int i = 1; i <= c.available + 1; ++i) {
            game.roster[static_cast<std::size_t>(i)].name = "MAN " + std::to_string(i);
            // Under contract, so the housekeeping the main screen starts with keeps them.
            game.roster[static_cast<std::size_t>(i)].contractMonths = 12;
        }
        game.rosterEnd = static_cast<std::int16_t>(c.available + 2);
        game.injuredName = "MAN 1";  // one of them is injured, for a while yet
        game.injuryMonths = 3;
        game.month = c.month;
        game.money = c.money;
        h.Run([] { MainScreenLoop(); });
        EXPECT_TRUE(h.Has("DrawText 320 132 9/1 CC \"" + std::string(c.label) + "\""))
            << c.available << " " << c.month << " " << c.money;
    }
}

TEST(MainScreen, ShortStaffedEmptiesTheSlotResults) {
    Headless h;
    game.slotResults[3].winner = "X";
    game.rosterEnd = 1;
    EXPECT_TRUE(ShortStaffed());
    EXPECT_TRUE(game.slotResults[3].winner.empty());
}

TEST(MainScreen, BannerRunsCheatsOnlyOnTheMainScreen) {
    TempDir dir;
    GraphicsFiles();
    Headless h;
    // File options (banner does nothing there), back, then the main banner.
    h.SetScript(Menu5('E') + Menu5('O') + Menu5('F') + Menu5('O') + kNext + Menu5('F') + kYes);
    h.Run([] {
        CreateSizeAndChampionsFiles();
        ResetPromotion("ECW");
        game.basedOn = "ECW";
        StartPromotion(1.0, 2000);
        game.cheatCode = std::string(kCheatMoney);
        game.money = 5;
        MainScreenLoop();
    });
    EXPECT_EQ(game.money, 99999999);
    EXPECT_EQ(h.Find("\"MILLIONAIRE MONEY CHEAT!\"").size(), 1u);
}

TEST(Cheats, BannerEffects) {
    struct Case { std::string_view code; bool money, morale, venues; };
    const Case cases[] = {{kCheatMoney, true, false, false},
                          {kCheatMorale, false, true, false},
                          {kCheatArenas, false, false, true},
                          {kCheatUltimate, true, true, true},
                          {kCheatEffort, false, false, false}};
    for (const auto& c : cases) {
        Headless h(kNext);
        game.cheatCode = c.code;
        game.money = 10;
        game.rosterEnd = 3;
        game.roster[1].morale = game.roster[2].morale = 20;
        game.roster[3].morale = 20;  // not in use
        game.pool[0].morale = 20;
        game.venuePopularity[5] = 7;
        h.Run([] { BannerCheats(); });
        EXPECT_EQ(game.money, c.money ? 99999999 : 10) << c.code;
        EXPECT_EQ(game.roster[2].morale, c.morale ? 100 : 20) << c.code;
        EXPECT_EQ(game.roster[3].morale, 20);
        EXPECT_EQ(game.pool[0].morale, 20);
        EXPECT_EQ(game.venuePopularity[5], c.venues ? 350 : 7) << c.code;
        EXPECT_EQ(h.Has("wait pointer"), c.code != kCheatEffort) << c.code;
    }
}

TEST(Cheats, EnteringCodes) {
    struct Case { const char* typed; const char* firstLine; const char* kept; };
    const Case cases[] = {
        {"DORIS KEMBLE", "DrawSmallText 50 120 12/4 LT \"DORIS KEMBLE CHEAT : 110% EFFORT!!\"", "DORIS KEMBLE"},
        {"BORIS", "DrawSmallText 50 120 12/4 LT \"BORIS CHEAT : GRUESOME DEATHS ENABLED!!!\"", "BORIS"},
        {"MILES BROOK", "DrawSmallText 50 200 9/1 LT \"YOU WILL BE POPULAR IN ALL ARENAS!!!\"", "MILES BROOK"},
        {"LARK FENWICK", "DrawSmallText 50 120 12/4 LT \"MILLIONAIRE CHEAT : BIG MONEY!!!\"", "LARK FENWICK"},
        {"doris kemble", "DrawSmallText 50 107 12/4 LT \"INCORRECT CHEAT CODE!\"", "??? "},
        {"", "DrawSmallText 50 107 12/4 LT \"INCORRECT CHEAT CODE!\"", "??? "},
    };
    for (const auto& c : cases) {
        Headless h("type " + std::string(c.typed) + "\n" + kNext);
        game.cheatCode = "ROSS DELACEY";
        h.Run([] { EnterCheatCode(); });
        EXPECT_TRUE(h.Has(c.firstLine)) << c.typed;
        EXPECT_EQ(game.cheatCode, c.kept) << c.typed;
    }
}

TEST(Menus, InGameResetRestartsOnlyAfterAReset) {
    TempDir dir;
    GraphicsFiles();
    Headless h;
    NewGameToMainScreen(h, 'A');
    game.money = 123;
    game.month = 5.5;
    // "RESET HIGH SCORES" and a declined reset leave the game as it is.
    h.SetScript(Menu6('F') + Menu6('B') + kNo);
    h.Run([] {
        ResetOptions(true);
        ResetOptions(true);
    });
    EXPECT_EQ(game.money, 123);
    EXPECT_EQ(game.month, 5.5);
    EXPECT_EQ(game.promotionCode, "ECW");
    EXPECT_EQ(game.menuChoice, 'F');
    // A reset made restarts the promotion reset last in January 2000.
    h.SetScript(Menu6('B') + kYes);
    h.Run([] { ResetOptions(true); });
    EXPECT_EQ(game.promotionCode, "WWF");
    EXPECT_EQ(game.month, 1.0);
    EXPECT_NE(game.money, 123);
}

TEST(Menus, GlareReductionAndTitleVacated) {
    TempDir dir;
    Headless h("click 263 270\n");
    h.Run([] { GlareReductionScreen(); });
    EXPECT_EQ(game.glareReduction, 1);
    h.SetScript(std::string(kNext) + "click 377 270\n");
    game.titleNames[0].fullName = "WORLD HEAVYWEIGHT";
    game.titleNames[3].fullName = "WORLD TAG TEAM";
    h.Run([] {
        TitleVacatedScreen();
        GlareReductionScreen();
    });
    EXPECT_EQ(game.glareReduction, 0);
    EXPECT_TRUE(h.Has("DrawLargeText 320 80 12/- CC \"TITLE VACATED\""));
    EXPECT_TRUE(h.Has("DrawSmallText 20 180 10/- LT \"WORLD HEAVYWEIGHT TITLE\""));
    EXPECT_TRUE(h.Has("DrawSmallText 20 260 10/- LT \"WORLD TAG TEAM TITLES\""));
    EXPECT_TRUE(h.Has("DrawSmallText 20 180 12/- LT \"" + std::string(43, ' ') + "NEXT SUPERCARD MAIN EVENT\""));
}

TEST(Menus, ChampionsViewVacatesTheChosenTitle) {
    // Belt boxes from the top: primary, secondary, tertiary, tag team; the
    // title history keeps them as records 0, 1, 3 and 2.
    struct Case { int beltY; int record; };
    const Case cases[] = {{230, kTertiaryHistory}, {310, kTagTeamHistory}};
    for (const auto& c : cases) {
        TempDir dir;
        Headless h("click 320 " + std::to_string(c.beltY) + "\nclick 473 420\n" + kNext + "click 577 420\n");
        ResetTitleHistory('E');
        game.initials = "ECW";
        game.primaryChampion = "ACE";
        game.secondaryChampion = "BEN";
        game.tertiaryChampion = "CAL";
        game.tagTeamName = "DUO";
        game.tagChampion1 = "DAN";
        game.tagChampion2 = "DEE";
        auto r = h.Run([] { ChampionsView(); });
        EXPECT_FALSE(r.halted);
        const bool tag = c.record == kTagTeamHistory;
        EXPECT_EQ(game.tertiaryChampion, tag ? "CAL" : "VACANT");
        EXPECT_EQ(game.tagTeamName, tag ? "VACANT" : "DUO");
        EXPECT_EQ(game.tagChampion1, tag ? "VACANT" : "DAN");
        EXPECT_EQ(game.tagChampion2, tag ? "VACANT" : "DEE");
        EXPECT_EQ(game.primaryChampion, "ACE");
        EXPECT_EQ(ReadTitleRecord(c.record).entries[0], tag ? "DUO (VACATED)" : "CAL (VACATED)");
        EXPECT_EQ(ReadTitleRecord(kPrimaryHistory).entries[0], "RECORDS NOT AVAILABLE");
        EXPECT_TRUE(h.Has("DrawLargeText 320 80 12/4 CC \"TITLE VACATED\""));
        // The view comes back after the vacated title, now showing it vacant.
        EXPECT_EQ(h.Find("\"SELECT A BELT TO VIEW\"").size(), 2u);
    }
}

}  // namespace
}  // namespace bn
