#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "ui/bitmap.h"
#include "ui/geometry.h"

namespace platform {

// The largest whole scale at which a window of `window` pixels still leaves a
// margin on a screen of `screen` pixels (at most 90 % of its width and of its
// height); never less than 1.
int fittingScale(ui::Point screen, ui::Point window);

// A scale asked for by PUMMELNEST_SCALE ("1" … "8"); nothing when the text is
// empty or no such scale.
std::optional<int> parseScale(std::string_view text);

// The window pixel that a screen pixel shows, rounding towards minus infinity
// so that a pointer left of or above the window stays outside it.
inline int toWindow(int value, int scale) { return value >= 0 ? value / scale : -((-value + scale - 1) / scale); }
// How many window pixels it takes to cover `value` screen pixels.
inline int coveringWindow(int value, int scale) { return (value + scale - 1) / scale; }

// The area of the bitmap, every pixel made a `scale` × `scale` block:
// rows of area.width * scale pixels, area.height * scale of them.
void scaleUp(const ui::Bitmap& src, ui::Rect area, int scale, std::vector<ui::Pixel>& out);

}  // namespace platform
