#pragma once
#include "ui/element.h"

namespace ui {

// Dragging an element with the mouse. A press on an element captures the
// mouse for it (the event loop does that), so the moves and the release of
// a drag reach the element wherever the pointer goes, also outside its
// parent or the window. The element follows the pointer so that the point
// where it was grabbed (in its own coordinates) stays under the pointer;
// a move without the left button held does nothing.
inline void dragBy(Element& e, const MouseEvent& m, Point grab) {
    if (!m.leftHeld) return;
    e.moveTo(e.left() + m.x - grab.x, e.top() + m.y - grab.y);
}

}  // namespace ui
