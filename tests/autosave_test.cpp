// The autosave after every event, --continue back into it, and a kill at any
// moment of an autosave.
#include <filesystem>
#include <fstream>
#include <string>

#include "data_test_util.h"
#include "kill_util.h"
#include "platform/options.h"
#include "program_script.h"

namespace bn {
namespace {

using test::ReadBytes;
using test::Slice;

void PlayFolder() {
    std::filesystem::create_directory("play");
    test::WriteBytes("play/GRAPH.TPU", {'x'});
    test::WriteBytes("play/EGAVGA.BGI", {'x'});
}

std::vector<unsigned char> Bytes(const std::string& name) { return ReadBytes("play/" + name); }

// The main screen as the transcript draws it, from its last "MAIN SCREEN".
std::string LastMainScreen(const std::string& trace) {
    const std::size_t at = trace.rfind("\"MAIN SCREEN\"");
    if (at == std::string::npos) return "";
    return trace.substr(at, trace.find("wait pointer", at) - at);
}

// A game played to the end of its first event is autosaved; the player then
// saves it into slot 1 himself and quits. "--continue" goes from the start-up
// check straight to that game's main screen: saved at once into slot 2, it is
// the same game, byte for byte.
TEST(Autosave, AfterTheEventAndContinueGoesOnWithTheSameGame) {
    test::TempDir dir;
    PlayFolder();
    std::ofstream("on.cfg") << "autosave = on\n";
    const std::string env = "BN4400_OPTIONS=on.cfg";
    // The files of a first start, before any game.
    ASSERT_EQ(test::RunGameProgramWith(env, "--data play", test::Next() + test::Next() + test::Next() +
                                                               test::Click(577, 420) + test::Click(263, 270)),
              1);
    EXPECT_FALSE(std::filesystem::exists("play/AUTOSAVE.SAV"));
    const auto slots = Bytes("BN4400.SAV");
    const auto histories = [] {
        std::vector<std::vector<unsigned char>> h;
        for (char letter = 'B'; letter <= 'D'; ++letter) {
            h.push_back(Bytes(ResultHistoryFile(letter)));
            h.push_back(Bytes(TitleHistoryFile(letter)));
        }
        return h;
    };
    const auto slotHistories = histories();

    std::string played, errors;
    ASSERT_EQ(test::RunGameProgramWith(env, "--data play",
                                       test::OpeningToNewEcwGame() + test::HireFromProfiles(16) +
                                           test::FirstPayPerView() + test::SaveIntoSlot(1) + test::QuitGame(),
                                       &played, &errors),
              1)
        << errors;
    ASSERT_NE(played.find("\"FINAL STATISTICS\""), std::string::npos);
    const auto autosave = Bytes("AUTOSAVE.SAV");
    ASSERT_EQ(autosave.size(), kSaveRecordSize);
    // The autosave is the game as it stood back at the main screen, which the
    // player's own save holds too; the other slots were never touched.
    const auto saved = Bytes("BN4400.SAV");
    EXPECT_EQ(Slice(saved, 0, kSaveRecordSize), Slice(autosave, 0, kSaveRecordSize));
    EXPECT_EQ(Slice(saved, kSaveRecordSize, 3 * kSaveRecordSize), Slice(slots, kSaveRecordSize, 3 * kSaveRecordSize));
    EXPECT_EQ(histories(), slotHistories);
    EXPECT_EQ(Bytes("AUTOSAVE.HIS"), Bytes("GAMEA.HIS"));
    EXPECT_EQ(Bytes("AUTOSAVE.BHI"), Bytes("GAMEA.BHI"));
    EXPECT_NE(Bytes("AUTOSAVE.HIS"), Bytes("GAMEB.HIS"));  // the event's results are in it
    EXPECT_EQ(Bytes("AUTOSAVE.LED"), Bytes("GAMEA.LED"));  // and the books of its money
    EXPECT_EQ(Bytes("AUTOSAVE.LED").size(), kLedgerFileSize);

    std::string continued;
    ASSERT_EQ(test::RunGameProgramWith(env, "--data play --continue",
                                       test::Next() + test::SaveIntoSlot(2) + test::QuitGame(), &continued,
                                       &errors),
              1)
        << errors;
    EXPECT_EQ(errors, "");
    EXPECT_NE(continued.find("\"CHECK COMPLETE!\""), std::string::npos);
    EXPECT_EQ(continued.find("\"DISCLAIMER\""), std::string::npos);
    EXPECT_EQ(continued.find("\"FANTASY FED\""), std::string::npos);  // no start menu
    EXPECT_EQ(LastMainScreen(played), LastMainScreen(continued));
    const auto both = Bytes("BN4400.SAV");
    EXPECT_EQ(Slice(both, kSaveRecordSize, kSaveRecordSize), Slice(autosave, 0, kSaveRecordSize));
    EXPECT_EQ(Bytes("GAMEB.HIS"), Bytes("GAMEA.HIS"));
    EXPECT_EQ(Bytes("GAMEB.BHI"), Bytes("GAMEA.BHI"));
    EXPECT_EQ(Bytes("GAMEB.LED"), Bytes("AUTOSAVE.LED"));  // the books came back with the game
    EXPECT_EQ(Bytes("AUTOSAVE.SAV"), autosave);  // a game continued and not played on is not saved again
}

// With autosave off nothing is written; "--continue" without an autosave, or
// with a damaged one, says so on stderr and the game starts as usual.
TEST(Autosave, OffItWritesNothingAndContinueWithoutOneStartsAsUsual) {
    test::TempDir dir;
    PlayFolder();
    std::ofstream("off.cfg") << "autosave = off\n";
    std::string trace, errors;
    ASSERT_EQ(test::RunGameProgramWith("BN4400_OPTIONS=off.cfg", "--data play",
                                       test::OpeningToNewEcwGame() + test::HireFromProfiles(16) +
                                           test::FirstPayPerView() + test::QuitGame(),
                                       &trace, &errors),
              1)
        << errors;
    ASSERT_NE(trace.find("\"FINAL STATISTICS\""), std::string::npos);
    for (const char* name : {"AUTOSAVE.SAV", "AUTOSAVE.HIS", "AUTOSAVE.BHI", "AUTOSAVE.LED"}) {
        EXPECT_FALSE(std::filesystem::exists(std::string("play/") + name)) << name;
    }

    const std::string opening = test::Next() + test::Next() + test::Next() + test::Click(577, 420) +
                                test::Click(263, 270);
    // A record cut short comes with whole history files; a folder takes the
    // record's place.
    const struct {
        const char* what;
        int record;  // its size; -1: none, -2: a folder
        const char* said;
    } cases[] = {
        {"none", -1, "AUTOSAVE.SAV is missing"},
        {"a record cut short", 100, "AUTOSAVE.SAV has the wrong size"},
        {"a folder in its place", -2, "AUTOSAVE.SAV is not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove("play/AUTOSAVE.SAV");
        if (c.record >= 0) {
            test::WriteBytes("play/AUTOSAVE.SAV", std::vector<unsigned char>(static_cast<std::size_t>(c.record), 0));
            test::WriteBytes("play/AUTOSAVE.HIS", {});
            test::WriteBytes("play/AUTOSAVE.BHI", std::vector<unsigned char>(4 * kTitleRecordSize, 0));
        } else if (c.record == -2) {
            std::filesystem::create_directory("play/AUTOSAVE.SAV");
        }
        ASSERT_EQ(test::RunGameProgramWith("", "--data play --continue", opening, &trace, &errors), 1);
        EXPECT_EQ(errors, std::string("bn4400: no autosave to continue (") + c.said +
                              "): the game starts as usual\n");
        EXPECT_NE(trace.find("\"DISCLAIMER\""), std::string::npos);
        EXPECT_NE(trace.find("\"FANTASY FED\""), std::string::npos);
    }
}

// An autosave killed after every step that changes the folder, and then the
// next start's completion of it killed after every one of its own steps: the
// four autosave files are wholly the previous autosave (or none, before the
// first) or wholly the new one, the save slots are untouched and nothing of
// the autosave is left behind.
TEST(Autosave, AKillAtAnyStepLeavesThePreviousOrTheNewAutosaveWhole) {
    test::TempDir dir;
    test::Headless h;
    test::MakeDataFiles();
    test::NewGame("WWF");
    game.month = 2.5;
    SaveAutosave();
    const test::Folder previous = test::FolderNow();
    // The next event's state: a new record, both histories and the books changed.
    game.month = 2.75;
    AddToMoney(4321 - game.money, MoneyCause::Cheats);
    WriteEventResult(2.5, 0, 3, 1, "GOOD", "TV", {"A WINS", "", "", "", "", ""});
    PushFormerChampion("TEST DUMMY 4", kTagTeamHistory);
    const test::Folder before = test::FolderNow();
    const auto autosaveOf = [](const test::Folder& f) {
        const auto file = [&f](const char* name) {
            const auto it = f.find(name);
            return it == f.end() ? std::vector<unsigned char>{} : it->second;
        };
        return std::vector<std::vector<unsigned char>>{file("AUTOSAVE.SAV"), file("AUTOSAVE.HIS"),
                                                        file("AUTOSAVE.BHI"), file("AUTOSAVE.LED")};
    };
    SaveAutosave();
    const auto fresh = autosaveOf(test::FolderNow());
    ASSERT_NE(fresh, autosaveOf(previous));

    struct Case {
        const char* what;
        test::Folder start;
    };
    // The previous state's files (TEMPO and all) stand for "as before": only
    // the autosave may differ from them.
    test::Folder firstStart = before;
    for (const char* name : {"AUTOSAVE.SAV", "AUTOSAVE.HIS", "AUTOSAVE.BHI", "AUTOSAVE.LED"}) firstStart.erase(name);
    const Case cases[] = {{"over the previous autosave", before}, {"the first autosave", firstStart}};
    int kills = 0, mixed = 0, cameOld = 0, cameNew = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto old = autosaveOf(c.start);
        auto save = [] {
            SaveAutosave();
            return 0;
        };
        auto finish = [&h] { return h.Run(FinishInterruptedSave).halted ? 3 : 0; };
        kills += test::KillAtEveryStep(c.start, save, finish, [&](int step, int again) {
            test::Folder now = test::FolderNow();
            const auto autosave = autosaveOf(now);
            if (autosave == old) {
                ++cameOld;
            } else if (autosave == fresh) {
                ++cameNew;
            } else {
                ++mixed;
                ADD_FAILURE() << "a mixed autosave after a kill at step " << step << " and completion step "
                              << again;
            }
            for (const char* name : {"AUTOSAVE.SAV", "AUTOSAVE.HIS", "AUTOSAVE.BHI", "AUTOSAVE.LED"}) now.erase(name);
            EXPECT_TRUE(now == firstStart) << "other files changed, step " << step << "/" << again;
        });
    }
    std::cout << "[ KILLS    ] " << kills << " kills, " << mixed << " mixed autosaves (" << cameOld << " old, "
              << cameNew << " new)\n";
    EXPECT_EQ(mixed, 0);
    EXPECT_GT(cameOld, 0);
    EXPECT_GT(cameNew, 0);
}

}  // namespace
}  // namespace bn
