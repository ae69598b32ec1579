#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/bitmap.h"
#include "ui/geometry.h"

namespace platform {

// How many screen pixels one of the game's pixels takes, in quarter steps:
// 4 quarters is 1×, 6 is 1.5×. Whole scales show each pixel as a square
// block; the others are drawn sharp as well (see scaleArea).
class Scale {
public:
    constexpr Scale() = default;
    static constexpr Scale whole(int n) { return Scale(4 * n); }
    static constexpr Scale ofQuarters(int q) { return Scale(q); }

    constexpr int quarters() const { return q_; }
    constexpr bool isWhole() const { return q_ % 4 == 0; }
    // The whole scale at or above this one.
    constexpr int nextWhole() const { return (q_ + 3) / 4; }
    // The whole scale nearest to this one (a half rounds up), at least 1.
    constexpr int nearestWhole() const { return q_ < 6 ? 1 : (q_ + 2) / 4; }
    // How many screen pixels `v` of the game's pixels cover, rounded up.
    constexpr int toScreen(int v) const { return (v * q_ + 3) / 4; }
    // The game's pixel that a screen pixel shows, rounding towards minus
    // infinity so that a pointer left of or above a window stays outside it.
    constexpr int toWindow(int screen) const {
        const int n = 4 * screen;
        return n >= 0 ? n / q_ : -((-n + q_ - 1) / q_);
    }
    // How many of the game's pixels it takes to cover `screen` screen pixels.
    constexpr int coveringWindow(int screen) const { return (4 * screen + q_ - 1) / q_; }
    // "1", "1.25", "1.5" …
    std::string text() const;

    friend constexpr bool operator==(Scale, Scale) = default;

private:
    constexpr explicit Scale(int q) : q_(q) {}
    int q_ = 4;
};

// The scale for a window of `window` pixels on a screen of `screen` pixels:
// the largest whole scale that leaves a margin (at most 90 % of the screen's
// width and of its height), never less than 1. Where that leaves the window
// lower than 70 % of the screen's height (1× on a 1366 × 768 laptop), the
// largest scale in quarter steps that keeps the margin.
Scale fittingScale(ui::Point screen, ui::Point window);

// A scale asked for by --scale or PUMMELNEST_SCALE: 1 to 8 in quarter steps
// ("2", "1.5", "1,75"); nothing when the text is no such scale.
std::optional<Scale> parseScale(std::string_view text);

// The screen pixels that change when `area` of a window changes, shown at
// `scale` in a window of `screenSize` screen pixels. Between whole scales a
// screen pixel mixes the game's pixels it lies across, so the area grows by
// one screen pixel on each side.
ui::Rect screenArea(ui::Rect area, Scale scale, ui::Point screenSize);

// The screen pixels of `dest` (screen coordinates of the window), rows of
// dest.width pixels. Whole scales make each pixel a square block. Between them the picture
// is made as if enlarged to the next whole scale and then smoothly shrunk
// (bilinear): every pixel of the game becomes a block of even size, sharp
// inside, with soft edges of at most one screen pixel.
void scaleArea(const ui::Bitmap& src, ui::Rect dest, Scale scale, std::vector<ui::Pixel>& out);

// Where a screen pixel of a row (or column) takes its colour from: two of
// the game's pixels and the weight (of 256) of the second.
struct ScaleTap {
    int first, second, weight;
};

// The screen pixels `from` … `from + count - 1` of a picture `size` pixels
// long drawn at num / den screen pixels per pixel (any scale, also below 1).
// A screen pixel's centre is found in the picture enlarged to the next whole
// scale, and mixes the two enlarged pixels it lies between.
std::vector<ScaleTap> scaleTaps(int from, int count, std::int64_t num, std::int64_t den, int size);

// `a` mixed with `w`/256 of `b`.
inline ui::Pixel mixPixels(ui::Pixel a, ui::Pixel b, int w) {
    if (a == b || w == 0) return a;
    const std::uint32_t v = 256 - std::uint32_t(w), u = std::uint32_t(w);
    const std::uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * u) >> 8) & 0xFF00FFu;
    const std::uint32_t g = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * u) >> 8) & 0x00FF00u;
    return rb | g;
}

}  // namespace platform
