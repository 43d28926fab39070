/*
 * Scales every value between the lesser of 0 and the least value and the greater of 0 and the
 * greatest, because high and low both start at 0, so the zero line always falls inside the frame.
 * Each column gets an equal share of the inner width, and its bar runs from the zero row to the
 * value's row.
 */
#include "panel/chart.h"

#include <algorithm>

#include "kit/kit.h"
#include "panel/canvas.h"

namespace bn::panel {

void Chart(std::span<const Column> columns, int slots, int x1, int y1, int x2, int y2, int plain, int marked) {
    Frame(x1, y1, x2, y2, kDarkGrey);
    const int left = x1 + 2, right = x2 - 2, top = y1 + 2, bottom = y2 - 2;
    std::int64_t high = 0, low = 0;
    for (const Column& c : columns) {
        high = std::max(high, c.value);
        low = std::min(low, c.value);
    }
    // At least 1, so a chart of all zeros divides by 1 instead of 0.
    const std::int64_t span = std::max<std::int64_t>(1, high - low);
    const int height = bottom - top;
    // The zero line's row, and a value's row, from the least value at the
    // bottom to the greatest at the top.
    const auto row = [&](std::int64_t v) {
        return bottom - static_cast<int>(static_cast<double>(v - low) * height / static_cast<double>(span));
    };
    const int zero = row(0);
    // A bar is width - 1 pixels wide (x to x + width - 2), leaving a one-pixel gap before the
    // next.
    const int width = std::max(1, (right - left + 1) / std::max(1, slots));
    const int count = std::min<int>(static_cast<int>(columns.size()), std::max(1, slots));
    for (int i = 0; i < count; ++i) {
        const Column& c = columns[static_cast<std::size_t>(i)];
        // A zero bar would only cover the zero line, so it is skipped.
        if (c.value == 0) continue;
        const int x = left + i * width;
        // The min and max put a negative value's bar below the zero line and a positive one above
        // it.
        Bar(x, std::min(zero, row(c.value)), x + std::max(0, width - 2), std::max(zero, row(c.value)),
            c.marked ? marked : plain);
    }
    // The zero line goes last so it lies over the ends of the bars.
    HorizontalLine(left, right, zero, kLightGrey);
}

}  // namespace bn::panel
