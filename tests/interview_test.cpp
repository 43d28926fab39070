// The interview: the search for its cast, the side a wrestler who is both
// takes, the brawls decided by strength, the special promos and their hurt
// marks, and the segment's frame.
#include <set>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "harness.h"
#include "match_test_util.h"
#include "segment_lines_util.h"
#include "show/interview.h"

namespace bn {
namespace {

using test::Headless;
using test::NextClicks;
using test::SegmentLines;
using test::TempDir;
using test::Wrestler;

// Positions are used from 1: 1 is the interviewee, 2 his ally, 3 the rival and 4 the rival's ally.
MatchParticipant& P(int i) { return game.matchParticipants[static_cast<std::size_t>(i)]; }

// An empty slot gives "", which the cast sets use for nobody.
std::string CastName(int i) { return P(i).name.Str(); }

// Sets a face commissioner by default; tests that need a heel one overwrite commissionerSide after
// calling this.
void Promotion() {
    game.commissioner = "MR BOSS";
    game.faceCommentator = "GOOD GUY";
    game.heelCommentator = "BAD GUY";
    game.initials = "XWF";
    game.titleNames[0] = {"WORLD HEAVYWEIGHT", "WORLD"};
    game.commissionerSide = "FACE";
}

// ---------------------------------------------------------------------------
// The cast

struct CastCase {
    // Each set holds every name allowed in its slot across all seeds; only the interviewee's row
    // is fixed.
    const char* what;
    std::vector<Wrestler> roster;   // row 1 is the interviewee
    std::set<std::string> allies, rivals, rivalsAllies;  // "" for nobody
    std::string excluded = "";      // a name put out of the search
};

TEST(InterviewCast, SearchesByStandingAndNeverCastsTheIntervieweeAgain) {
    const Wrestler me{.name = "IVAN", .nickname = "IVY", .singles = 6, .drawingPower = 6};
    // Builds a candidate whose nickname is his name.
    auto w = [](const char* name, const char* side, int singles, int drawing) {
        return Wrestler{.name = name, .nickname = name, .disposition = side, .singles = singles,
                        .drawingPower = drawing};
    };
    Wrestler pushed = me;
    pushed.singles = 4;
    pushed.drawingPower = 4;
    pushed.push = 2;                 // singles 6 and power 6 with the push
    Wrestler otherStar = w("STAR", "HEEL", 6, 6);
    otherStar.status = 2;
    Wrestler stableMate = w("MATE", "HEEL", 6, 6);
    stableMate.stable = "THE CLUB";
    Wrestler clubbed = me;
    clubbed.stable = "THE CLUB";
    Wrestler lowPush = w("LOW", "FACE", 4, 9);
    lowPush.push = 2;                // singles 6 with the push, power 9 on record

    // In the first case NEAR, a face like ALLY, is never cast, while RIVAL and PAL may fill either
    // rival slot. In the fourth every slot stays empty: the star has another status, MATE shares
    // the stable and FAR, at singles 4, is not cast either.
    const std::vector<CastCase> cases = {
        {"ally, and two rivals who are each other's ally",
         {me, w("ALLY", "FACE", 6, 8), w("NEAR", "FACE", 7, 6), w("RIVAL", "HEEL", 7, 8), w("PAL", "HEEL", 5, 4)},
         {"ALLY"}, {"RIVAL", "PAL"}, {"RIVAL", "PAL"}},
        {"only the interviewee himself would qualify", {me, w("FAR", "HEEL", 9, 6)}, {""}, {""}, {""}},
        {"the push counts in singles; the candidate's power is his record's",
         {pushed, w("RAW", "FACE", 6, 4), lowPush, w("OUT", "HEEL", 8, 6)}, {"RAW"}, {""}, {""}},
        {"a rival of another status or the same stable is no rival",
         {clubbed, otherStar, stableMate, w("FAR", "HEEL", 4, 6)}, {""}, {""}, {""}},
        {"the rival's ally takes the rival's side",
         {me, w("RIVAL", "HEEL", 6, 6), w("SWING", "BOTH", 6, 6)}, {""}, {"RIVAL", "SWING"}, {""}},
    };
    for (const CastCase& c : cases) {
        // Six seeds per case, so the sets are checked against several draws.
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            TempDir dir;
            Headless h("", seed);
            test::CraftRoster(c.roster);
            game.card.interviewee = 1;
            ASSERT_FALSE(h.Run([] { CastInterview(); }).halted);
            EXPECT_EQ(CastName(1), c.roster[0].name) << c.what;
            EXPECT_TRUE(c.allies.count(CastName(2))) << c.what << ": ally " << CastName(2);
            EXPECT_TRUE(c.rivals.count(CastName(3))) << c.what << ": rival " << CastName(3);
            EXPECT_TRUE(c.rivalsAllies.count(CastName(4))) << c.what << ": rival's ally " << CastName(4);
            for (int i = 2; i <= 4; ++i) EXPECT_NE(CastName(i), c.roster[0].name) << c.what;
            // When a rival is cast, he is never also his own ally.
            if (!CastName(3).empty()) {
                EXPECT_NE(CastName(3), CastName(4)) << c.what;
            }
        }
    }
}

TEST(InterviewCast, TheInjuredTheAbsentTheHurtAndTheFeudAreLeftOut) {
    const std::vector<Wrestler> roster = {
        {.name = "IVAN", .nickname = "IVY", .singles = 6, .drawingPower = 6},
        {.name = "ALLY", .nickname = "AL", .singles = 6, .drawingPower = 6},
        {.name = "RIVAL", .nickname = "RIV", .disposition = "HEEL", .singles = 6, .drawingPower = 6}};
    // Pointers to the five names that put a wrestler out of the search, so one loop can set each
    // in turn.
    Text<20>* const outs[] = {&game.injuredName, &game.onLeaveName, &game.hurtWrestler, &game.feudHero,
                              &game.feudVillain};
    for (Text<20>* out : outs) {
        for (const char* name : {"ALLY", "RIVAL"}) {
            TempDir dir;
            Headless h;
            test::CraftRoster(roster);
            game.card.interviewee = 1;
            *out = name;
            ASSERT_FALSE(h.Run([] { CastInterview(); }).halted);
            const std::string other = std::string(name) == "ALLY" ? "RIVAL" : "ALLY";
            // Putting ALLY out empties slot 2 only, and putting RIVAL out empties slot 3 only; the
            // other wrestler stays cast.
            EXPECT_EQ(CastName(std::string(name) == "ALLY" ? 2 : 3), "") << name;
            EXPECT_EQ(CastName(std::string(name) == "ALLY" ? 3 : 2), other) << name;
        }
    }
}

TEST(InterviewCast, AnIntervieweeWhoIsBothTakesASide) {
    struct Case {
        const char* rivalSide;   // nullptr: no rival
        const char* taken;
    };
    // A BOTH interviewee takes FACE against a heel rival, HEEL against a face one, and FACE with
    // no rival. BUDDY, also BOTH, is cast as the ally and takes the same side.
    for (const Case& c : {Case{"HEEL", "FACE"}, Case{"FACE", "HEEL"}, Case{nullptr, "FACE"}}) {
        TempDir dir;
        Headless h;
        std::vector<Wrestler> roster = {{.name = "IVAN", .nickname = "IVY", .disposition = "BOTH"},
                                        {.name = "BUDDY", .nickname = "BUD", .disposition = "BOTH"}};
        if (c.rivalSide) roster.push_back({.name = "RIVAL", .nickname = "RIV", .disposition = c.rivalSide});
        test::CraftRoster(roster);
        game.card.interviewee = 1;
        ASSERT_FALSE(h.Run([] { CastInterview(); }).halted);
        EXPECT_EQ(CastName(2), "BUDDY");
        EXPECT_EQ(P(1).disposition, c.taken) << (c.rivalSide ? c.rivalSide : "none");
        EXPECT_EQ(P(2).disposition, c.taken);
    }
}

// ---------------------------------------------------------------------------
// Brawls and promos, on a cast set up directly

// Sets the cast: the interviewee's side, and which of ally, rival and rival's
// ally stand in it. Every power is `power`.
void SetCast(const char* side, bool ally, bool rival, bool rivalsAlly, int power = 6) {
    // Element 0 is empty so the arrays are indexed by position.
    const char* names[] = {"", "IVAN", "ALLY", "RIVAL", "PAL"};
    const char* nicks[] = {"", "IVY", "AL", "RIV", "PA"};
    const bool present[] = {false, true, ally, rival, rivalsAlly};
    const bool heel = std::string(side) == "HEEL";
    for (int i = 1; i <= 6; ++i) {
        MatchParticipant& p = P(i);
        p = MatchParticipant{};
        // Every slot is reset first; slots 5 and 6 and the absent ones stay at the default.
        if (i > 4 || !present[i]) continue;
        p.name = names[i];
        p.nickname = nicks[i];
        p.primaryFinisher = std::string(nicks[i]) + " BOMB";
        p.drawingPower = static_cast<std::int16_t>(power);
        // Positions 1 and 2 take `side` and 3 and 4 the other. With HEEL, i = 1 gives true ==
        // true, so HEEL; i = 3 gives false == true, so FACE.
        p.disposition = (i <= 2) == heel ? "HEEL" : "FACE";
        p.managerName = "NONE";
        p.speaks = 1;
    }
    // No mark at the start, so any mark seen afterwards was set by the segment.
    game.hurtWrestler = " ";
    game.hurtCountdown = 0;
}

struct Mark {
    std::string who;   // " " for no mark
    // The expected countdown.
    int n = 0;
};

void ExpectMark(const Mark& m, const std::string& what) {
    EXPECT_EQ(game.hurtWrestler, m.who) << what;
    // The countdown is checked only when a mark is expected.
    if (m.who != " ") {
        EXPECT_EQ(game.hurtCountdown, m.n) << what;
    }
}

// Every line of the body stands in its place, waits for a click except the
// last, and has all its names filled in.
void ExpectWellFormed(const std::vector<test::SegmentLine>& body, const std::string& what) {
    ASSERT_FALSE(body.empty()) << what;
    // A body has one to eight lines, 30 apart from y 170.
    ASSERT_LE(body.size(), 8u) << what;
    for (std::size_t k = 0; k < body.size(); ++k) {
        EXPECT_EQ(body[k].y, 170 + 30 * static_cast<int>(k)) << what;
        // Every line but the last waits for a click.
        EXPECT_EQ(body[k].waited, k + 1 < body.size()) << what << ": " << body[k].text;
        EXPECT_EQ(body[k].text.find('{'), std::string::npos) << what << ": " << body[k].text;
    }
}

TEST(InterviewBrawl, StrengthDecidesAndMarksOnlyTheLoserOfAnUnevenFight) {
    struct Case {
        const char* side;
        bool ally, rival, rivalsAlly;
        int s1, s2, s3, s4;
        int power;
        const char* last;
        Mark mark;
        std::size_t lines;
    };
    // s1 to s4 are the strengths of positions 1 to 4, and power is every drawing power. Two on
    // one: against heels of 2 and 3 the average is 2.5, so a rival of 3 wins and one of 2 loses.
    // Against 3 and 3, a rival of 3 only ties the average, so he still loses and is marked for 3.
    const std::vector<Case> cases = {
        // A heel interviewee.
        {"HEEL", true, false, false, 5, 5, 0, 0, 6, "HE LEFT TO VERY LITTLE REACTION.", {" "}, 1},
        {"HEEL", false, false, false, 5, 0, 0, 0, 7, "HE LEFT TO A HOSTILE REACTION.", {" "}, 1},
        {"HEEL", false, true, true, 5, 0, 4, 9, 6, "IVY SPITS ON HIS FALLEN OPPONENT AND DEPARTS!", {"RIVAL", 2}, 4},
        {"HEEL", false, true, false, 4, 0, 5, 0, 7, "RIV RECIEVED A ROUSING OVATION!", {" "}, 4},
        {"HEEL", false, true, false, 4, 0, 5, 0, 6, "RIV RECIEVED SOME MUTED APPLAUSE!", {" "}, 4},
        {"HEEL", false, true, false, 5, 0, 5, 0, 7, "THE FANS WERE UNINTERESTED.", {" "}, 4},
        {"HEEL", false, true, false, 5, 0, 5, 0, 8, "THE FANS CHEER THE SPIRITED BRAWL.", {" "}, 4},
        // Two on one: the rival must beat the exact average of the heels.
        {"HEEL", true, true, false, 2, 3, 3, 0, 6, "RIV FLIPS HIS OPPONENTS THE BIRD!", {" "}, 5},
        {"HEEL", true, true, false, 2, 3, 2, 0, 6, "RIV TAKES A STRETCHER OUT OF THE RING!", {"RIVAL", 3}, 5},
        {"HEEL", true, true, false, 3, 3, 3, 0, 6, "RIV TAKES A STRETCHER OUT OF THE RING!", {"RIVAL", 3}, 5},
        {"HEEL", true, true, true, 4, 4, 4, 3, 6, "BOTH MEN WERE HAMMERED UNTIL REFEREES BREAK IT UP!", {" "}, 6},
        {"HEEL", true, true, true, 3, 3, 4, 3, 8, "HE HELPS UP HIS COMRADE AND THEY GET AN OVATION!", {" "}, 6},
        {"HEEL", true, true, true, 3, 3, 4, 2, 6, "THE RING IS FINALLY CLEARED OF DEBRIS FOR THE NEXT MATCH!", {" "}, 6},
        // A face interviewee.
        {"FACE", false, false, false, 5, 0, 0, 0, 7, "HE LEFT TO AN OVATION!", {" "}, 1},
        {"FACE", true, true, false, 6, 0, 5, 0, 8, "IVY LEFT WITH THE FANS CHANTING HIS NAME!", {" "}, 3},
        {"FACE", true, true, false, 4, 9, 5, 0, 6, "RIV STOOD ABOVE HIS FALLEN OPPONENT AND LAUGHED!", {"IVAN", 1}, 3},
        {"FACE", false, true, false, 5, 0, 5, 0, 7, "THE FANS LOOK BORED OUT OF THEIR MINDS.", {" "}, 3},
        {"FACE", false, true, false, 5, 0, 5, 0, 8, "THE FANS WERE APPRECIATIVE OF THE BRAWL!", {" "}, 3},
        // One on two: he must beat the exact average of the heels.
        {"FACE", false, true, true, 3, 0, 2, 3, 8, "IVY RECIEVED A HERO'S OVATION!", {" "}, 4},
        {"FACE", false, true, true, 3, 0, 3, 3, 6, "IVY RODE A STRETCHER OUT OF THE RING!", {"IVAN", 3}, 4},
        {"FACE", true, true, true, 4, 4, 4, 3, 6, "THE BRAWL FAILED TO EXCITE THE CROWD", {" "}, 5},
        {"FACE", true, true, true, 3, 3, 4, 3, 6, "AL HELPS HIM BACK TO THE LOCKER ROOM.", {" "}, 5},
        {"FACE", true, true, true, 3, 3, 4, 2, 6, "THE TEAMS WERE FINALLY SEPERATED AND THE HEELS LEFT.", {" "}, 5},
    };
    // With equal strengths the power alone picks the closing line. A heel at 5 against a rival at
    // 5 leaves the fans uninterested at power 7 and cheering at 8.
    for (const Case& c : cases) {
        TempDir dir;
        Headless h(NextClicks(10));
        Promotion();
        SetCast(c.side, c.ally, c.rival, c.rivalsAlly, c.power);
        // Indexed by position; element 0 is unused.
        const int s[5] = {0, c.s1, c.s2, c.s3, c.s4};
        ASSERT_FALSE(h.Run([&] { InterviewBrawl(s); }).halted);
        const std::string what = std::string(c.side) + " " + c.last;
        const auto body = SegmentLines(h);
        ExpectWellFormed(body, what);
        EXPECT_EQ(body.back().text, c.last) << what;
        EXPECT_EQ(body.size(), c.lines) << what;
        ExpectMark(c.mark, what);
    }
}

TEST(InterviewPromo, VariantsDependOnSpeechBumpsAndManager) {
    struct Case {
        bool speaks, bumps;
        int low, high;
    };
    // A speaker gives variants 1 to 10, and a non-speaker narrows that to 4 to 10. Taking bumps
    // moves the range to 3 to 12, or to 6 to 12 without speech.
    for (const Case& c : {Case{true, false, 1, 10}, Case{false, false, 4, 10}, Case{true, true, 3, 12},
                          Case{false, true, 6, 12}}) {
        std::set<int> seen;
        Headless h;
        SetCast("FACE", false, true, false);
        P(1).speaks = c.speaks;
        P(1).takesBumps = c.bumps;
        for (int k = 0; k < 400; ++k) seen.insert(CrowdPromoVariant());
        EXPECT_EQ(*seen.begin(), c.low) << c.speaks << c.bumps;
        EXPECT_EQ(*seen.rbegin(), c.high) << c.speaks << c.bumps;
        // A seen count equal to the range's width means no value inside the range was missed in
        // 400 draws.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1));
    }
    // With no manager the screen promo has variants 1 and 2; with a manager it has 1 to 7.
    for (const char* manager : {"NONE", "SLICK"}) {
        std::set<int> seen;
        Headless h;
        SetCast("HEEL", false, true, false);
        P(1).managerName = manager;
        for (int k = 0; k < 300; ++k) seen.insert(ScreenPromoVariant());
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), std::string(manager) == "NONE" ? 2 : 7);
    }
}

