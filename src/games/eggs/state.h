#pragma once
#include "app/context.h"
#include "ui/shape.h"

// Where the egg hunt keeps its state: one count of its own, and the markers'
// red frames.
namespace games::eggs {

// Eggs found over all visits. A value of the game itself, not of any
// element: 0 when the program starts, never reset while it runs, not saved.
struct Finds {
    int eggsFound = 0;
};
inline int& eggCounter(app::Context& ctx) { return ctx.values<Finds>().eggsFound; }

// A shown frame marks its marker as found; only the outline comes and goes.
inline bool frameShown(const ui::Shape& marker) { return !marker.style().penClear; }
inline void showFrame(ui::Shape& marker) { marker.setPenClear(false); }
inline void hideFrame(ui::Shape& marker) { marker.setPenClear(true); }

}  // namespace games::eggs
