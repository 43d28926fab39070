// The matches of more than two sides or of three-man sides: the three-way tag
// dance and the singles triangle and triple threat, decided by eliminations in
// their own commentary, and the six-man tag, decided head to head.
#include <string>

#include "data/game_state.h"
#include "data/match_types.h"
#include "match/finishers.h"
#include "match/match_screen.h"
#include "match/participants.h"
#include "match/runners.h"
#include "match/title_rules.h"
#include "platform/platform.h"

namespace bn {

namespace {

MatchParticipant& P(int i) { return game.matchParticipants[static_cast<std::size_t>(i)]; }
// Maps position i through game.participants to its roster row; an out-of-range word gives RowOf's
// blank scratch entry, so record changes made through it are lost.
RosterEntry& Row(int i) { return RowOf(game.participants[static_cast<std::size_t>(i)]); }
std::string Nick(int i) { return P(i).nickname.Str(); }
std::string Team(int i) { return P(i).teamName.Str(); }
bool Ppv() { return game.eventKind == 1; }
std::string TagFullName() { return game.titleNames[3].fullName.Str(); }

// The new total is narrowed back into the 16-bit field.
void Points(RosterEntry& row, int change) { row.yearPoints = static_cast<std::int16_t>(row.yearPoints + change); }
// A tag loss costs 5 year points; TagWinOnly adds a tag win and 10 points.
void TagLoss(int i) {
    Points(Row(i), -5);
    Row(i).tagLosses = static_cast<std::int16_t>(Row(i).tagLosses + 1);
}
void TagWinOnly(int i) {
    Row(i).tagWins = static_cast<std::int16_t>(Row(i).tagWins + 1);
    Points(Row(i), 10);
}

// A side is the pair at first and first + 1, so sides begin at positions 1, 3 and 5.
int SideScore(int first, int extra) { return P(first).tagRating + P(first + 1).tagRating + extra; }
int SinglesScore(int i) { return P(i).singlesRating + P(i).status + Random(3); }

// The first position of the side holding the first tag champion, 0 for none.
int ChampionSide() {
    for (int first : {1, 3, 5}) {
        // Only tagChampion1 is compared, against both members of each side.
        if (game.tagChampion1 == P(first).name || game.tagChampion1 == P(first + 1).name) return first;
    }
    return 0;
}

}  // namespace

std::string ThreeWayElimination() {
    int a = 0, b = 0, c = 0;
    do {
        a = SideScore(1, Random(3));
        b = SideScore(3, Random(3));
        c = SideScore(5, Random(3));
    } while (!((a < b && a < c) || (b < a && b < c) || (c < a && c < b)));
    int out = 0, eliminator = 0, x = 0, y = 0;
    if (a < b && a < c) {
        out = 1;
        // The lower-scoring survivor makes the elimination. On a tie side 3 does it when side 1 is
        // out, side 1 when side 3 is out, and side 3 when side 5 is out.
        eliminator = b <= c ? 3 : 5;
        x = 3;
        y = 5;
    } else if (b < a && b < c) {
        out = 3;
        eliminator = a <= c ? 1 : 5;
        x = 1;
        y = 5;
    } else {
        out = 5;
        eliminator = a < b ? 1 : 3;
        x = 1;
        y = 3;
    }
    const std::string first = Team(out);
    int m = Random(2);
    // The same Random(2) offset is added to both positions, so the eliminator's member and the
    // victim's member are chosen together.
    FinisherLine(kSecondaryFinisher, eliminator + m, out + m);
    AddCommentaryLine(Team(eliminator) + " HAVE ELIMINATED " + first + "!");
    TagLoss(out);
    TagLoss(out + 1);

    int sx = 0, sy = 0;
    do {
        sx = SideScore(x, Random(3));
        sy = SideScore(y, Random(3));
    } while (sx == sy);
    const int winner = sx > sy ? x : y;
    const int loser = sx > sy ? y : x;
    game.matchResult = Team(winner);
    game.runnerUp = Team(loser);
    m = Random(2);
    // The winner's first member always delivers the tag finisher; only the loser's member is
    // drawn.
    FinisherLine(kTagFinisher, winner, loser + m);
    AddCommentaryLine(Team(winner) + " HAVE ELIMINATED " + Team(loser) + "!");
    // With the titles at stake, the closing line comes from the title commentary in
    // ThreeWayTagRunner instead.
    if (!game.tagAtStake) AddCommentaryLine(Team(winner) + " WIN THE MATCH!");
    TagWinOnly(winner);
    TagWinOnly(winner + 1);
    TagLoss(loser);
    TagLoss(loser + 1);
    // Returns the first eliminated team, which the runner stores as the slot's extra result.
    return first;
}

void ThreeWayTagRunner() {
    BeginMatch();
    TagTitleCheck();
    const bool vacant = game.tagTeamName == "VACANT";
    const auto both = [](int first) {
        const auto& n1 = P(first).name;
        const auto& n2 = P(first + 1).name;
        return (game.tagChampion1 == n1 || game.tagChampion1 == n2) && (game.tagChampion2 == n1 || game.tagChampion2 == n2);
    };
    // The titles go at stake when they are vacant and eventKind is 1, or when both champions are
    // on side 5; otherwise tagAtStake keeps what TagTitleCheck set.
    if ((vacant && Ppv()) || both(5)) game.tagAtStake = 1;
    const int champions = game.tagAtStake && !vacant ? ChampionSide() : 0;
    if (game.tagAtStake) game.matchLabel = game.initials + " " + TagFullName() + " TITLE MATCH!";
    // The champions' side is always placed in the middle of the header; when side 3 holds the
    // titles, or no side does, the plain order already does that.
    if (champions == 1) {
        game.matchHeader = Team(3) + " VS " + Team(1) + " VS " + Team(5);
    } else if (champions == 5) {
        game.matchHeader = Team(1) + " VS " + Team(5) + " VS " + Team(3);
    } else {
        game.matchHeader = Team(1) + " VS " + Team(3) + " VS " + Team(5);
    }
    game.matchStyle = DecideMatchStyle();
    game.matchQuality = RateMatch();
    game.crowdLevel = UpdateCrowdLevel();
    AddQualityToCardScore();
    const std::string first = ThreeWayElimination();

    if (game.tagAtStake) {
        int winner = 1;
        for (int side : {1, 3, 5}) {
            // The winning side is found again by team name, defaulting to side 1; when team names
            // repeat, the last side that matches is kept.
            if (game.matchResult == Team(side)) winner = side;
        }
        // Only tagChampion1 decides whether the result counts as a defence.
        if (game.tagChampion1 == P(winner).name || game.tagChampion1 == P(winner + 1).name) {
            AddCommentaryLine(game.matchResult + " HAVE MADE A SUCCESSFUL DEFENCE!");
            game.tagTeamName = game.matchResult;
        } else {
            if (winner == 5) {
                AddCommentaryLine("WE HAVE NEW " + game.initials + " " + TagFullName() + " CHAMPIONS!!!");
            } else {
                AddCommentaryLine(game.matchResult + " ARE THE NEW " + game.initials + " " + TagFullName() + " CHAMPIONS!!!");
            }
            CrownTagChampions(winner);
        }
    }
    ShowCurrentMatchScreen();
    // Recorded after the screen is shown; 'Z' sets no finish code, and the first eliminated team
    // goes into extra.
    RecordSlotKind(game.matchNumber, "2ON2ON2");
    RecordSlotResult(game.matchNumber, game.matchResult, game.runnerUp, first, 'Z');
    ++game.matchNumber;
}

namespace {

// The line a wrestler eliminated earlier adds when he interferes in the final.
std::string InterferenceLine(int e, int v, bool againstLoser, bool winnerIsX) {
    // e is the eliminated wrestler and v the final's loser. A deliberate attack is worded by which
    // survivor won. It is replaced by a manager distraction when e has a manager, different from
    // v's, whose interference flag is 1. It is replaced again by a weapon shot when e carries a
    // weapon, so the weapon takes precedence.
    std::string line;
    if (againstLoser) {
        line = winnerIsX ? Nick(e) + " SMACKED " + Nick(v) + " WITH A CHAIR!" : Nick(e) + " INTERFERED AGAINST " + Nick(v) + "!";
        if (P(e).managerName != "NONE" && P(e).managerName != P(v).managerName && P(e).managerInterferes == 1) {
            line = Nick(v) + " WAS DISTRACTED BY " + P(e).managerName + "!";
        }
        if (P(e).weapon != "NONE") line = Nick(e) + " NAILED " + Nick(v) + " WITH THE " + P(e).weapon + "!";
    } else {
        line = winnerIsX ? "MIS-TIMED INTERFERENCE FROM " + Nick(e) + " FLOORED " + Nick(v) + "!"
                         : Nick(e) + " ACCIDENTALLY SMASHED " + Nick(v) + " WITH A CHAIR";
    }
    return line;
}

}  // namespace

std::string TriangleElimination() {
    int s[4] = {0, 0, 0, 0};
    int e = 0;
    do {
        for (int i = 1; i <= 3; ++i) s[i] = SinglesScore(i);
        e = 0;
        for (int i = 1; i <= 3; ++i) {
            // j and k are the other two positions in turn: 1 gives 2 and 3, 2 gives 3 and 1, and 3
            // gives 1 and 2.
            const int j = i % 3 + 1, k = (i + 1) % 3 + 1;
            if (s[i] < s[j] && s[i] < s[k]) e = i;
        }
    } while (e == 0);
    // x and y are the two survivors in ascending order.
    const int x = e == 1 ? 2 : 1;
    const int y = e == 3 ? 2 : 3;
    const std::string first = P(e).name.Str();
    // Tied survivors double-team the eliminated wrestler; otherwise the lower scorer of the two
    // makes the elimination.
    if (s[x] == s[y]) {
        if (e == 3) {
            AddCommentaryLine(Nick(1) + " AND " + Nick(2) + " SPIKE POWERBOMBED " + Nick(3) + "!");
            AddCommentaryLine("THE REFEREE COUNTED THE THREE!");
        } else if (e == 2) {
            AddCommentaryLine(Nick(2) + " WAS HIT WITH A DOUBLE TEAM SPIKE PILEDRIVER!");
            AddCommentaryLine("THE REFEREE MADE THE THREE COUNT!");
        } else {
            AddCommentaryLine(Nick(1) + " TOOK A SPIKE PILEDRIVER!");
            AddCommentaryLine("THE REFREE MADE THE THREE COUNT!");
        }
    } else {
        const int eliminator = s[x] < s[y] ? x : y;
        FinisherLine(kSecondaryFinisher, eliminator, e);
        AddCommentaryLine(P(eliminator).name + (e == 1 ? " GETS THE FIRST ELIMINATION!" : " MADE THE FIRST ELIMINATION!"));
    }

    int sx = 0, sy = 0;
    do {
        sx = SinglesScore(x);
        sy = SinglesScore(y);
    } while (sx == sy);
    const int w = sx > sy ? x : y;
    const int v = sx > sy ? y : x;
    game.matchResult = P(w).name;
    game.runnerUp = P(v).name;
    // Random(8) results up to 6 end the final with the winner's primary finisher, and the rest end
    // with interference from e.
    if (Random(8) <= 6) {
        FinisherLine(kPrimaryFinisher, w, v);
    } else {
        // Differing dispositions make the interference a deliberate attack on the loser; matching
        // ones make it a misfire.
        const bool differ = P(e).disposition != P(v).disposition;
        AddCommentaryLine(InterferenceLine(e, v, differ, w == x));
        AddCommentaryLine(w == x ? "THE REFEREE MADE THE VITAL THREE COUNT!" : "THE REFEREE MADE THE THREE COUNT!");
    }
    AddCommentaryLine(game.matchResult + " WINS THE MATCH!");
    // Returns the first eliminated wrestler's name, which the runner charges with a singles loss.
    return first;
}

std::string TripleThreatFinish() {
    int s[4] = {0, 0, 0, 0};
    int w = 0;
    do {
        for (int i = 1; i <= 3; ++i) s[i] = SinglesScore(i);
        w = 0;
        for (int i = 1; i <= 3; ++i) {
            const int j = i % 3 + 1, k = (i + 1) % 3 + 1;
            if (s[i] > s[j] && s[i] > s[k]) w = i;
        }
    } while (w == 0);
    game.matchResult = P(w).name;
    static constexpr const char* kOpenings[3] = {"NOBODY COULD GET AN ADVANTAGE EARLY ON!",
                                                 "ALL THREE MEN EXCHANGED BLOWS TO BEGIN WITH!",
                                                 "THE OPENING WAS A WHIRLWIND OF PUNCHES AMD KICKS!"};
    AddCommentaryLine(kOpenings[Random(3)]);
    switch (Random(3)) {
        case 0: AddCommentaryLine(Nick(1) + " WAS THE FIRST MAN TO REALLY TAKE CONTROL!"); break;
        case 1: AddCommentaryLine(Nick(2) + " MANAGED TO GET AN ADVANTAGE!"); break;
        default: AddCommentaryLine(Nick(3) + " TOOK OVER ON THE OTHER TWO MEN!"); break;
    }
    const int o1 = w == 1 ? 2 : 1;
    const int o2 = w == 3 ? 2 : 3;
    // One of the other two is pinned at random and the third becomes runner-up; the pinned
    // wrestler's name is returned as the first loser.
    const int pinned = Random(2) == 0 ? o1 : o2;
    const int third = pinned == o1 ? o2 : o1;
    game.runnerUp = P(third).name;
    const std::string t = P(third).name.Str();
    if (Random(2) == 0) {
        if (w == 1) {
            AddCommentaryLine(Nick(pinned) + " GETS FLOORED BY A " + t + " CHAIR SHOT!");
            AddCommentaryLine(Nick(1) + " PUSHES " + t + " OUT THE RING FROM BEHIND!");
            AddCommentaryLine("HE QUICKLY COVERS " + Nick(pinned) + "! THE REFEREE COUNTS THE THREE!");
        } else if (w == 2) {
            AddCommentaryLine(Nick(pinned) + " GETS KNOCKED OUT BY " + t + "!");
            AddCommentaryLine(Nick(2) + " CLOTHESLINES " + t + " OUT THE RING!");
            AddCommentaryLine("HE QUICKLY COVERS " + Nick(pinned) + "! THE REFEREE COUNTS THE PIN!");
        } else {
            AddCommentaryLine(t + " HITS A BIG DDT ON " + Nick(pinned) + "!");
            AddCommentaryLine(Nick(3) + " QUICKLY THROWS " + t + " OVER THE TOP ROPE!");
            AddCommentaryLine("HE COVERS " + Nick(pinned) + "! THE REFEREE COUNTS THE THREE!");
        }
    } else {
        FinisherLine(kPrimaryFinisher, w, pinned);
    }
    AddCommentaryLine(game.matchResult + " WINS THE TRIPLE THREAT MATCH!");
    return P(pinned).name.Str();
}

void TripleThreatRunner() {
    BeginMatch();
    SinglesTitleCheck(3);
    const SinglesTitle title = TitleAtStake();
    if (title != kNoTitle) game.matchLabel = game.initials + " " + FullTitleName(title) + " TITLE MATCH!!!";
    // holder is set only when a title is at stake and not VACANT. The header puts him in the
    // middle, and position 3 takes the middle otherwise.
    const Text<20>* holder = title != kNoTitle && Holder(title) != "VACANT" ? &Holder(title) : nullptr;
    if (holder && P(1).name == *holder) {
        game.matchHeader = P(2).name + " VS " + P(1).name + " VS " + P(3).name;
    } else if (holder && P(2).name == *holder) {
        game.matchHeader = P(1).name + " VS " + P(2).name + " VS " + P(3).name;
    } else {
        game.matchHeader = P(1).name + " VS " + P(3).name + " VS " + P(2).name;
    }
    game.matchStyle = DecideMatchStyle();
    game.matchQuality = RateMatch();
    game.crowdLevel = UpdateCrowdLevel();
    AddQualityToCardScore();
    const std::string first = game.matchType == SINGLES_TRIANGLE ? TriangleElimination() : TripleThreatFinish();

    int winner = 0;
    for (int i = 1; i <= 3; ++i) {
        RosterEntry& row = Row(i);
        // Rows are matched by name, so a wrestler counts once per role his name matches; winner
        // keeps the first position whose name is the result.
        if (row.name == first) row.singlesLosses = static_cast<std::int16_t>(row.singlesLosses + 1);
        if (row.name == game.runnerUp) row.singlesLosses = static_cast<std::int16_t>(row.singlesLosses + 1);
        if (row.name == game.matchResult) {
            row.singlesWins = static_cast<std::int16_t>(row.singlesWins + 1);
            if (winner == 0) winner = i;
        }
    }
    // The winner gains 15 and the other two lose 5; if no row matched, winner stays 0 and all
    // three lose 5.
    for (int i = 1; i <= 3; ++i) Points(Row(i), i == winner ? 15 : -5);

    if (title != kNoTitle) {
        if (game.matchResult == Holder(title)) {
            AddCommentaryLine(game.matchResult + " MAKES A SUCCESSFUL DEFENCE!");
        } else {
            const char* opening = title == kSecondaryTitle ? "WE HAVE A NEW "
                                  : title == kTertiaryTitle ? "HE'S THE NEW "
                                                            : "WE HAVE A BRAND NEW ";
            AddCommentaryLine(opening + game.initials + " " + FullTitleName(title) + " CHAMPION!!!");
            // Falls back to position 1's row when no row matched the winner's name.
            CrownChampion(title, game.matchResult, Row(winner == 0 ? 1 : winner));
        }
    }
    ShowCurrentMatchScreen();
    RecordSlotKind(game.matchNumber, game.matchType == SINGLES_TRIANGLE ? "1ON1ON1" : "THREAT");
    RecordSlotResult(game.matchNumber, game.matchResult, game.runnerUp, first, 'Z');
    ++game.matchNumber;
}

void SixManRunner() {
    BeginMatch();
    game.matchHeader = Team(1) + " VS " + Team(4);
    game.matchStyle = DecideMatchStyle();
    // A returned 0 is recorded as a draw, and 'D' writes DRAW into extra; 1 gives the win to the
    // side of position 1, and any other value gives it to the side of position 4.
    const int side = RateDecideAndNarrate();
    RecordSlotKind(game.matchNumber, "3ON3");
    if (side == 0) {
        RecordSlotResult(game.matchNumber, Team(1), Team(4), "", 'D');
    } else {
        RecordSlotResult(game.matchNumber, Team(side == 1 ? 1 : 4), Team(side == 1 ? 4 : 1), "", 'Z');
    }
    // Unlike the other runners here, this one records the result before the screen is shown.
    ShowCurrentMatchScreen();
    ++game.matchNumber;
}

}  // namespace bn