// Every variant of every promo, for both commissioners and every cast, is
// drawn in place with its names; the variants whose outcome no coin decides
// set the marks of their tables.
TEST(InterviewPromo, EveryVariantIsWellFormedAndMarksWhomItShould) {
    enum Promo { Crowd, Screen, Hate };
    struct Expected {
        Promo promo;
        int n;
        const char* commissioner;
        bool ally, rivalsAlly;
        Mark mark;
    };
    // Only the combinations listed have their mark checked exactly. Every other run is checked for
    // form and for a mark that falls on the cast.
    const std::vector<Expected> marks = {
        {Crowd, 1, "FACE", true, true, {" "}},
        {Crowd, 2, "FACE", false, true, {"IVAN", 2}},
        {Crowd, 2, "HEEL", true, false, {" "}},
        {Crowd, 3, "FACE", false, true, {" "}},      // the commissioner takes the fall
        {Crowd, 3, "HEEL", false, false, {"IVAN", 5}},
        {Crowd, 4, "HEEL", true, true, {" "}},
        {Crowd, 6, "FACE", true, true, {"IVAN", 5}},
        {Crowd, 7, "HEEL", true, false, {" "}},
        {Crowd, 8, "FACE", true, false, {"IVAN", 2}},
        {Crowd, 9, "FACE", false, false, {" "}},
        {Crowd, 9, "HEEL", false, true, {"IVAN", 2}},
        {Crowd, 10, "HEEL", false, true, {"IVAN", 5}},
        {Crowd, 11, "FACE", false, false, {"IVAN", 5}},
        {Crowd, 12, "HEEL", true, true, {"IVAN", 5}},
        {Screen, 1, "FACE", true, true, {" "}},
        {Screen, 6, "FACE", false, true, {"RIVAL", 1}},
        {Screen, 6, "FACE", true, false, {"RIVAL", 2}},
        {Screen, 6, "FACE", true, true, {" "}},
        {Screen, 6, "HEEL", false, false, {" "}},
        {Hate, 5, "HEEL", false, true, {"RIVAL", 5}},
        {Hate, 6, "FACE", true, false, {" "}},
        {Hate, 8, "FACE", true, false, {"RIVAL", 5}},
        {Hate, 8, "HEEL", true, true, {" "}},
        {Hate, 8, "HEEL", false, true, {" "}},
    };
    // Variant counts for Crowd, Screen and Hate, indexed by the enum.
    const int variants[] = {12, 7, 9};
    for (int promo = Crowd; promo <= Hate; ++promo) {
        for (int n = 1; n <= variants[promo]; ++n) {
            for (const char* side : {"FACE", "HEEL"}) {
                for (int cast = 0; cast < 4; ++cast) {
                    TempDir dir;
                    Headless h(NextClicks(10));
                    Promotion();
                    game.commissionerSide = side;
                    // Bit 0 of cast brings in the ally and bit 1 the rival's ally; the rival is
                    // always there.
                    const bool ally = (cast & 1) != 0, rivalsAlly = (cast & 2) != 0;
                    // A face interviewee plays the crowd promo, and a heel plays the other two.
                    SetCast(promo == Crowd ? "FACE" : "HEEL", ally, true, rivalsAlly);
                    // Gives the interviewee a manager who interferes and makes the ally and rival
                    // take bumps, so the branches that depend on them can be played.
                    P(1).managerName = "SLICK";
                    P(1).managerInterferes = 1;
                    P(2).takesBumps = P(3).takesBumps = 1;
                    ASSERT_FALSE(h.Run([&] {
                        if (promo == Crowd) PlayCrowdPromo(n);
                        if (promo == Screen) PlayScreenPromo(n);
                        if (promo == Hate) PlayHatePromo(n);
                    }).halted);
                    const std::string what = "promo " + std::to_string(promo) + " variant " + std::to_string(n) +
                                             " " + side + " cast " + std::to_string(cast);
                    ExpectWellFormed(SegmentLines(h), what);
                    // A mark only ever falls on one of the cast.
                    const std::string marked = game.hurtWrestler.Str();
                    EXPECT_TRUE(marked == " " || marked == "IVAN" || marked == "ALLY" || marked == "RIVAL") << what;
                    for (const Expected& e : marks) {
                        if (e.promo == promo && e.n == n && std::string(e.commissioner) == side && e.ally == ally &&
                            e.rivalsAlly == rivalsAlly) {
                            ExpectMark(e.mark, what);
                        }
                    }
                }
            }
        }
    }
}

