/*
 * Works out how large the game is shown and enlarges its pixels to that size. A Scale comes from
 * fittingScale, which measures the window against the screen, or from parseScale, which reads a
 * text. screenArea then turns a changed part of the window into screen pixels, in the same
 * coordinates that scaleArea takes as `dest`. scaleArea copies blocks at whole scales and
 * otherwise mixes the pixels that scaleTaps picks. All of it is integer arithmetic and keeps no
 * state between calls.
 */
#include "platform/shared/scale.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace platform {

namespace {

constexpr int largestScale = 8;

// At most 90 % of the screen's width and height: 10 × size × q/4 ≤ 9 × screen.
bool leavesMargin(ui::Point screen, ui::Point window, int quarters) {
    // Both sides are multiplied by 4, hence 36 for 9, so that no division rounds a window that is
    // just too large into fitting.
    return 10 * window.x * quarters <= 36 * screen.x && 10 * window.y * quarters <= 36 * screen.y;
}

}  // namespace

std::vector<ScaleTap> scaleTaps(int from, int count, std::int64_t num, std::int64_t den, int size) {
    // The scale rounded up: 6 / 4 gives 2, and below 1× it stays 1, where plain bilinear mixing is
    // left.
    const std::int64_t whole = std::max<std::int64_t>(1, (num + den - 1) / den);
    const std::int64_t last = std::int64_t(size) * whole - 1;
    std::vector<ScaleTap> out(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // the centre (d + ½) in enlarged pixels is (d + ½) · whole · den / num;
        // less ½ for the enlarged pixels' own centres, all times 2 num
        const std::int64_t n = (2 * std::int64_t(from + i) + 1) * den * whole - num, d = 2 * num;
        // At 1.5× (num 6, den 4) d is 12 and n is 2, 18, 34 for the first three screen pixels.
        // They lie at enlarged pixels 0, 1 and 2 with weights 43, 128 and 213, which gives game
        // pixel 0 alone, an even mix of 0 and 1, then 1 alone. A negative n lies before the
        // picture and takes its first pixel unmixed.
        const std::int64_t at = std::max<std::int64_t>(0, n >= 0 ? n / d : -1);
        const int weight = n < 0 ? 0 : int(((n - at * d) * 256 + d / 2) / d);
        // Dividing by `whole` leads from enlarged pixels back to the game's. Past the end both
        // taps stop at the last pixel, so the caller never reads beyond the row.
        out[std::size_t(i)] = {int(std::min(at, last) / whole), int(std::min(at + 1, last) / whole), std::min(weight, 256)};
    }
    return out;
}

std::string Scale::text() const {
    static constexpr const char* fractions[] = {"", ".25", ".5", ".75"};
    return std::to_string(q_ / 4) + fractions[q_ % 4];
}

// 1× is taken without a test, so a window too large for the screen still gets 1×. A 640 × 480
// window on 1366 × 768 fails at 2×, and at 1× its 480 rows are under 70 % of 768; 5 quarters keep
// the margin and 6 do not, so it gets 1.25×.
Scale fittingScale(ui::Point screen, ui::Point window) {
    int whole = 1;
    while (whole < largestScale && leavesMargin(screen, window, 4 * (whole + 1))) ++whole;
    // 70 % of the screen's height or more: whole pixels stay
    if (10 * window.y * whole >= 7 * screen.y) return Scale::whole(whole);
    int quarters = 4 * whole;
    while (quarters < 4 * largestScale && leavesMargin(screen, window, quarters + 1)) ++quarters;
    return Scale::ofQuarters(quarters);
}

