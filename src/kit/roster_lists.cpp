// The three-column lists of the roster file's records and of the pool rows,
// which PickFromPoolList reads.
#include <string_view>

#include "data/game_state.h"
#include "data/roster.h"
#include "kit/kit.h"

namespace bn {

namespace {

constexpr int kListedRecords = 69;  // records or rows 0..68: three columns of 23

// Line k of the three-column list: its frame and, when given, its name.
void DrawListLine(int k, const std::string_view* name) {
    const int column = k / 23;
    const int y = 50 + 15 * (k % 23);
    SetColour(kLightRed);
    Rectangle(30 + 190 * column, y - 5, 200 + 190 * column, y + 10);
    if (name != nullptr) DrawSmallText(35 + 190 * column, y, kLightBlue, kBlue, *name);
}

}  // namespace

void ListRosterFile() {
    ClearWithBanner();
    SetTextJustify(HJustify::Left, VJustify::Top);
    for (int k = 0; k < kListedRecords; ++k) {
        ReadRecord(k);
        const std::string_view name = game.record.name.View();
        DrawListLine(k, &name);
    }
}

void ListPool() {
    ClearWithBanner();
    SetTextJustify(HJustify::Left, VJustify::Top);
    for (int k = 0; k < kListedRecords; ++k) {
        const std::string_view name = game.pool[static_cast<std::size_t>(k)].name.View();
        DrawListLine(k, k <= game.poolLast ? &name : nullptr);
    }
}

}  // namespace bn
