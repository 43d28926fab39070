/*
 * Loads the match participants and keeps the per-match bookkeeping: style, rating, card score,
 * crowd level, time and per-slot results. LoadParticipants reads each record into game.record and
 * copies it with skills clamped and the roster push added. It then calls NameSides, which rewrites
 * teamName by pair and trio rules chosen by matchType. RateMatch reads game.matchStyle, and
 * UpdateCrowdLevel reads game.matchQuality, so each needs the earlier result stored first. The
 * slot recorders accept slots 0 to 5 and ignore any other.
 */
#include "match/participants.h"

#include <algorithm>

#include "data/match_types.h"
#include "data/roster.h"
#include "platform/platform.h"

namespace bn {

namespace {

std::int16_t Clamp(int v, int lo, int hi) { return static_cast<std::int16_t>(std::clamp(v, lo, hi)); }

// An "X" in a record field becomes "NONE", the value the naming rules and commentary test for.
std::string_view NoneForX(std::string_view text) { return text == "X" ? std::string_view("NONE") : text; }

MatchParticipant& P(int i) { return game.matchParticipants[static_cast<std::size_t>(i)]; }

// Stable rule: pairs 1-2 and 3-4 take a shared stable name also when the two
// carry different team names; other pairs only when the first has no team.
void StableRule(int x, int y, bool firstVariant) {
    MatchParticipant& a = P(x);
    MatchParticipant& b = P(y);
    if (a.stableName != b.stableName || a.stableName == "NONE") return;
    // With firstVariant, differing team names or a missing first team name let the stable name
    // replace both; without it, only a missing first team name does. Example: both in stable S
    // with teams T and U gives S for pairs 1-2 and 3-4, but pair 5-6 keeps T and U for PairRule to
    // replace.
    const bool applies = firstVariant ? (a.teamName != b.teamName || a.teamName == "NONE") : a.teamName == "NONE";
    if (!applies) return;
    a.teamName = a.stableName;
    b.teamName = b.stableName;
}

// A side keeps a real team name only when both share it and their stable.
void PairRule(int x, int y) {
    MatchParticipant& a = P(x);
    MatchParticipant& b = P(y);
    // Any missing or mismatched team name, or differing stables, gives both members the pair's
    // nicknames joined with " & "; a stable name copied by StableRule passes, because both then
    // carry it.
    if (a.teamName == "NONE" || b.teamName == "NONE" || a.teamName != b.teamName || a.stableName != b.stableName) {
        const std::string joined = a.nickname + " & " + b.nickname;
        a.teamName = joined;
        b.teamName = joined;
    }
}

void TrioRule(int x, int y, int z) {
    // Starts from the first wrestler's nickname plus "'S TEAM". A stable all three share, other
    // than NONE, replaces it, and a team name all three share replaces that in turn; the result
    // goes to all three.
    std::string name = P(x).nickname + "'S TEAM";
    if (P(x).stableName == P(y).stableName && P(y).stableName == P(z).stableName && P(x).stableName != "NONE") {
        name = P(x).stableName.Str();
    }
    if (P(x).teamName == P(y).teamName && P(y).teamName == P(z).teamName && P(x).teamName != "NONE") {
        name = P(x).teamName.Str();
    }
    P(x).teamName = name;
    P(y).teamName = name;
    P(z).teamName = name;
}

}  // namespace

int ParticipantCount(int matchType) {
    switch (matchType) {
        case SINGLES: case SINGLES_STREETFIGHT: case TOURNAMENT: case RANDOM_GIMMICK: return 2;
        case SINGLES_TRIANGLE: case TRIPLE_THREAT: case HANDICAP_ONE_ON_TWO: return 3;
        case TAG_TEAM: case TAG_TEAM_STREETFIGHT: case VACANT_TAG_TITLES: return 4;
        case HANDICAP_TWO_ON_THREE: return 5;
        case SIX_MAN_TAG: case BATTLE_ROYAL: case THREE_WAY_TAG: return 6;
        // Unlisted types have no participants; RateMatch guards the division by zero this would
        // cause.
        default: return 0;
    }
}

RosterEntry& RowOf(int word) {
    if (word >= 1 && word <= kRosterRows) return game.roster[static_cast<std::size_t>(word)];
    // Words outside 1..kRosterRows get a static blank entry, reset on every such call, so changes
    // written through it are lost at the next one.
    static RosterEntry blank;
    blank = RosterEntry{};
    return blank;
}

void LoadParticipants(const std::array<std::int16_t, 7>& rows) {
    int record = 0;
    for (int i = 1; i <= 6; ++i) {
        const int word = rows[static_cast<std::size_t>(i)];
        // Position 1 is always read. A later NOBODY position reads the last used record number
        // again, then loses its name, keeps its earlier disposition and status, and gets no push.
        const bool used = i == 1 || word != NOBODY;
        if (used) record = RowOf(word).recordNumber;
        ReadRecord(record);
        const WrestlerRecord& r = game.record;
        MatchParticipant& p = P(i);
        p.name = r.name;
        p.nickname = r.nickname;
        // Skills and style index the commentary tables: a damaged record is
        // brought into range here, which changes nothing for a sound one.
        p.brawling = Clamp(r.brawling, 0, 10);
        p.technical = Clamp(r.technical, 0, 10);
        p.speed = Clamp(r.speed, 0, 10);
        p.style = Clamp(r.style, 1, 10);
        p.drawingPower = r.drawingPower;
        p.singlesRating = r.singlesRating;
        p.tagRating = r.tagRating;
        p.teamName = NoneForX(r.teamName);
        p.stableName = NoneForX(r.stableName);
        p.managerName = NoneForX(r.managerName);
        p.managerCategory = r.managerCategory;
        p.managerInterferes = r.managerInterferes;
        p.weapon = NoneForX(r.weapon);
        p.primaryFinisher = r.primaryFinisher;
        p.primaryFinisherTopRope = r.primaryFinisherTopRope;
        p.primaryFinisherSubmission = r.primaryFinisherSubmission;
        p.secondaryFinisher = r.secondaryFinisher;
        p.secondaryFinisherSubmission = r.secondaryFinisherSubmission;
        p.tagFinisher = r.tagFinisher;
        p.tagFinisherSubmission = r.tagFinisherSubmission;
        p.tapsOut = r.tapsOut;
        p.takesBumps = r.takesBumps;
        p.speaks = r.speaks;
        if (!used) p.name = "";
        int push = 0;
        if (used) {
            const RosterEntry& row = RowOf(word);
            p.disposition = row.disposition;
            p.status = Clamp(row.status, 0, 2);
            push = row.push;
        }
        // The push is added after the record is read and the sum held to 0..10: a rating of 9 with
        // push 3 becomes 10, and a rating of 2 with push -4 becomes 0.
        p.drawingPower = Clamp(p.drawingPower + push, 0, 10);
        p.singlesRating = Clamp(p.singlesRating + push, 0, 10);
        p.tagRating = Clamp(p.tagRating + push, 0, 10);
    }
    NameSides();
}

void NameSides() {
    switch (game.matchType) {
        case HANDICAP_ONE_ON_TWO:
            StableRule(2, 3, false);
            PairRule(2, 3);
            break;
        case HANDICAP_TWO_ON_THREE:
            StableRule(1, 2, false);
            PairRule(1, 2);
            TrioRule(3, 4, 5);
            break;
        case SIX_MAN_TAG:
            TrioRule(1, 2, 3);
            TrioRule(4, 5, 6);
            break;
        // Every unlisted type, two-man types included, uses the pair rules: the wider stable rule
        // on 1-2 and 3-4, and the narrower one on 5-6.
        default:
            StableRule(1, 2, true);
            PairRule(1, 2);
            StableRule(3, 4, true);
            PairRule(3, 4);
            StableRule(5, 6, false);
            PairRule(5, 6);
            break;
    }
}

std::string DecideMatchStyle() {
    const int n = ParticipantCount(game.matchType);
    int b = 0, t = 0, s = 0;
    for (int i = 1; i <= n; ++i) {
        b += P(i).brawling;
        t += P(i).technical;
        s += P(i).speed;
    }
    b += Random(2);
    t += Random(2);
    s += Random(2);
    std::string style = "BRAWL";
    if (b < s) style = "SPEED";
    // TECHNICAL must beat both others and overrides SPEED, while equal brawl and speed stay BRAWL.
    // Example: brawl 12, technical 15 and speed 14 give SPEED, then TECHNICAL.
    if (s < t && b < t) style = "TECHNICAL";
    return style;
}

std::string RateMatch() {
    const int n = ParticipantCount(game.matchType);
    int r = 0;
    // A style not listed below adds nothing to the rating.
    const std::string_view style = game.matchStyle.View();
    for (int i = 1; i <= n; ++i) {
        if (style == "BRAWL" || style == "STREETFIGHT") r += P(i).brawling;
        else if (style == "TECHNICAL") r += P(i).technical;
        else if (style == "SPEED") r += P(i).speed;
    }
    if (game.cheatCode == "DORIS KEMBLE") {
        r += 3;
    } else if (Random(2) == 0) {
        r -= Random(3);
    } else {
        r += Random(3);
    }
    // A type with no participants rates as if it had one, so nothing divides by zero.
    game.matchRating = static_cast<std::int16_t>(r / std::max(n, 1));
    // Integer division: technical 7, 8, 6 and 9 plus a random 2 give 32 / 4 = 8, which is
    // FANTASTIC.
    const int m = game.matchRating;
    if (m >= 9) return "MATCH OF THE YEAR CANDIDATE";
    if (m == 8) return "FANTASTIC";
    if (m == 7) return "QUITE GOOD";
    if (m >= 5) return "MEDIOCRE";
    if (m >= 3) return "POOR";
    return "EXTREMELY POOR";
}

int QualityPoints(std::string_view q) {
    if (q == "MATCH OF THE YEAR CANDIDATE") return 15;
    if (q == "FANTASTIC") return 8;
    if (q == "QUITE GOOD") return 5;
    if (q == "MEDIOCRE") return 1;
    if (q == "POOR") return -10;
    if (q == "EXTREMELY POOR") return -30;
    return 0;
}

int QualityCrowdChange(std::string_view q) {
    if (q == "MATCH OF THE YEAR CANDIDATE") return 100;
    if (q == "FANTASTIC") return 40;
    if (q == "QUITE GOOD") return 20;
    if (q == "MEDIOCRE") return -55;
    if (q == "POOR") return -80;
    if (q == "EXTREMELY POOR") return -100;
    return 0;
}

void AddQualityToCardScore() {
    // The sum is held to the 16-bit range rather than wrapping.
    game.cardScore = Clamp(game.cardScore + QualityPoints(game.matchQuality), INT16_MIN, INT16_MAX);
}

std::int16_t UpdateCrowdLevel() {
    int level = QualityCrowdChange(game.matchQuality);
    const int t = game.matchType;
    const bool tagLike = t == TAG_TEAM || t == TAG_TEAM_STREETFIGHT || t == VACANT_TAG_TITLES;
    // Non-tag types count positions 1 and 2, and tag types one wrestler from each side, 1 and 3; a
    // battle royal passes both tests, so position 1 counts twice.
    if (!tagLike) level += P(1).drawingPower + P(2).drawingPower;
    if (tagLike || t == BATTLE_ROYAL) level += P(1).drawingPower + P(3).drawingPower;
    level += game.crowdLevel;
    // The 0..420 range matches the crowd bar's width. Example: FANTASTIC adds 40, and drawing
    // powers 7 and 8 on a current level of 200 give 255.
    return Clamp(level, 0, 420);
}

std::string MakeMatchTime() {
    Randomize();
    static constexpr int kPpv[6] = {10, 12, 10, 15, 8, 15};
    static constexpr int kTv[6] = {5, 5, 5, 8, 8, 10};
    // Match numbers past 5 use the last base; match 3 with eventKind 1 starts from 15 minutes
    // before the two random terms.
    const int slot = std::clamp<int>(game.matchNumber, 0, 5);
    const int base = game.eventKind == 1 ? kPpv[slot] : kTv[slot];
    int minutes = base + Random(7) - Random(7);
    // A negative total becomes 5 minutes, anything from 30 up becomes 29, and a battle royal
    // always shows 29.
    if (minutes < 0) minutes = 5;
    const int seconds = Random(60);
    if (game.matchType == BATTLE_ROYAL) minutes = 29;
    if (minutes >= 30) minutes = 29;
    // Pads to two digits, so 7 minutes and 4 seconds become 07:04.
    auto two = [](int v) { return Joined(v < 10 ? "0" : "", std::to_string(v)); };
    return two(minutes) + ":" + two(seconds);
}

namespace {
SlotResult* Slot(int slot) {
    // Slots outside 0..5 yield null, so each recorder below does nothing for them.
    if (slot < 0 || slot > 5) return nullptr;
    return &game.slotResults[static_cast<std::size_t>(slot)];
}
}  // namespace

void RecordSlotKind(int slot, std::string_view kind) {
    if (SlotResult* s = Slot(slot)) s->kind = kind;
}

void RecordSlotResult(int slot, std::string_view winner, std::string_view loser, std::string_view extra,
                      char letter) {
    SlotResult* s = Slot(slot);
    if (!s) return;
    s->winner = winner;
    s->loser = loser;
    // An empty extra keeps the stored one. Then 'D' overwrites extra with DRAW, the finish letters
    // set finishCode, and any other letter, such as 'Z', leaves finishCode as it was.
    if (!extra.empty()) s->extra = extra;
    switch (letter) {
        case 'D': s->extra = "DRAW"; break;
        case 'Q': s->finishCode = "DQ"; break;
        case 'C': s->finishCode = "CO"; break;
        case 'F': s->finishCode = "FI"; break;
        case '1': s->finishCode = "S1"; break;
        case '2': s->finishCode = "S2"; break;
        default: break;
    }
}

void RecordSlotTitleChange(int slot, std::string_view code) {
    if (SlotResult* s = Slot(slot)) s->titleCode = code;
}

void RecordSlotFinish(int slot, int how) {
    SlotResult* s = Slot(slot);
    if (!s) return;
    // Only 1 and 2 set a code; any other value leaves finishCode unchanged.
    if (how == 1) s->finishCode = "DQ";
    if (how == 2) s->finishCode = "CO";
}

void RecordSlotGimmick(int slot, int gimmick) {
    SlotResult* s = Slot(slot);
    if (!s) return;
    s->finishCode = "GIMMICK";
    switch (gimmick) {
        case 1: s->extra = "LADDE"; break;
        case 2: s->extra = "BLOOD"; break;
        case 3: s->extra = "STRET"; break;
        case 4:
            // Gimmick 4 depends on basedOn. With neither value, and for unlisted gimmicks, extra
            // stays as it was.
            if (game.basedOn == "WWF") s->extra = "HELLI";
            if (game.basedOn == "ECW") s->extra = "STAIR";
            break;
        default: break;
    }
}

}  // namespace bn
