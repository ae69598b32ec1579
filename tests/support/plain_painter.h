#pragma once
#include "ui/canvas.h"
#include "ui/window.h"

namespace testing_support {

// The window painted the plain way, as a reference for the painter's
// shortcuts: its colour first, then every shown element whole, in order,
// each under its children and under the ones after it.
inline void paintPlainly(const std::vector<std::unique_ptr<ui::Element>>& list, const ui::Canvas& parent) {
    for (const auto& e : list) {
        if (!e->visible()) continue;
        ui::Canvas canvas = parent.child(e->bounds());
        e->paint(canvas);
        paintPlainly(e->children(), canvas);
    }
}

inline ui::Bitmap paintedPlainly(const ui::Window& w) {
    ui::Bitmap out(w.width(), w.height());
    ui::Canvas canvas(out, {0, 0}, {0, 0, w.width(), w.height()}, w.fonts());
    canvas.fillRect({0, 0, w.width(), w.height()}, w.color());
    paintPlainly(w.elements(), canvas);
    return out;
}

}  // namespace testing_support
