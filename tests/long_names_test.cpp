// Every text stays on the 640x480 screen with the longest names the files
// allow: a season of every match type and segment on a roster whose texts are
// all at their capacity, under a fantasy promotion whose every name is as long
// as its promoter can type, then the screens between events on what the
// season left (hiring list, profiles, history, champions, rankings).
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "booking/booking.h"
#include "booking_clicks.h"
#include "checks/long_names.h"
#include "data/game_state.h"
#include "data/high_scores.h"
#include "data/match_types.h"
#include "data/presets.h"
#include "data/roster.h"
#include "frame/menus.h"
#include "harness.h"
#include "kit/kit.h"
#include "match_test_util.h"
#include "records/high_score_screen.h"
#include "records/history_screens.h"
#include "records/rankings.h"
#include "roster/contracts.h"
#include "roster/hiring.h"
#include "roster_test_util.h"
#include "setup/new_promoter.h"

namespace bn {
namespace {

using test::GoOn;
using test::Headless;
using test::MatchType;
using test::Next;
using test::PickRow;
using test::PickVenueBox;
using test::TempDir;
using test::Yes;

// The fixture's files and a new game of the fantasy promotion on them: its
// every name typed at full length, January's main event a royal rumble, March
// the event of the opening act. The first 22 records, the champions among
// them, are signed on long contracts.
void StartLongNamesGame() {
    WriteLongNameFiles();
    game.promotionCode = "FED";
    ApplyPreset();
    SetLongNameIdentity(game);
    game.basedOn = "WWF";
    game.monthlyEvents[1].hasBattleRoyal = 1;
    game.monthlyEvents[3].name = "WRESTLEMANIA";
    StartPromotion(1.0, 2000);
    int r = 1;
    for (int p = game.poolLast; p >= 0; --p) {
        if (game.pool[static_cast<std::size_t>(p)].recordNumber > 21) continue;
        game.roster[static_cast<std::size_t>(r)] = game.pool[static_cast<std::size_t>(p)];
        game.roster[static_cast<std::size_t>(r)].contractMonths = 40;
        ++r;
        for (int q = p; q < game.poolLast; ++q) game.pool[static_cast<std::size_t>(q)] = game.pool[static_cast<std::size_t>(q + 1)];
        ClearRow(game.pool[static_cast<std::size_t>(game.poolLast)]);
        --game.poolLast;
    }
    game.rosterEnd = static_cast<std::int16_t>(r);
    SortRoster();
    game.money = 50'000'000;
    WriteDefaultHighScores();
}

RosterEntry& Row(int r) { return game.roster[static_cast<std::size_t>(r)]; }

// The booking of the next event: a card that runs through every kind of
// match in turn, with the match-ups the segments ask for: the primary
// champion in the main event against an opponent of the other side (the feud
// chapters, the celebration), a team of heels against a team of faces (the
// tag attack), partners of one team (team names) or strangers (their
// nicknames) as sides.
class CardMaker {
public:
    explicit CardMaker(int turn) : turn_(turn) {
        for (int r = 1; r < game.rosterEnd; ++r) {
            if (Row(r).name != game.injuredName && Row(r).name != game.onLeaveName) fit_.push_back(r);
        }
    }

