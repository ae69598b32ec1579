#pragma once
#include <span>
#include <string_view>

#include "ui/element.h"
#include "ui/geometry.h"

namespace app {

// A key a screen offers as a button where the device has touch and perhaps
// no keyboard: pressing the button is pressing the key.
struct OnScreenKey {
    int key;                 // the virtual key code it presses
    std::string_view label;  // what the button shows
    ui::Point cell;          // its place in a pad of 3 × 3 buttons
};

// The keys a screen offers while it is shown.
struct OnScreenKeys {
    const ui::Element* screen = nullptr;
    std::span<const OnScreenKey> keys;
};

// Whether the element and all that hold it are shown.
inline bool shownOnScreen(const ui::Element& e) {
    for (const ui::Element* p = &e; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

}  // namespace app
