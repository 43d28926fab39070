#include "show/injury_replacement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "data/game_state.h"
#include "data/match_types.h"
#include "data/roster.h"
#include "kit/kit.h"
#include "match/participants.h"
#include "platform/platform.h"
#include "show/angle_frame.h"

namespace bn {

namespace {

MatchParticipant& P(int i) { return game.matchParticipants[static_cast<std::size_t>(i)]; }
std::string Name(int i) { return P(i).name.Str(); }
std::string Nick(int i) { return P(i).nickname.Str(); }
std::string Team(int i) { return P(i).teamName.Str(); }

// The position of the hurt wrestler in the match, 0 when he is not in it.
int HurtPosition() {
    // Checks positions 1 to 6 in order and returns the first whose name equals the hurt mark, so a
    // name booked twice yields the lower position.
    for (int i = 1; i <= 6; ++i) {
        if (P(i).name == game.hurtWrestler) return i;
    }
    return 0;
}

// The match's positions become the booked positions listed (by their old
// number, in their new order); the others are left empty.
void Rebook(int type, std::initializer_list<int> from) {
    // A copy is needed because the fill below wipes the numbers the loop still reads. Example:
    // hurt 3 in a tag match passes {4, 2, 1}, so new 1 is old 4, new 2 is old 2, new 3 is old 1,
    // and 4 to 6 become NOBODY.
    const std::array<std::int16_t, 7> booked = game.participants;
    game.participants.fill(NOBODY);
    game.participants[0] = booked[0];
    int to = 1;
    for (int k : from) game.participants[static_cast<std::size_t>(to++)] = booked[static_cast<std::size_t>(k)];
    game.matchType = static_cast<std::int16_t>(type);
    LoadParticipants(game.participants);
}

void ReplacingLine(SegmentBody& body) {
    BodyLine(body, "REPLACING " + game.hurtWrestler + " WILL BE A RANDOM WRESTLER....");
}

// The hurt wrestler (position 1 or 2) fights on at a disadvantage.
void BatteredFightsOn(SegmentBody& body, int hurt) {
    // Positions 1 and 2 face each other, so 3 - hurt is the other one: 1 gives 2, 2 gives 1.
    const int opponent = 3 - hurt;
    BodyLine(body, "...HANG ON! A BATTERED " + Nick(hurt) + " IS LIMPING DOWN THE AISLE!");
    BodyLine(body, hurt == 2 ? "THAT INJURY MUST HAVE AFFECTED HIS MIND!! HE'LL BE DESTROYED!!"
                             : "THAT INJURY MAY HAVE AFFECTED HIS MIND! HE'LL BE DESTROYED!!");
    BodyLine(body, "HE'S CHALLENGING " + Nick(opponent) + "! WE'VE GOT A MATCH...");
    BodyLine(body, "...ALTHOUGH IT COULD TURN INTO A SLAUGHTER!!!");
    // Only the loaded participant's rating drops by 4; this function does not touch the roster
    // row.
    P(hurt).singlesRating = static_cast<std::int16_t>(P(hurt).singlesRating - 4);
}

// A roster row that may stand in for the hurt wrestler against `opponent`.
bool Qualifies(const RosterEntry& row, const WrestlerRecord& record, const MatchParticipant& opponent) {
    for (const Text<20>* out : {&P(1).name, &P(2).name, &game.injuredName, &game.onLeaveName, &game.feudVillain,
                                &game.feudHero, &game.primaryChampion, &game.secondaryChampion,
                                &game.tertiaryChampion}) {
        if (row.name == *out) return false;
    }
    // A row outside the excluded names must still sit close to the opponent. Example: against
    // rating 7, a record of 5 with push 1 gives |6 - 7| = 1, which is within 2.
    return std::abs(record.drawingPower - opponent.drawingPower) <= 1 &&
           std::abs(record.singlesRating + row.push - opponent.singlesRating) <= 2 && row.status == opponent.status;
}

void SinglesAlteration(SegmentBody& body, int hurt) {
    ReplacingLine(body);
    const MatchParticipant opponent = P(3 - hurt);
    // The clamp keeps the scan inside rows 1..kRosterRows whatever rosterEnd holds; the end itself
    // is not scanned.
    const int end = std::clamp<int>(game.rosterEnd, 1, kRosterRows + 1);
    const bool upwards = Random(2) == 0;
    // The first qualifying row wins. With end 5, upwards reads rows 1, 2, 3, 4 and downwards reads
    // 4, 3, 2, 1.
    for (int n = 1; n < end; ++n) {
        const int r = upwards ? n : end - n;
        const RosterEntry& row = game.roster[static_cast<std::size_t>(r)];
        // Qualifies reads game.record, so the record must be read first; after the loop
        // game.record holds the last row read.
        ReadRecord(row.recordNumber);
        if (Qualifies(row, game.record, opponent)) {
            DrawMysteryOpponent(r, hurt);
            return;
        }
    }
    // No row qualified, so the hurt wrestler stays in the match, weakened.
    BatteredFightsOn(body, hurt);
}

void ThreeWayTagAlteration(SegmentBody& body, int k) {
    ReplacingLine(body);
    // There is no rebooking: the hurt wrestler, at any position 1 to 6, stays in with his team and
    // loses 4 tag rating.
    BodyLine(body, "...HANG ON! " + Name(k) + "'S MUSIC JUST STARTED!");
    BodyLine(body, Team(k) + " COME CHARGING DOWN TO RINGSIDE!");
    BodyLine(body, Nick(k) + " IS HEAVILY BANDAGED UP...");
    BodyLine(body, "...BUT THEY'RE GOING TO FIGHT ANYWAY!!!");
    P(k).tagRating = static_cast<std::int16_t>(P(k).tagRating - 4);
}

void TagAlteration(SegmentBody& body, int hurt) {
    if (Random(2) == 0) {
        BodyLine(body, "INSTEAD OF TWO ON TWO...");
        BodyLine(body, "....IT WILL NOW BE A TWO AGAINST ONE HANDICAP MATCH!");
        // The partner left alone, and the side he faces.
        static constexpr std::array<std::array<int, 2>, 5> kAlone = {{{0, 0}, {2, 3}, {1, 3}, {4, 1}, {3, 1}}};
        // Row 0 is padding so hurt 1..4 index directly. Positions 1-2 and 3-4 are the teams: hurt
        // 1 leaves partner 2 facing the team of position 3, and hurt 3 leaves 4 facing the team of
        // position 1.
        const std::array<int, 2>& a = kAlone[static_cast<std::size_t>(hurt)];
        BodyLine(body, Name(a[0]) + " WILL FACE " + Team(a[1]) + " ALONE!!");
        BodyLine(body, "LET THE CHALLENGE COMMENCE!!!!");
        switch (hurt) {
            // Each rebooking puts the lone partner at position 1 and the other team at 2 and 3.
            // Example: hurt 2 keeps old 1 alone, with old 3 and 4 as the pair.
            case 1: Rebook(HANDICAP_ONE_ON_TWO, {2, 3, 4}); break;
            case 2: Rebook(HANDICAP_ONE_ON_TWO, {1, 3, 4}); break;
            case 3: Rebook(HANDICAP_ONE_ON_TWO, {4, 2, 1}); break;
            default: Rebook(HANDICAP_ONE_ON_TWO, {3, 2, 1}); break;
        }
    } else {
        BodyLine(body, "INSTEAD OF " + Team(1) + " VS " + Team(3) + "....");
        BodyLine(body, "....THE MATCH WILL NOW BE A SINGLES ENCOUNTER.");
        // The two left to face each other.
        static constexpr std::array<std::array<int, 2>, 5> kPair = {{{0, 0}, {2, 3}, {1, 3}, {1, 4}, {2, 3}}};
        // Each pair takes one survivor from each team: hurt 1 gives 2 vs 3, hurt 2 gives 1 vs 3,
        // hurt 3 gives 1 vs 4, hurt 4 gives 2 vs 3.
        const std::array<int, 2>& p = kPair[static_cast<std::size_t>(hurt)];
        BodyLine(body, "TONIGHT," + Nick(p[0]) + " WILL FACE " + Nick(p[1]) + "!!");
        BodyLine(body, "LET THE BATTLE COMMENCE!!!!");
        Rebook(SINGLES, {p[0], p[1]});
    }
}

void SixManAlteration(SegmentBody& body, int hurt) {
    BodyLine(body, "INSTEAD OF THREE ON THREE...");
    BodyLine(body, "....IT WILL NOW BE A TWO AGAINST THREE HANDICAP MATCH!");
    BodyLine(body, "LET THE CHALLENGE BEGIN!!!!");
    // The short side always moves to positions 1 and 2, and the full trio to 3 to 5. Example: hurt
    // 4 gives old 5 and 6, then old 1, 2 and 3.
    switch (hurt) {
        case 1: Rebook(HANDICAP_TWO_ON_THREE, {2, 3, 4, 5, 6}); break;
        case 2: Rebook(HANDICAP_TWO_ON_THREE, {1, 3, 4, 5, 6}); break;
        case 3: Rebook(HANDICAP_TWO_ON_THREE, {1, 2, 4, 5, 6}); break;
        case 4: Rebook(HANDICAP_TWO_ON_THREE, {5, 6, 1, 2, 3}); break;
        case 5: Rebook(HANDICAP_TWO_ON_THREE, {4, 6, 1, 2, 3}); break;
        default: Rebook(HANDICAP_TWO_ON_THREE, {4, 5, 1, 2, 3}); break;
    }
}

void TriangleAlteration(SegmentBody& body, int hurt) {
    BodyLine(body, "INSTEAD OF " + Nick(1) + " VS " + Nick(2) + " VS " + Nick(3) + "....");
    BodyLine(body, "....THE MATCH WILL NOW BE A SINGLES MATCH.");
    // The two left over keep their old order: hurt 1 gives 2 vs 3, hurt 2 gives 1 vs 3, hurt 3
    // gives 1 vs 2.
    const int a = hurt == 1 ? 2 : 1;
    const int b = hurt == 3 ? 2 : 3;
    BodyLine(body, "TONIGHT," + Nick(a) + " WILL FACE " + Nick(b) + "!!");
    BodyLine(body, "LET'S GET IT ON!!!!");
    Rebook(SINGLES, {a, b});
}

}  // namespace

void AlterMatch() {
    // A result of 0 means the hurt wrestler is not in this match, and only the two opening lines
    // are shown.
    const int hurt = HurtPosition();
    ClearWithBanner();
    // Any commissioner side other than FACE gets the heel commentator.
    const Text<20>& speaker = game.commissionerSide == "FACE" ? game.faceCommentator : game.heelCommentator;
    SegmentHeading(game.commissioner + " IS IN THE RING" + " WITH " + speaker + "...");
    SegmentBody body = AnnouncementFrame(20);
    BodyLine(body, game.hurtWrestler + " HAS BEEN DEEMED UNFIT TO WRESTLE.....");
    BodyLine(body, "....SO TONIGHT'S MATCH MUST BE ALTERED.");
    if (hurt != 0) {
        switch (game.matchType) {
            case SINGLES:
            case SINGLES_STREETFIGHT:
            case RANDOM_GIMMICK:
                // A hurt position above what each type handles (2 for singles and tournament, 4
                // for tag, 3 for triangles) changes nothing past the opening lines.
                if (hurt <= 2) SinglesAlteration(body, hurt);
                break;
            case TOURNAMENT:
                if (hurt <= 2) {
                    ReplacingLine(body);
                    BatteredFightsOn(body, hurt);
                }
                break;
            case THREE_WAY_TAG: ThreeWayTagAlteration(body, hurt); break;
            case TAG_TEAM:
            case TAG_TEAM_STREETFIGHT:
            case VACANT_TAG_TITLES:
                if (hurt <= 4) TagAlteration(body, hurt);
                break;
            case SIX_MAN_TAG: SixManAlteration(body, hurt); break;
            case SINGLES_TRIANGLE:
            case TRIPLE_THREAT:
                if (hurt <= 3) TriangleAlteration(body, hurt);
                break;
            default: break;
        }
    }
    ClearDevice();
}

void DrawMysteryOpponent(int row, int hurt) {
    // This body is built with {230, 20} rather than continuing the caller's, so its lines are
    // placed by their own body.
    SegmentBody body{230, 20};
    // The position takes the roster row number; the reload turns it into the full participant
    // whose name is announced next.
    game.participants[static_cast<std::size_t>(hurt)] = static_cast<std::int16_t>(row);
    LoadParticipants(game.participants);
    BodyLine(body, "......TO BE DRAWN BY A FAN!!");
    // Position 1 is announced as facing Name(2), and position 2 as facing Nick(1).
    BodyLine(body, "THE MYSTERY OPPONENT FOR " + (hurt == 1 ? Name(2) : Nick(1)) + " IS...");
    BodyLine(body, "....." + Name(hurt) + "!!!");
    BodyLine(body, hurt == 1 ? "LET'S ROCK!!" : "LET'S DO IT!!");
}

}  // namespace bn
