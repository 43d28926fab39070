// The built-in presets and the resets that write them.
#include "data_test_util.h"

namespace bn {
namespace {

using test::ExpectedBytes;
using test::Headless;
using test::Piece;
using test::ReadBytes;
using test::Slice;
using test::TempDir;

// The fields every reset record shares, set by offset.
ExpectedBytes CommonRecord() {
    // Fields every reset record carries. By the wrestler layout in data_records_test these offsets
    // are: category 1 at 32; team, stable, manager name and weapon all "X" at 47, 68, 203 and 226;
    // manager category 'M' at 224; and speaks 1 at 243. Callers set the name and the other fields
    // on top of these.
    ExpectedBytes r(246);
    r.Int16(32, 1).Text(47, "X").Text(68, "X").Text(203, "X").Byte(224, 'M').Text(226, "X").Byte(243, 1);
    return r;
}

// Expected bytes of dummy record n. The name is "TEST DUMMY n" and the nickname is the bare
// number, so Dummy(7) has nickname "7". It also has six ratings of 6, disposition BOTH, three
// finishers, tapsOut 1 and style 2.
Piece Dummy(int n) {
    ExpectedBytes r = CommonRecord();
    r.Text(0, "TEST DUMMY " + std::to_string(n)).Text(21, std::to_string(n));
    // Offsets 34 to 40 are brawling, technical, speed and drawing power; 89 and 91 are the singles
    // and tag ratings.
    for (std::size_t at : {34, 36, 38, 40, 89, 91}) r.Int16(at, 6);
    r.Text(42, "BOTH").Text(93, "SPINNING POWERBOMB").Text(126, "SUPER KICK").Text(158, "TOTAL ELIMINATION");
    // Offset 202 is tapsOut and 244 is the 16-bit style.
    r.Byte(202, 1).Int16(244, 2);
    return r.bytes;
}

// The reset file holds 79 records of 246 bytes: dummies 0 to 22, spares 23 to 68 and prospects 69
// to 78. Each is checked at 246 times its index, so record 72 starts at byte 17712.
TEST(ResetRoster, WritesDummiesSparesAndProspectsByteForByte) {
    TempDir dir;
    Headless h;
    // The size file is created first, and the last check expects all of its counts to still be 22
    // after the reset.
    CreateSizeAndChampionsFiles();
    ASSERT_TRUE(ResetPromotion("WWF"));
    const auto file = ReadBytes("BN440F.DAT");
    // 79 × 246 = 19434 bytes. ASSERT stops the test here, so the slices below stay inside the
    // file.
    ASSERT_EQ(file.size(), 79u * 246u);
    for (int n = 0; n <= 22; ++n) EXPECT_EQ(Slice(file, 246u * n, 246), Dummy(n)) << "record " << n;
    // Spares: the last dummy's bytes with an empty name.
    Piece spare = Dummy(22);
    // Byte 0 is the name's length byte, so zeroing it empties the name and leaves every other byte
    // of dummy 22 in place.
    spare[0] = 0;
    for (int k = 23; k <= 68; ++k) EXPECT_EQ(Slice(file, 246u * k, 246), spare) << "record " << k;

    // Two prospects in full: a submission finisher and no tap-outs, and a plain one.
    ExpectedBytes p72 = CommonRecord();
    // Record 72 is prospect index 3, whose name is not among the fixed ones below. Its style 7 at
    // offset 244 agrees with styles[3].
    p72.Text(0, "MARCUS HALVERSEN").Text(21, "HALVERSEN").Text(42, "HEEL").Text(68, "ELITE");
    for (std::size_t at : {34, 36, 38, 40, 89, 91}) p72.Int16(at, 10);
    // Byte 125 set to 1 marks the primary finisher as a submission. tapsOut at 202 is written as 0
    // and takesBumps at 242 as 1.
    p72.Text(93, "GUILT TRIP").Byte(125, 1).Text(126, "ROUGH RIDE").Text(158, "PSYCHO JUSTICE");
    p72.Int32(190, 120000).Byte(202, 0).Byte(242, 1).Int16(244, 7);
    EXPECT_EQ(Slice(file, 246u * 72, 246), p72.bytes);

    // Record 76 is prospect index 7, the fixed name THE SPECIALIST, and its style 2 matches
    // styles[7]. Unlike record 72 it has tapsOut 1 and no takesBumps byte.
    ExpectedBytes p76 = CommonRecord();
    p76.Text(0, "THE SPECIALIST").Text(21, "SPECIALIST").Text(42, "HEEL");
    p76.Int16(34, 7).Int16(36, 8).Int16(38, 8).Int16(40, 7).Int16(89, 7).Int16(91, 7);
    p76.Text(93, "SPECIALIST TOUCH").Text(126, "FIVE STAR FROG SPLASH").Text(158, "SPECIALIST TOUCH");
    p76.Int32(190, 120000).Byte(202, 1).Int16(244, 2);
    EXPECT_EQ(Slice(file, 246u * 76, 246), p76.bytes);

    // The fixed names and the styles of all ten.
    const char* names[10] = {nullptr, "SHADOW", nullptr, nullptr, nullptr,
                             "GOOFBALLS", "PYROMANIAC", "THE SPECIALIST", nullptr, nullptr};
    // Entry i belongs to record 69 + i. A null name means only a non-empty name is required.
    const int styles[10] = {9, 7, 8, 7, 5, 5, 9, 2, 2, 3};
    for (int i = 0; i < 10; ++i) {
        const std::size_t at = 246u * (69 + i);
        // The first byte of a record is its name's length, so any value above 0 means a name is
        // present.
        EXPECT_GT(file[at], 0) << "prospect " << 69 + i << " has a name";
        if (names[i] != nullptr) {
            const std::string name(names[i]);
            // Compares only the length byte and the letters, e.g. 1 + 6 bytes for SHADOW, so the
            // bytes after the name are not checked here.
            EXPECT_EQ(Slice(file, at, 1 + name.size()), ExpectedBytes(1 + name.size()).Text(0, name).bytes);
        }
        // Reads the low byte of the 16-bit style, which holds the whole value for any style below
        // 256.
        EXPECT_EQ(file[at + 244], styles[i]) << "prospect " << 69 + i;
    }

    // Resetting also makes the reset promotion the current one.
    EXPECT_EQ(game.promotionCode, "WWF");
    // Four little-endian 16-bit counts, one per promotion slot.
    EXPECT_EQ(ReadBytes("BN4400.SIZ"), (std::vector<unsigned char>{22, 0, 22, 0, 22, 0, 22, 0}));
}

// The size file, all four champions slots and a snapshot of BN4400.DAT are set up first. The WCW
// reset may change only the third count and champions slot 2, so WCW owns slot 2.
TEST(ResetRoster, TouchesOnlyItsOwnPromotion) {
    TempDir dir;
    Headless h;
    test::MakeDataFiles();
    // Another promotion's files are changed first, to see that they stay.
    game.promotionCode = "ECW";
    RosterSizes sizes = ReadSizeFile();
    sizes.counts = {30, 31, 32, 33};
    WriteSizeFile(sizes);
    ChampionsRecord champs = VacantChampions();
    champs.primaryChampion = "KEEP ME";
    // Writing the same holder into all four slots makes any slot the reset touches show up as
    // VACANT.
    for (int i = 0; i < 4; ++i) WriteChampionsRecord(i, champs);
    const auto ecw = ReadBytes("BN4400.DAT");

    ASSERT_TRUE(ResetPromotion("WCW"));
    // Only the count at index 2 is back to 22; 30, 31 and 33 remain.
    EXPECT_EQ(ReadBytes("BN4400.SIZ"), (std::vector<unsigned char>{30, 0, 31, 0, 22, 0, 33, 0}));
    EXPECT_EQ(ReadChampionsRecord(2).primaryChampion, "VACANT");
    EXPECT_EQ(ReadChampionsRecord(1).primaryChampion, "KEEP ME");
    EXPECT_EQ(ReadBytes("BN4400.DAT"), ecw);
}

// The first run clicks NO on the confirmation dialog and the second clicks YES.
TEST(ResetRoster, AsksFirstAndNoChangesNothing) {
    TempDir dir;
    Headless h("click 377 272\n");  // NO
    test::MakeDataFiles();
    game.promotionCode = "WWF";
    // Resets WWF first, so the current promotion is WWF and the files start in a known state.
    ResetPromotion("WWF");
    RosterSizes sizes = ReadSizeFile();
    // Slot 3 is set to 40 so that a FED reset would be visible; the YES half shows such a reset
    // brings it back to 22.
    sizes.counts[3] = 40;
    WriteSizeFile(sizes);
    const auto before = ReadBytes("BN4400.SIZ");
    bool reset = true;
    // halted false means the call returned on the scripted click. reset starts true, so the NO
    // answer has to clear it.
    EXPECT_FALSE(h.Run([&] { reset = AskResetPromotion("FED"); }).halted);
    EXPECT_FALSE(reset);
    EXPECT_TRUE(h.Has("DrawText 320 225 12/4 CC \"FED RESET -- ARE YOU SURE?\""));
    EXPECT_EQ(game.promotionCode, "WWF");
    EXPECT_EQ(ReadBytes("BN4400.SIZ"), before);

    // Answering YES resets FED and makes it the current promotion.
    h.SetScript("click 263 272\n");  // YES
    EXPECT_FALSE(h.Run([&] { reset = AskResetPromotion("FED"); }).halted);
    EXPECT_TRUE(reset);
    EXPECT_EQ(game.promotionCode, "FED");
    EXPECT_EQ(ReadSizeFile().counts[3], 22);
}

// The size file gets 22 in each of its four slots. The champions file gets four 130-byte records,
// each with VACANT in all six holder fields.
TEST(SizeAndChampionsFiles, CreatedWithCountsOf22AndVacantHolders) {
    TempDir dir;
    Headless h;
    CreateSizeAndChampionsFiles();
    EXPECT_EQ(ReadBytes("BN4400.SIZ"), (std::vector<unsigned char>{22, 0, 22, 0, 22, 0, 22, 0}));
    ExpectedBytes vacant(130);
    // Offsets 0, 21, 42, 67, 88 and 109 are primary, secondary, tag team name, the two tag
    // champions and tertiary, matching the champions layout test.
    for (std::size_t at : {0, 21, 42, 67, 88, 109}) vacant.Text(at, "VACANT");
    const auto champions = ReadBytes("BN4400.CHA");
    ASSERT_EQ(champions.size(), 4u * 130u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Slice(champions, 130u * i, 130), vacant.bytes);
}

// Each case checks one promotion's identity strings, title names and one monthly event with its
// battle royal, numbered, number and year values. FED takes the initials TCW and is based on ECW.
TEST(Presets, IdentityTitlesShowsAndEvents) {
    struct Case {
        const char* code, *initials, *name, *basedOn, *side, *tv1, *tv2, *secondary, *tertiary, *tertiaryShort;
        int month;
        const char* eventName;
        int royal, numbered, number, year;
    };
    // WWF and WCW appear twice: once for a numbered event and once for a battle-royal event.
    const Case cases[] = {
        {"ECW", "ECW", "EXTREME CHAMPIONSHIP WRESTLING", "ECW", "FACE", "ECW ON TNN", "ECW HARDCORE TV",
         "TELEVISION", "FTW", "FTW", 11, "NOVEMBER TO REMEMBER", 0, 1, 8, 0},
        {"WWF", "WWF", "WORLD WRESTLING FEDERATION", "WWF", "HEEL", "RAW IS WAR", "SMACKDOWN", "INTERCONTINENTAL",
         "HARDCORE", "HARDCORE", 3, "WRESTLEMANIA", 0, 1, 16, 0},
        {"WWF", "WWF", "WORLD WRESTLING FEDERATION", "WWF", "HEEL", "RAW IS WAR", "SMACKDOWN", "INTERCONTINENTAL",
         "HARDCORE", "HARDCORE", 1, "ROYAL RUMBLE", 1, 0, 0, 0},
        {"WCW", "WCW", "WORLD CHAMPIONSHIP WRESTLING", "WCW", "FACE", "MONDAY NITRO", "WCW THUNDER",
         "UNITED STATES", "TELEVISION", "TV", 1, "SUPERBRAWL", 0, 1, 10, 0},
        {"WCW", "WCW", "WORLD CHAMPIONSHIP WRESTLING", "WCW", "FACE", "MONDAY NITRO", "WCW THUNDER",
         "UNITED STATES", "TELEVISION", "TV", 11, "MAYHEM", 1, 0, 0, 0},
        {"FED", "TCW", "TOTAL CHAMPIONSHIP WRESTLING", "ECW", "HEEL", "TOTAL TV", "TUESDAY TOTAL", "TELEVISION",
         "BRASS KNUCKLES", "BRASS KNUX", 3, "DEMOLISHER", 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        Headless h;
        // Flags left from another promotion must not survive.
        for (int m = 1; m <= 12; ++m) game.monthlyEvents[m] = {"OLD", 1, 1, 99, 1};
        game.promotionCode = c.code;
        // ApplyPreset works from game.promotionCode, so the code is set just before the call.
        ApplyPreset();
        EXPECT_EQ(game.initials, c.initials) << c.code;
        EXPECT_EQ(game.promotionName, c.name);
        EXPECT_EQ(game.basedOn, c.basedOn);
        EXPECT_EQ(game.commissionerSide, c.side);
        EXPECT_EQ(game.tvShow1, c.tv1);
        EXPECT_EQ(game.tvShow2, c.tv2);
        EXPECT_EQ(game.titleNames[0].fullName, "WORLD HEAVYWEIGHT");
        EXPECT_EQ(game.titleNames[1].fullName, c.secondary);
        EXPECT_EQ(game.titleNames[2].fullName, c.tertiary);
        EXPECT_EQ(game.titleNames[2].shortName, c.tertiaryShort);
        EXPECT_EQ(game.titleNames[3].shortName, "TAG TEAM");
        EXPECT_FALSE(game.faceCommentator.Empty());
        EXPECT_FALSE(game.heelCommentator.Empty());
        const MonthlyEvent& e = game.monthlyEvents[c.month];
        EXPECT_EQ(e.name, c.eventName) << c.code << " month " << c.month;
        EXPECT_EQ(e.hasBattleRoyal, c.royal) << c.eventName;
        EXPECT_EQ(e.numbered, c.numbered) << c.eventName;
        EXPECT_EQ(e.eventNumber, c.number) << c.eventName;
        EXPECT_EQ(e.hasYear, c.year) << c.eventName;
        int flagged = 0;
        for (int m = 1; m <= 12; ++m) {
            const MonthlyEvent& x = game.monthlyEvents[m];
            // Sums the flags still set over all 12 months, each counting 0 or 1.
            flagged += x.hasBattleRoyal + x.numbered + x.hasYear;
        }
        // The 36 flags of the OLD fill would break this bound.
        EXPECT_LE(flagged, 4) << c.code << ": only the listed events carry flags";
    }
    Headless h;
    game.promotionCode = "FED";
    ApplyPreset();
    // The FED preset also names the commissioner.
    EXPECT_EQ(game.commissioner, "GORDON VALE");

    // Any other code only clears the flags.
    game.promotionCode = "NON";
    game.monthlyEvents[4] = {"KEEP", 1, 1, 5, 1};
    // For an unknown code the event name stays and its number drops to 0. The initials keep TCW
    // from the FED preset applied just before.
    ApplyPreset();
    EXPECT_EQ(game.monthlyEvents[4].name, "KEEP");
    EXPECT_EQ(game.monthlyEvents[4].eventNumber, 0);
    EXPECT_EQ(game.initials, "TCW");
}

// HIGHSCOR.DAT holds ten 30-byte entries. Each has a name with its length byte at 0, limited to 25
// letters, and a 32-bit score at 26.
TEST(DefaultHighScores, TenEntriesOfThirtyBytes) {
    TempDir dir;
    Headless h;
    WriteDefaultHighScores();
    const auto file = ReadBytes("HIGHSCOR.DAT");
    ASSERT_EQ(file.size(), 300u);
    // Scores fall from 651 to 20, with a tie at 650.
    const int scores[10] = {651, 650, 650, 600, 500, 450, 400, 370, 320, 20};
    for (int i = 0; i < 10; ++i) {
        const std::size_t at = 30u * i;
        // The name is rebuilt from its length byte; a length of 11 takes bytes at+1 to at+11.
        const std::string name(file.begin() + at + 1, file.begin() + at + 1 + file[at]);
        EXPECT_LE(file[at], 25);
        // Each name has "'S " starting at index 3, i.e. three letters before the possessive.
        EXPECT_EQ(name.find("'S "), 3u) << name;
        EXPECT_EQ(Slice(file, at + 26, 4), ExpectedBytes(4).Int32(0, scores[i]).bytes);
    }
}

}  // namespace
}  // namespace bn
