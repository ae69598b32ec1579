#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/timer.h"
#include "ui/bitmap.h"
#include "ui/element.h"
#include "ui/window.h"

// Screens as text: one line per element, in creation (= painting) order,
// indented by depth, with every attribute the element got when it was
// built. Comparing these dumps before and after a change to how screens
// are declared shows that the screens stayed the same.
namespace testing_support {

// A short, stable fingerprint of a picture's pixels (FNV-1a, 32 bits).
std::uint32_t pixelHash(const ui::Bitmap& b);

// The element and everything under it.
std::string dumpElement(const ui::Element& e, int depth = 0);

// The window itself (size, colour, shown) and its top-level elements; with
// `children` false only their own lines, without what they hold.
std::string dumpWindow(const ui::Window& w, bool children);

std::string dumpTimer(const runtime::Timer& t);

}  // namespace testing_support
