#pragma once
#include "ui/element.h"
#include "ui/geometry.h"
#include "ui/window.h"

namespace ui {

// The least side of what a finger can hit surely, in the screen's points
// (CSS px in the browser): about 9 mm.
constexpr double leastTouchPoints = 48;

// The least side of a touch target in the game's pixels where one game
// pixel covers `pointsPerPixel` of the screen's points.
int touchReach(double pointsPerPixel);

// True when the element and all its parents react to the mouse.
bool reactsToMouse(const Element& e);
// An element that takes clicks or drags: a handler of the mouse, and it
// reacts to the mouse.
bool takesPointer(const Element& e);

// Where a touch still reaches the element: its own rectangle in window
// coordinates, grown about its centre to at least `leastSize` on each side.
Rect touchArea(const Element& e, int leastSize);

// The element a touch at `p` goes to, where every target smaller than
// `leastSize` on a side is reached within its touch area. A touch on a
// target's own rectangle goes to it; in the area of a small target it goes
// to that target rather than to whatever lies beneath it, and where such
// areas overlap, to the target nearest to the point. A target counts only
// where nothing covers its centre, so that what covers it (a dialog over
// the game) also keeps touches away from it. Elsewhere, and with
// `leastSize` 0 (the mouse), it is the element under the point (Window::hit).
Element* touchTarget(const Window& w, Point p, int leastSize);

}  // namespace ui
