/*
 * Works out how many screen pixels each window pixel takes, reads such a scale from text, and
 * enlarges bitmap pixels into blocks of that size.
 */
#include "platform/scale.h"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {
constexpr int largestScale = 8;
}  // namespace

// Tests the next scale before taking it: a 640 × 480 window on a 1920 × 1080 screen reaches 2,
// since 9600 ≤ 9720, but not 3, which needs 14400.
int fittingScale(ui::Point screen, ui::Point window) {
    int scale = 1;
    // whole numbers only: 10 × size ≤ 9 × screen is "at most 90 %"
    while (scale < largestScale && 10 * window.x * (scale + 1) <= 9 * screen.x && 10 * window.y * (scale + 1) <= 9 * screen.y)
        ++scale;
    return scale;
}

std::optional<int> parseScale(std::string_view text) {
    int value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "2x" and " 2" give nothing.
    if (text.empty() || err != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > largestScale) return std::nullopt;
    return value;
}

void scaleUp(const ui::Bitmap& src, ui::Rect area, int scale, std::vector<ui::Pixel>& out) {
    const std::size_t rowLength = std::size_t(area.width) * std::size_t(scale);
    out.resize(rowLength * std::size_t(area.height) * std::size_t(scale));
    ui::Pixel* to = out.data();
    for (int y = area.top; y < area.bottom(); ++y) {
        const ui::Pixel* from = src.row(y) + area.left;
        ui::Pixel* first = to;
        for (int x = 0; x < area.width; ++x, to += scale) std::fill_n(to, scale, from[x]);
        // The widened row is built once, then copied scale - 1 times; at scale 1 nothing is
        // copied.
        for (int copy = 1; copy < scale; ++copy, to += rowLength) std::copy_n(first, rowLength, to);
    }
}

}  // namespace platform
