// The line tables of the segments built on the angle frame. Each table lives
// in its own file beside the segment that picks from it.
#pragma once

#include <array>
#include <vector>

namespace bn {

// The gimmick announcement: three lines for each gimmick the commissioner
// can announce. `spoken` marks the lines drawn between double quotes.
struct GimmickAnnouncement {
    const char* lines[3];
    bool spoken[3];
};
// [0] ladder, [1] first blood, [2] stretcher, [3] the cage of a promotion
// based on "WWF", [4] the cage of one based on "ECW".
extern const std::array<GimmickAnnouncement, 5> kGimmickAnnouncements;

}  // namespace bn

namespace bn {

using LineList = std::vector<const char*>;

// The champion's celebration after the main event. Markers: {C} champion's
// nickname, {CN} his name, {CF} his finisher; {R} challenger's nickname, {RN}
// his name, {RF} his finisher; {M} the commissioner; {I} the initials; {S} the
// primary title's short name.
struct CelebrationLines {
    LineList challengerAttacks;     // 1, 2: before the exchange
    LineList championWinsExchange;  // 1, 2: the challenger weaker
    LineList challengerWinsExchange; // 1, 2: otherwise
    LineList beltThief;             // 3
    LineList chaseUpTheAisle;       // 4
    LineList commissionerPresents;  // 5, face commissioner
    LineList commissionerSetUp;     // 5, heel commissioner
    LineList championStripped;      // 6, heel commissioner
    LineList ovation;               // 6, face commissioner
    LineList beltShots;             // 7, face commissioner
    LineList championArrested;      // 7, heel commissioner
};
extern const CelebrationLines kCelebrationLines;

// The heel team's attack after a tag match. Markers: {A} the winners' team,
// {B} the beaten team, {1}..{4} the nicknames of those positions.
struct TagAttackLines {
    LineList beatingGoesOn;         // 1, 2: before the outcome
    LineList heelsStayOnTop;        // 1, 2: the beaten team weaker
    LineList facesFightBack;        // 1, 2: otherwise
    LineList tableSpot;             // 3
    LineList handcuffs;             // 4: marks position 3
    LineList trashCans;             // 5
    LineList spikePowerbomb;        // 6: marks position 4
    LineList weaponsBrought;        // 7: before the outcome
    LineList weaponsHeelsWin;       // 7: the beaten team weaker
    LineList weaponsBrawl;          // 7: otherwise
};
extern const TagAttackLines kTagAttackLines;

}  // namespace bn

namespace bn {

// The acts that can open "WRESTLEMANIA". The introduction closes the welcome
// speech (it ends with the closing double quote); the key names the act in
// the welcome and the confrontation.
enum class ActGroup { Band, FemaleSinger, MaleSinger };
struct OpeningActRow {
    const char* introduction;
    const char* key;
    const char* performance;
    ActGroup group;
};
// Rows 1..10 of the table at [0]..[9]; row 1 is the four-piece rock band.
extern const std::array<OpeningActRow, 10> kOpeningActs;
// The closing line of each group: [Band], [FemaleSinger], [MaleSinger].
extern const std::array<const char*, 3> kActClosingLines;
// The four members of row 1's band laying out the heel commissioner, in
// turn; the last counts the pin.
extern const std::array<const char*, 4> kBandMemberLines;

}  // namespace bn
