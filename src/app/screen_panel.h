#pragma once
#include "ui/color.h"
#include "ui/geometry.h"

namespace app {

// A screen of the game window: one of its panels, shown, hidden and moved
// into place. The shell and every game declare their own.
struct ScreenPanel {
    const char* name;
    ui::Rect bounds;  // design bounds: where a hidden panel lies parked
    ui::Color color;
    bool raisedEdge;
    bool shownAtStart;
    // The screen's place among all screens: a higher place is created later
    // and lies above. Unique over the shell's and the games' screens.
    int stacking;
};

}  // namespace app
