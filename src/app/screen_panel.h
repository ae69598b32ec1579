#pragma once
#include "app/element_table.h"

namespace app {

// A screen of the game window: one of its panels, hidden until its turn,
// then shown, hidden and moved into place; its bounds are where it lies
// parked. The shell and every game declare their own, each with a stacking
// place unique over all screens.
constexpr ElementRow screenPanel(std::string_view name, ui::Rect bounds, ui::Color color) {
    return hidden(panel(name, bounds, color));
}

}  // namespace app