std::optional<Scale> parseScale(std::string_view text) {
    const std::size_t point = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    int value = 0;
    const auto [end, err] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
    // from_chars stops at the first character that is no digit, so `end` must be the end of the
    // text or "2x" would pass as 2. An empty whole part (".5") is refused too.
    if (whole.empty() || err != std::errc() || end != whole.data() + whole.size()) return std::nullopt;
    if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
    int quarter = 0;
    if (!fraction.empty()) {
        // "5", "50", "25", "75", "0", "00": the digits are hundredths once padded
        if (fraction.size() > 2 || !std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        // A single digit counts as tenths: "5" becomes 50 and so 2 quarters, while "3" becomes 30
        // and is refused as no multiple of 25.
        const int hundredths = (fraction[0] - '0') * 10 + (fraction.size() == 2 ? fraction[1] - '0' : 0);
        if (hundredths % 25 != 0) return std::nullopt;
        quarter = hundredths / 25;
    }
    const int quarters = 4 * value + quarter;
    if (quarters < 4 || quarters > 4 * largestScale) return std::nullopt;
    return Scale::ofQuarters(quarters);
}

ui::Rect screenArea(ui::Rect area, Scale scale, ui::Point screenSize) {
    const ui::Rect whole{0, 0, screenSize.x, screenSize.y};
    if (area.empty()) return {};
    if (scale.isWhole()) {
        const int n = scale.nextWhole();
        return ui::intersect({area.left * n, area.top * n, area.width * n, area.height * n}, whole);
    }
    const int q = scale.quarters();
    // The left and top edges round down and the right and bottom ones up before the extra pixel is
    // added. At 1.5× columns 10 to 12 cover 15 to 19.5 on the screen, and the result runs from 14
    // up to, not including, 21.
    const int left = area.left * q / 4 - 1, top = area.top * q / 4 - 1;
    const int right = (area.right() * q + 3) / 4 + 1, bottom = (area.bottom() * q + 3) / 4 + 1;
    return ui::intersect({left, top, right - left, bottom - top}, whole);
}

void scaleArea(const ui::Bitmap& src, ui::Rect dest, Scale scale, std::vector<ui::Pixel>& out) {
    out.resize(std::size_t(std::max(dest.width, 0)) * std::size_t(std::max(dest.height, 0)));
    if (dest.empty()) return;
    ui::Pixel* to = out.data();
    if (scale.isWhole()) {
        // each game pixel is a run of n screen pixels; rows of one game row are copies
        const int n = scale.nextWhole();
        const std::size_t width = std::size_t(dest.width);
        for (int y = dest.top; y < dest.bottom(); ++y, to += width) {
            // The first row is always built from the picture, even in the middle of a block, as
            // `out` has no row above it to copy.
            if (y > dest.top && y / n == (y - 1) / n) {
                std::copy_n(to - width, width, to);
                continue;
            }
            const ui::Pixel* row = src.row(std::min(y / n, src.height() - 1));
            ui::Pixel* at = to;
            int column = dest.left / n;
            // With n = 3 and dest.left = 4 the first run is 2 pixels of column 1, and full runs of
            // 3 follow from column 2 on.
            int run = n - dest.left % n;  // the first block may be cut
            for (int left = dest.width; left > 0; left -= run, run = n, ++column) {
                const ui::Pixel p = row[std::min(column, src.width() - 1)];
                for (int i = std::min(run, left); i > 0; --i) *at++ = p;
            }
        }
        return;
    }
    // The columns' taps are the same for every row, so they are worked out once. Each screen pixel
    // is mixed across within two rows of the game, then between those two results.
    const std::vector<ScaleTap> columns = scaleTaps(dest.left, dest.width, scale.quarters(), 4, src.width());
    const std::vector<ScaleTap> rows = scaleTaps(dest.top, dest.height, scale.quarters(), 4, src.height());
    for (const ScaleTap& r : rows) {
        const ui::Pixel* upper = src.row(r.first);
        const ui::Pixel* lower = src.row(r.second);
        for (const ScaleTap& c : columns)
            *to++ = mixPixels(mixPixels(upper[c.first], upper[c.second], c.weight),
                              mixPixels(lower[c.first], lower[c.second], c.weight), r.weight);
    }
}

}  // namespace platform