    std::string Script() {
        const bool ppv = game.month == static_cast<int>(game.month);
        const bool royal = ppv && game.monthlyEvents[static_cast<std::size_t>(game.month)].hasBattleRoyal == 1;
        // The champion plays the side that gives the evening a feud: a heel
        // on a pay-per-view, a face (who may celebrate) on a TV show.
        const int champion = RowNamed(game.primaryChampion.View());
        if (champion > 0) Row(champion).disposition = ppv ? "HEEL" : "FACE";

        std::vector<std::vector<int>> slots;  // per slot: type, then rows
        auto book = [&](std::int16_t type, std::vector<int> rows) {
            rows.insert(rows.begin(), type);
            slots.push_back(rows);
        };
        const int r = ppv ? turn_ / 4 % 3 : turn_ % 3;
        // The main event first, so the champion and his challenger are kept for it.
        std::vector<int> main;
        if (!royal && !(ppv && r == 1)) {  // not the royal rumble, nor the tournament final
            const int c = champion > 0 && Free(champion) ? Take(champion) : Take(Any());
            main = {c, Take(Side(ppv ? "FACE" : "HEEL"))};
        }
        if (royal || (ppv && r == 0)) {
            book(SINGLES, Some(2));
            book(TAG_TEAM, HeelsAgainstFaces(true));
            book(TRIPLE_THREAT, Some(3));
            book(THREE_WAY_TAG, Some(6));
            book(SINGLES_STREETFIGHT, Some(2));
        } else if (ppv && r == 1) {
            book(TOURNAMENT, Some(4));  // both semi-finals; the final is the main event
            book(TAG_TEAM_STREETFIGHT, HeelsAgainstFaces(false));
            book(SIX_MAN_TAG, Some(6));
            book(RANDOM_GIMMICK, Some(2));
        } else if (ppv) {
            book(SINGLES_TRIANGLE, Some(3));
            book(TAG_TEAM, HeelsAgainstFaces(false));
            book(SIX_MAN_TAG, Some(6));
            book(SINGLES_STREETFIGHT, Some(2));
            book(RANDOM_GIMMICK, Some(2));
        } else if (r == 0) {
            book(SINGLES, Some(2));
            book(TAG_TEAM, HeelsAgainstFaces(true));
            book(SIX_MAN_TAG, Some(6));
        } else if (r == 1) {
            book(TRIPLE_THREAT, Some(3));
            book(TAG_TEAM_STREETFIGHT, HeelsAgainstFaces(false));
            book(THREE_WAY_TAG, Some(6));
        } else {
            book(SINGLES_TRIANGLE, Some(3));
            book(RANDOM_GIMMICK, Some(2));
            book(SINGLES_STREETFIGHT, Some(2));
        }
        if (!main.empty()) book(SINGLES, main);

        // The interview comes before the second match, and its interviewee
        // wrestles there: a brawl that hurts him reaches that match.
        interviewee_ = slots[0][0] == TOURNAMENT ? slots[0][3] : slots[1][1];
        std::string s = PickVenueBox(1) + Yes() + Next() + PickRow(interviewee_);
        for (const auto& slot : slots) {
            s += GoOn() + MatchType(slot[0]);
            for (std::size_t i = 1; i < slot.size(); ++i) s += PickRow(slot[i]);
        }
        return s + test::NextClicks(400);
    }

    int Interviewee() const { return interviewee_; }

private:
    bool Free(int r) const { return !used_.count(r); }
    int Take(int r) {
        used_.insert(r);
        return r;
    }
    // The first free row that passes, or else the first free row.
    int First(const std::function<bool(int)>& wanted) const {
        for (int r : fit_) {
            if (Free(r) && wanted(r)) return r;
        }
        for (int r : fit_) {
            if (Free(r)) return r;
        }
        return fit_.front();  // too few wrestlers: the booking will say so
    }
    int Any() const { return First([](int) { return true; }); }
    int Side(const char* disposition) const {
        return First([&](int r) { return Row(r).disposition == disposition; });
    }
    std::vector<int> Some(int n) {
        std::vector<int> rows;
        for (int i = 0; i < n; ++i) rows.push_back(Take(Any()));
        return rows;
    }
    // Two of a side; with `partners` two of one team (records 2j and 2j + 1).
    std::vector<int> TwoOf(bool heels, bool partners) {
        auto side = [&](int r) { return heels ? Row(r).disposition != "FACE" : Row(r).disposition == "FACE"; };
        const int a = Take(First(side));
        const int b = Take(First([&](int r) {
            return side(r) && (!partners || Row(r).recordNumber == (Row(a).recordNumber ^ 1));
        }));
        return {a, b};
    }
    std::vector<int> HeelsAgainstFaces(bool partners) {
        std::vector<int> rows = TwoOf(true, partners);
        for (int r : TwoOf(false, partners)) rows.push_back(r);
        return rows;
    }
    int RowNamed(std::string_view name) const {
        for (int r : fit_) {
            if (Row(r).name == name) return r;
        }
        return 0;
    }

