/*
 * Fits the game window into a canvas and maps canvas points back to window pixels. The scale is
 * settled first, since centring reads it to size the window.
 */
#include "platform/canvas_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/scale.h"

namespace platform {

ui::Point CanvasLayout::splashSize() const {
    return {coveringWindow(canvas.x, splashScale), coveringWindow(canvas.y, splashScale)};
}

ui::Rect CanvasLayout::centred(ui::Point size) const {
    const int w = std::max(1, int(std::lround(size.x * gameScale)));
    const int h = std::max(1, int(std::lround(size.y * gameScale)));
    return {(canvas.x - w) / 2, (canvas.y - h) / 2, w, h};
}

CanvasLayout layoutCanvas(ui::Point canvas, ui::Point game) {
    CanvasLayout layout;
    layout.canvas = {std::max(1, canvas.x), std::max(1, canvas.y)};
    // Integer division, the tighter side deciding: 1920 by 1080 for an 800 by 600 game gives
    // min(2, 1) = 1. A canvas too small on either side gives 0 and takes a fractional scale.
    const int whole = std::min(layout.canvas.x / game.x, layout.canvas.y / game.y);
    if (whole >= 1) {
        layout.splashScale = whole;
        layout.gameScale = whole;
    } else {
        layout.gameScale = std::min(double(layout.canvas.x) / game.x, double(layout.canvas.y) / game.y);
    }
    layout.game = layout.centred(game);
    return layout;
}

ui::Point toWindowPixel(ui::Point p, const ui::Rect& place, ui::Point size) {
    // floor, so that a point left of or above the window stays outside it
    const auto along = [](int offset, int placed, int own) {
        // With 50 own pixels placed across 100, offset -1 gives -0.5 and so -1; a plain cast would
        // give 0.
        return int(std::floor(double(offset) * own / placed));
    };
    return {along(p.x - place.left, place.width, size.x), along(p.y - place.top, place.height, size.y)};
}

}  // namespace platform