TEST(InterviewPromo, OnlyAManagementTeamSpeaksInThePlural) {
    for (char category : {'M', 'F', 'T'}) {
        TempDir dir;
        Headless h(NextClicks(10));
        Promotion();
        SetCast("HEEL", false, true, false);
        P(1).managerName = "THE FIRM";
        P(1).managerCategory = category;
        ASSERT_FALSE(h.Run([] { PlayScreenPromo(4); }).halted);
        const auto body = SegmentLines(h);
        ASSERT_EQ(body.size(), 5u);
        // Only category T speaks in the plural, with HAVE and OUR; M and F get HAS and MY.
        const bool team = category == 'T';
        EXPECT_EQ(body[0].text, team ? "THE FIRM HAVE THE MIC..." : "THE FIRM HAS THE MIC...");
        EXPECT_EQ(body[2].text, team ? "\"...YOU'LL BE UP AGAINST OUR MAN.\"" : "\"...YOU'LL BE UP AGAINST MY MAN.\"");
    }
}

TEST(InterviewPromo, AFaceCommissionerHeldHostageDropsAnAllyWhoDoesNotTakeBumps) {
    TempDir dir;
    Headless h(NextClicks(10));
    Promotion();
    SetCast("FACE", true, true, false);
    // In crowd variant 3 with a face commissioner, this ally takes no bumps while the rival does.
    // The segment runs seven lines, the commissioner is given oxygen and no one is marked.
    P(2).takesBumps = 0;
    P(3).takesBumps = 1;
    ASSERT_FALSE(h.Run([] { PlayCrowdPromo(3); }).halted);
    const auto body = SegmentLines(h);
    ASSERT_EQ(body.size(), 7u);
    EXPECT_EQ(body[1].text, "HE'S HOLDING MR BOSS HOSTAGE!");
    EXPECT_EQ(body.back().text, "MR BOSS IS BEING GIVEN AN OXYGEN MASK!");
    EXPECT_EQ(game.hurtWrestler, " ");
}