    int turn_;
    std::vector<int> fit_;
    std::set<int> used_;
    int interviewee_ = 0;
};

// The transcript pieces that show a segment or screen ran.
struct Marker {
    const char* what;
    std::string piece;
};

// What a run of screens drew: the screens and text lines, and every text off
// the screen (none may be).
struct Tally {
    std::uint64_t screens = 0, lines = 0;
    std::map<std::string, int> seen;
};

void Count(const Headless& h, const std::vector<Marker>& markers, Tally& tally) {
    for (const std::string& l : h.Lines()) {
        tally.lines += l.starts_with("Draw");
        tally.screens += l == "clear";
    }
    for (const Marker& m : markers) tally.seen[m.what] += static_cast<int>(h.Find(m.piece).size());
}

// A year of events, from January 2000 to the end of January 2001 (or to the
// board's verdict, when it fires the promoter).
void PlaySeason(Headless& h, Tally& tally) {
    const std::uint64_t outside = TextCounts().outside;
    int events = 0;
    bool fired = false;
    while (!(game.yearIndex == 1 && game.month == 2.0) && !fired) {
        ASSERT_LT(events, 60) << "the calendar does not move";
        game.unavailableVenues = {0, 0, 0, 0, 0, 0};
        // Both commissioners, for the segments that differ by his side.
        game.commissionerSide = events % 2 == 0 ? "HEEL" : "FACE";
        const double month = game.month;
        CardMaker card(events);
        h.SetScript(card.Script());
        const std::string interviewee = Row(card.Interviewee()).name.Str();
        h.ClearTranscript();
        const auto r = h.Run([] { StartNextEvent(); });
        fired = r.halted && r.exitCode == 1 && month == 12.75;
        ASSERT_TRUE(!r.halted || fired) << "event " << events << " halted with " << r.exitCode;
        ASSERT_TRUE(fired || game.month == (month == 12.75 ? 1.0 : month + 0.25)) << "event " << events << " was not run";
        ASSERT_EQ(TextCounts().outside, outside) << "event " << events << " (month " << month << "): " << TextCounts().lastOutside;
        std::vector<Marker> markers = {
            {"match screen", "\"CLICK MOUSE TO ADVANCE\""},
            {"interview", "CC \"" + interviewee + " IS IN THE RING WITH "},
            {"gimmick announcement", "\"..IT NEEDS A LITTLE SOMETHING EXTRA.\""},
            {"injury replacement", " HAS BEEN DEEMED UNFIT TO WRESTLE.....\""},
            {"celebration", " IS IN THE RING CELEBRATING HIS WIN\""},
            {"tag attack", "\"THE TWO TEAMS ARE STILL IN THE RING.\""},
            {"opening act", "\"WHAT A WAY TO START OFF WRESTLEMANIA!!!!\""},
            {"royal rumble", "\"ROYAL RUMBLE!\""},
            {"tournament final", "TOURNAMENT FINAL"},
            {"final statistics", "\"FINAL STATISTICS\""},
            {"news", "\"COMPANY INFORMATION FOR "},
            {"year end", "\"APPROVAL RATING FOR YEAR ENDING 2000\""},
        };
        // The band's confrontation at the opening act has the frame of the feud chapters.
        if (month != 3.0) markers.push_back({"feud chapter", "DrawSmallText 40 140 12/4 LT \"REMARKS :\""});
        Count(h, markers, tally);
        ++events;
    }
}

// The screens between events, on what the season left: the hiring list with
// profiles, the roster with contract profiles, every month's results, the
// champions with their histories, the rankings, the high scores, the promoter
// screen and the roster file's list.
void VisitScreens(Headless& h, Tally& tally) {
    const std::string back = "click 577 422\n";
    auto poolClick = [](int p) {
        return "click " + std::to_string(100 + 190 * (p / 23)) + " " + std::to_string(52 + 15 * (p % 23)) + "\n";
    };
    std::string months;
    for (int m = 1; m <= 12; ++m) {
        // The year 2000 from the picker, then the month's two pages.
        months += "click 300 " + std::to_string(92 + 30 * (m - 1)) + "\nclick 190 270\nclick 320 270\n" + back + back;
    }
    std::string belts;
    for (int y : {70, 150, 230, 310}) belts += "click 320 " + std::to_string(y) + "\n" + back;
    struct Visit {
        const char* what;
        std::string script;
        void (*screen)();
        std::string piece;
    };
    const std::vector<Visit> visits = {
        {"hiring list", poolClick(0) + back, HireWrestler, "\"SELECT WRESTLER\""},
        {"hiring list", poolClick(30) + back, HireWrestler, "\"SELECT WRESTLER\""},
        {"hiring list", poolClick(game.poolLast) + back, HireWrestler, "\"SELECT WRESTLER\""},
        {"roster and profiles", test::ClickRosterRow(1) + back + test::ClickRosterRow(12) + back + back, ViewRoster,
         "\"CONTRACTED FOR "},
        {"calendar and results", months + back, CalendarScreen, "\"HISTORY : DECEMBER 2000\""},
        {"champions and title histories", belts + back, ChampionsView, "\"SELECT A BELT TO VIEW\""},
        {"rankings", back, RankingsScreen, " POINTS\""},
        {"high scores", back, HighScoreScreen, "\"CURRENT PROMOTER\""},
        {"promoter screen", back + back, NewPromoterScreen, "\"TV SHOWS\""},
        {"roster file", back, [] { ListRosterFile(); WaitForNext("BACK"); }, "\"BACK\""},
    };
    for (const Visit& v : visits) {
        h.SetScript(v.script);
        h.ClearTranscript();
        const std::uint64_t outside = TextCounts().outside;
        ASSERT_FALSE(h.Run(v.screen).halted) << v.what;
        EXPECT_EQ(TextCounts().outside, outside) << v.what << ": " << TextCounts().lastOutside;
        Count(h, {{v.what, v.piece}}, tally);
    }
}

TEST(LongNames, EveryScreenOfASeasonDrawsEveryTextOnTheScreen) {
    TempDir dir;
    Headless h("", 4400);
    StartLongNamesGame();
    const DrawnTextCounts before = TextCounts();
    Tally tally;
    PlaySeason(h, tally);
    VisitScreens(h, tally);
    const DrawnTextCounts& after = TextCounts();
    EXPECT_EQ(after.outside, before.outside) << after.lastOutside;
    for (const char* what :
         {"match screen", "interview", "feud chapter", "gimmick announcement", "injury replacement", "celebration",
          "tag attack", "opening act", "royal rumble", "tournament final", "final statistics", "news", "year end",
          "hiring list", "roster and profiles", "calendar and results", "champions and title histories", "rankings",
          "high scores", "promoter screen", "roster file"}) {
        EXPECT_GT(tally.seen[what], 0) << what << " never came up";
    }
    std::cout << "long names: " << tally.screens << " screens, " << tally.lines << " text lines, "
              << after.texts - before.texts << " texts drawn (shadows included), " << after.outside - before.outside
              << " off the screen;";
    for (const auto& [what, n] : tally.seen) std::cout << " " << what << " " << n << ",";
    std::cout << "\n";
}

}  // namespace
}  // namespace bn
