// A small bar chart on the panel: one bar a value, from a zero line.
#pragma once

#include <cstdint>
#include <span>

namespace bn::panel {

struct Column {
    std::int64_t value = 0;
    bool marked = false;  // drawn in the marked colour (a pay-per-view)
};

// Bars for up to `slots` values, left to right, inside the frame
// (x1, y1)-(x2, y2): above the zero line for values above 0, below it for
// values below; the line sits where 0 falls between the least and the
// greatest value (at the bottom when none is below 0). Marked bars in
// `marked`, the others in `plain`.
void Chart(std::span<const Column> columns, int slots, int x1, int y1, int x2, int y2, int plain, int marked);

}  // namespace bn::panel