// ---------------------------------------------------------------------------
// The whole segment

TEST(Interview, FrameHostAndCrowd) {
    struct Case {
        const char* side;
        const char* manager;
        int power;
        const char* host;
        const char* word;
        int crowd;
    };
    // A face at power 6: the face commentator hosts, the word is EXCITED and the crowd goes from
    // 100 to 70. A heel at power 9: the heel commentator hosts, the word is WHITE HOT and the
    // crowd reaches 150. A heel with manager MISS LACE at power 7: she hosts, the word is EXCITED
    // and the crowd reaches 130. A manager named X does not host.
    for (const Case& c : {Case{"FACE", "X", 6, "GOOD GUY", "EXCITED", 70}, Case{"HEEL", "X", 9, "BAD GUY", "WHITE HOT", 150},
                          Case{"HEEL", "MISS LACE", 7, "MISS LACE", "EXCITED", 130}}) {
        TempDir dir;
        Headless h(NextClicks(12));
        Promotion();
        test::CraftRoster({{.name = "IVAN", .nickname = "IVY", .disposition = c.side, .drawingPower = c.power,
                            .manager = c.manager}});
        game.card.interviewee = 1;
        // Starting at 100 makes each case's change easy to read.
        game.crowdLevel = 100;
        ASSERT_FALSE(h.Run([] { RunInterview(); }).halted);
        EXPECT_TRUE(h.Has(std::string("DrawSmallText 320 100 10/2 CC \"IVAN IS IN THE RING WITH ") + c.host + "...\""));
        const auto body = SegmentLines(h);
        ASSERT_EQ(body.size(), 2u);   // the crowd word and the one-line reaction
        // The crowd word stands at y 140, not at the 170 of other bodies, and the reaction line
        // after it does not wait.
        EXPECT_EQ(body[0].y, 140);
        EXPECT_EQ(body[0].text, c.word);
        EXPECT_FALSE(body[1].waited);
        EXPECT_EQ(game.crowdLevel, c.crowd) << c.side;
        // The segment ends on NEXT at 577 422.
        EXPECT_TRUE(h.Has("DrawText 577 422 9/1 CC \"NEXT\""));
    }
}

}  // namespace
}  // namespace bn
