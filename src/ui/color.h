#pragma once
#include <cstdint>

namespace ui {

// A colour as the game's layout writes it: red in the low byte, blue in the
// high byte (16760767 is red 191, green 191, blue 255).
using Color = std::uint32_t;

// A pixel of a Bitmap: 0x00RRGGBB, the layout the SDL window surface uses.
using Pixel = std::uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return Color(r & 255) | Color(g & 255) << 8 | Color(b & 255) << 16;
}
constexpr int redOf(Color c) { return int(c & 255); }
constexpr int greenOf(Color c) { return int(c >> 8 & 255); }
constexpr int blueOf(Color c) { return int(c >> 16 & 255); }

constexpr Pixel toPixel(Color c) {
    return Pixel(redOf(c)) << 16 | Pixel(greenOf(c)) << 8 | Pixel(blueOf(c));
}
constexpr Color toColor(Pixel p) { return rgb(int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)); }
constexpr Pixel pixelRgb(int r, int g, int b) { return toPixel(rgb(r, g, b)); }

namespace colors {
constexpr Color black = 0;
constexpr Color white = 16777215;
constexpr Color red = 255;
constexpr Color yellow = 65535;
constexpr Color blue = 16711680;
constexpr Color green = 32768;
constexpr Color fuchsia = 16711935;
constexpr Color buttonFace = rgb(212, 208, 200);
}  // namespace colors

}  // namespace ui
