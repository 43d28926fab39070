// The calendar, the start-up reset and the start of a promotion.
#include <set>

#include "data_test_util.h"

namespace bn {
namespace {

using test::Headless;
using test::NewGame;
using test::ReadBytes;
using test::TempDir;

TEST(Calendar, MonthNamesByRange) {
    struct Case { double month; const char* name; };
    const Case cases[] = {{1.0, "JANUARY "}, {1.75, "JANUARY "}, {2.0, "FEBRUARY "}, {1.8, "FEBRUARY "},
                          {12.75, "DECEMBER "}, {9.5, "SEPTEMBER "}, {0.75, "?"}, {12.8, "?"}, {0.0, "?"}};
    for (const Case& c : cases) EXPECT_EQ(MonthName(c.month, "?"), c.name) << c.month;
}

// With eventKind 1 (a pay-per-view step), AdvanceCalendar counts down contracts, injury and
// sponsor months, pays the sponsor fee, moves the month on a quarter and clears cardScore.
TEST(Calendar, PayPerViewStepPaysAndCountsDownAndTheYearWraps) {
    Headless h;
    // Only roster slots 1 through rosterEnd count down, so slot 3 keeps its 9.
    game.rosterEnd = 3;
    game.roster[1].contractMonths = 5;
    game.roster[2].contractMonths = 1;
    game.roster[3].contractMonths = 9;  // beyond rosterEnd
    // The injury countdown runs because a name is set: 2 becomes 1.
    game.injuredName = "HURT";
    game.injuryMonths = 2;
    // With no name on leave, leaveMonths stays at 4.
    game.onLeaveName = "";
    game.leaveMonths = 4;
    // Sponsor 7's monthlyFee is paid once: 1000 + 250000 = 251000. Its months left drop from 3 to
    // 2.
    game.currentSponsor = 7;
    game.sponsors[7].monthlyFee = 250000;
    game.sponsorMonthsLeft = 3;
    game.money = 1000;
    game.cardScore = 12;
    game.eventKind = 1;
    // 12.0 plus one quarter gives 12.25.
    game.month = 12.0;
    AdvanceCalendar();
    EXPECT_EQ(game.roster[1].contractMonths, 4);
    EXPECT_EQ(game.roster[2].contractMonths, 0);
    EXPECT_EQ(game.roster[3].contractMonths, 9);
    EXPECT_EQ(game.injuryMonths, 1);
    EXPECT_EQ(game.leaveMonths, 4);
    EXPECT_EQ(game.sponsorMonthsLeft, 2);
    EXPECT_EQ(game.money, 251000);
    EXPECT_EQ(game.month, 12.25);
    EXPECT_EQ(game.cardScore, 0);

    // TV shows move only the calendar; after 12.75 comes 1.0 and the year end.
    game.eventKind = 2;
    // Three TV steps go 12.25, 12.5, 12.75, then wrap to 1.0 and set yearEndDue. Money and
    // contracts show that TV steps pay nothing and count nothing down.
    for (int i = 0; i < 3; ++i) AdvanceCalendar();
    EXPECT_EQ(game.month, 1.0);
    EXPECT_EQ(game.yearEndDue, 1);
    EXPECT_EQ(game.money, 251000);
    EXPECT_EQ(game.roster[1].contractMonths, 4);
}

// The ledger books each change as asked and what the limits cut off as an
// adjustment, so that its books still come to the money.
TEST(Calendar, MoneyHoldsAtItsLimits) {
    // AddToMoney clamps the money to the 32-bit signed range. The ledger keeps each asked-for
    // amount under its cause, and whatever the clamp cut off goes under Adjustment.
    Headless h;
    game.money = 2147000000;
    ResetLedger();
    AddToMoney(1000000000, MoneyCause::SponsorFee);
    EXPECT_EQ(game.money, 2147483647);
    AddToMoney(-5000000000LL, MoneyCause::Wages);
    EXPECT_EQ(game.money, -2147483647 - 1);
    EXPECT_EQ(SumOf(Ledger().open, MoneyCause::SponsorFee), 1000000000);
    EXPECT_EQ(SumOf(Ledger().open, MoneyCause::Wages), -5000000000LL);
    // The first add keeps only 483647 of 1000000000, which is an adjustment of -999516353. The
    // second removes only 4294967295 of 5000000000, an adjustment of +705032705. Together they sum
    // to -294483648, which brings the ledger back to -2147483648.
    EXPECT_EQ(SumOf(Ledger().open, MoneyCause::Adjustment), (2147483647 - 2147000000 - 1000000000) + 5000000000LL -
                                                                (2147483647LL + 2147483648LL));
    EXPECT_EQ(LedgerMoney(Ledger()), game.money);
}

TEST(StartUp, ResetAndRosterFileNames) {
    Headless h;
    game.cheatCode = "X";
    game.points = 9;
    game.glareReduction = 1;
    game.promotionCode = "WWF";
    game.promoterName = "ME";
    ResetForStartUp();
    EXPECT_EQ(game.cheatCode, "???");
    EXPECT_EQ(game.points, 0);
    EXPECT_EQ(game.glareReduction, 0);
    EXPECT_EQ(game.promotionCode, "NON");
    EXPECT_EQ(game.initials, "NON");
    EXPECT_EQ(game.basedOn, "NON");
    EXPECT_EQ(game.promoterName, "UNKNOWN");

    // SelectRosterFile maps each of the four promotion codes to its own roster file name.
    const std::pair<const char*, const char*> files[] = {
        {"ECW", "BN4400.DAT"}, {"WWF", "BN440F.DAT"}, {"WCW", "BN440W.DAT"}, {"FED", "BN440E.DAT"}};
    for (const auto& [code, file] : files) {
        game.promotionCode = code;
        SelectRosterFile();
        EXPECT_EQ(game.rosterFileName, file);
    }
    // The unassigned code "NON" gets the same file as "FED".
    game.promotionCode = "NON";
    SelectRosterFile();
    EXPECT_EQ(game.rosterFileName, "BN440E.DAT");
}

// Each promotion starts a new game under 12 seeds. The stale values set beforehand check that
// NewGame clears or overwrites them. FED's initials come out as TCW.
TEST(StartPromotion, NewGameOfEachPromotion) {
    struct Case { const char* code; const char* initials; int baseMillions; };
    const Case cases[] = {{"ECW", "ECW", 5}, {"WWF", "WWF", 20}, {"WCW", "WCW", 40}, {"FED", "TCW", 5}};
    TempDir dir;
    {
        Headless h;
        test::MakeDataFiles();  // a new game changes only the working histories
    }
    for (const Case& c : cases) {
        std::set<std::int32_t> moneySeen;
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            Headless h("", seed);
            game.points = 77;
            game.yearIndex = 5;
            game.pool[70].name = "LEFTOVER";
            game.roster[4].name = "LEFTOVER";
            game.injuredName = "SOMEONE";
            game.currentSponsor = 3;
            // Word 10 lies inside the cleared part of the card and word 40 lies past it.
            game.card.Word(10) = 5;
            game.card.Word(40) = 9;
            NewGame(c.code);
            SCOPED_TRACE(c.code);

            moneySeen.insert(game.money);
            // The starting money is drawn in whole millions, from the base up to base plus 4
            // million.
            EXPECT_EQ(game.money % 1000000, 0);
            EXPECT_GE(game.money, c.baseMillions * 1000000);
            EXPECT_LE(game.money, (c.baseMillions + 4) * 1000000);

            EXPECT_EQ(game.cheatCode, "??? ");
            EXPECT_EQ(game.month, 1.0);
            EXPECT_EQ(game.yearIndex, 0);
            EXPECT_EQ(game.calendarYear, 2000);
            EXPECT_EQ(game.points, 0);
            EXPECT_EQ(game.rosterEnd, 1);
            EXPECT_EQ(game.roster[4].name, " ");
            EXPECT_EQ(game.initials, c.initials);
            EXPECT_EQ(game.rosterFileName, RosterFileNameFor(c.code));

            // The pool is the roster file's regular wrestlers, in file order.
            ASSERT_EQ(game.poolLast, 22);
            for (int k = 0; k <= 22; ++k) {
                const RosterEntry& row = game.pool[k];
                EXPECT_EQ(row.name, "TEST DUMMY " + std::to_string(k));
                EXPECT_EQ(row.recordNumber, k);
                EXPECT_EQ(row.status, 1);
                EXPECT_EQ(row.disposition, "BOTH");
                EXPECT_EQ(row.yearPoints, -100);
                EXPECT_GE(row.morale, 50);
                EXPECT_LE(row.morale, 99);
            }
            // Pool slots past poolLast are blanked to " " with yearPoints -100, like the filled
            // ones.
            EXPECT_EQ(game.pool[70].name, " ");
            EXPECT_EQ(game.pool[70].yearPoints, -100);

            // One prospect in training, owned by this promotion.
            EXPECT_GE(game.prospectCountdown, 12);
            EXPECT_LE(game.prospectCountdown, 21);
            ASSERT_GE(game.prospectSlot, 1);
            ASSERT_LE(game.prospectSlot, 10);
            EXPECT_EQ(game.firstProspectSlot, game.prospectSlot);
            // Prospect owner indexes 69 to 78 stand for slots 1 to 10 through 68 + slot; slot 3,
            // for example, is index 71. Only the slot in training belongs to the new promotion.
            for (int i = 69; i <= 78; ++i) {
                EXPECT_EQ(game.prospectOwner[i], i == 68 + game.prospectSlot ? c.initials : "NON") << i;
            }

            EXPECT_EQ(game.headToHeadState, 'N');
            EXPECT_EQ(game.primaryChampion, "VACANT");
            EXPECT_EQ(game.tagTeamName, "VACANT");
            EXPECT_EQ(game.injuredName, "");
            EXPECT_EQ(game.currentSponsor, 0);
            EXPECT_EQ(game.sponsorOffersStale, 1);
            EXPECT_EQ(game.wrestlerOfTheYear, "UNKNOWN");
            // Venue popularity starts at 250 for venue 1 and 101 for venue 24. The five
            // unavailable venues are drawn from 2 to 24.
            EXPECT_EQ(game.venuePopularity[1], 250);
            EXPECT_EQ(game.venuePopularity[24], 101);
            for (int i = 1; i <= 5; ++i) {
                EXPECT_GE(game.unavailableVenues[i], 2);
                EXPECT_LE(game.unavailableVenues[i], 24);
            }
            EXPECT_EQ(game.card.Word(10), 0);
            EXPECT_EQ(game.card.Word(40), 9);  // only the first 36 words are cleared
            EXPECT_EQ(game.merchandise[8].productName, std::string(c.initials) + " ACTION FIGURES");

            // Fresh working histories: a blank year 2000 and empty title lists.
            EXPECT_EQ(CountRecords("TEMPO.HIS", kResultRecordSize), 48);
            EXPECT_EQ(ReadResultRecord(47).year, 2000);
            EXPECT_EQ(ReadTitleRecord(3).entries[9], "RECORDS NOT AVAILABLE");
        }
        // Across the 12 seeds, more than one starting amount shows up, so the money is really
        // drawn.
        EXPECT_GT(moneySeen.size(), 1u) << c.code << ": the starting money is drawn";
    }
}

// Champions record 1 is read by a WWF new game. Its names set the titles and raise the holders'
// morale.
TEST(StartPromotion, ChampionsComeFromTheFileAndRaiseTheirMorale) {
    TempDir dir;
    Headless h;
    test::MakeDataFiles();
    ChampionsRecord c = VacantChampions();
    c.primaryChampion = "TEST DUMMY 3";
    c.secondaryChampion = "TEST DUMMY 3";
    c.tagTeamName = "THE PAIR";
    c.tagChampion1 = "TEST DUMMY 4";
    c.tagChampion2 = "TEST DUMMY 5";
    c.tertiaryChampion = "TEST DUMMY 6";
    WriteChampionsRecord(1, c);
    NewGame("WWF");
    EXPECT_EQ(game.primaryChampion, "TEST DUMMY 3");
    EXPECT_EQ(game.tagTeamName, "THE PAIR");
    EXPECT_EQ(game.tertiaryChampion, "TEST DUMMY 6");
    // Dummy 3 holds both singles titles, so it gets +30 and +20. Even the lowest start of 50
    // reaches 100 that way, and 100 is the cap.
    EXPECT_EQ(game.pool[3].morale, 100);  // 50..99 + 30 + 20, limited
    // Tag champions start at 50 or more, so at least 70 shows a bonus of at least 20.
    EXPECT_GE(game.pool[4].morale, 70);
    EXPECT_GE(game.pool[5].morale, 70);
    EXPECT_LE(game.pool[6].morale, 99);   // the tertiary title brings no bonus
}

// Moving mid-game keeps the points and the cheat code and takes the date given. The year 2003
// gives yearIndex 3. The result history carries on, while the title history starts fresh.
TEST(StartPromotion, MidGameMoveKeepsPointsAndBringsOwnProspects) {
    TempDir dir;
    Headless h;
    test::MakeDataFiles();
    NewGame("WWF");
    WriteEventResult(1.0, 0, 2, 5, "GOOD", "ROYAL RUMBLE", {"A", "B", "C", "D", "E", "F"});
    const auto history = ReadBytes("TEMPO.HIS");
    PushFormerChampion("OLD CHAMP", 0);

    game.points = 480;
    game.headToHeadState = 'C';
    game.prospectSlot = 5;
    game.firstProspectSlot = 1;
    for (int i = 69; i <= 78; ++i) game.prospectOwner[i] = "NON";
    game.prospectOwner[70] = "WCW";
    game.prospectOwner[75] = "WCW";
    game.prospectOwner[71] = "WWF";
    game.cheatCode = "CODE";
    game.promotionCode = "WCW";
    // The move happens only after promotionCode is set to the target promotion.
    StartPromotion(5.25, 2003);

    EXPECT_EQ(game.initials, "WCW");  // the presets of the new promotion
    EXPECT_EQ(game.promotionName, "WORLD CHAMPIONSHIP WRESTLING");
    EXPECT_EQ(game.cheatCode, "CODE");
    EXPECT_EQ(game.points, 480);
    EXPECT_EQ(game.month, 5.25);
    EXPECT_EQ(game.yearIndex, 3);
    // Moving to WCW turns head-to-head state 'C' into 'W'.
    EXPECT_EQ(game.headToHeadState, 'W');
    // The training slot steps from 5 to 6. Its owner index 68 + 6 = 74 now belongs to WCW.
    EXPECT_EQ(game.prospectSlot, 6);
    EXPECT_EQ(game.prospectOwner[74], "WCW");
    EXPECT_GE(game.prospectCountdown, 12);
    EXPECT_GE(game.money, 40000000);
    EXPECT_EQ(ReadBytes("TEMPO.HIS"), history);  // the result history goes on
    EXPECT_EQ(ReadTitleRecord(0).entries[0], "RECORDS NOT AVAILABLE");

    // The promotion's own prospects join the pool, except the one in training.
    ASSERT_EQ(game.poolLast, 24);
    EXPECT_EQ(game.pool[23].recordNumber, 70);
    EXPECT_EQ(game.pool[23].name, "SHADOW");
    EXPECT_EQ(game.pool[23].yearPoints, 0);
    EXPECT_EQ(game.pool[24].recordNumber, 75);
    EXPECT_EQ(game.pool[24].name, "PYROMANIAC");
}

// Each case pins one head-to-head change for the target promotion: WWF turns 'W' into 'C', WCW
// leaves 'N' alone, and ECW turns 'C' into 'N'.
TEST(StartPromotion, MidGameHeadToHeadAndEndOfTheProspectSupply) {
    struct Case { const char* code; char before; char after; };
    const Case cases[] = {{"WWF", 'W', 'C'}, {"WCW", 'N', 'N'}, {"ECW", 'C', 'N'}};
    for (const Case& c : cases) {
        TempDir dir;
        Headless h;
        test::MakeDataFiles();
        NewGame("FED");
        game.headToHeadState = c.before;
        game.prospectSlot = 10;
        game.firstProspectSlot = 1;
        game.promotionCode = c.code;
        StartPromotion(2.0, 2001);
        EXPECT_EQ(game.headToHeadState, c.after) << c.code;
        // From slot 10 the training slot wraps to 1, which is firstProspectSlot. A countdown of -1
        // then marks that no prospect remains.
        EXPECT_EQ(game.prospectSlot, 1);
        EXPECT_EQ(game.prospectCountdown, -1);
    }
}

}  // namespace
}  // namespace bn
