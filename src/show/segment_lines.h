// The line tables of the segments built on the angle frame. Each table lives
// in its own file beside the segment that picks from it.
#pragma once

#include <array>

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
