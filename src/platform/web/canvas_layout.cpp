#include "platform/web/canvas_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/shared/key_pad_view.h"
#include "platform/shared/scale.h"

namespace platform {

namespace {

// The game centred in the area at the largest scale that fits, whole or not.
void placeGame(CanvasLayout& layout, const ui::Rect& area, ui::Point game) {
    layout.gameScale = std::max(0.01, std::min(double(area.width) / game.x, double(area.height) / game.y));
    layout.splashScale = std::max(1, int(std::floor(layout.gameScale + 1e-9)));
    // never a pixel more than the area: the scale fits one side exactly
    const int w = std::clamp(int(std::floor(game.x * layout.gameScale + 1e-6)), 1, std::max(1, area.width));
    const int h = std::clamp(int(std::floor(game.y * layout.gameScale + 1e-6)), 1, std::max(1, area.height));
    layout.game = {area.left + (area.width - w) / 2, area.top + (area.height - h) / 2, w, h};
}

ui::Rect centredIn(const ui::Rect& area, ui::Point size) {
    return {area.left + (area.width - size.x) / 2, area.top + (area.height - size.y) / 2, size.x, size.y};
}

}  // namespace

ui::Point CanvasLayout::splashSize() const {
    const Scale scale = Scale::whole(splashScale);
    return {scale.coveringWindow(canvas.x), scale.coveringWindow(canvas.y)};
}

ui::Rect CanvasLayout::centred(ui::Point size) const {
    const int w = std::max(1, int(std::lround(size.x * gameScale)));
    const int h = std::max(1, int(std::lround(size.y * gameScale)));
    return {(canvas.x - w) / 2, (canvas.y - h) / 2, w, h};
}

CanvasLayout layoutCanvas(ui::Point canvas, ui::Point game, ui::Point padSize, double padScale) {
    CanvasLayout layout;
    const ui::Point pad{int(std::lround(padSize.x * padScale)), int(std::lround(padSize.y * padScale))};
    const int margin = int(std::lround(padMargin * padScale));
    layout.canvas = {std::max(1, canvas.x), std::max(1, canvas.y)};
    const ui::Rect whole{0, 0, layout.canvas.x, layout.canvas.y};
    placeGame(layout, whole, game);
    if (pad.x <= 0 || pad.y <= 0) return layout;

    // beside the game window as it stands, where there is room
    const ui::Point room{pad.x + 2 * margin, pad.y + 2 * margin};
    const ui::Rect& g = layout.game;
    const std::array<ui::Rect, 4> strips{ui::Rect{g.right(), 0, whole.width - g.right(), whole.height},
                                         ui::Rect{0, g.bottom(), whole.width, whole.height - g.bottom()},
                                         ui::Rect{0, 0, g.left, whole.height}, ui::Rect{0, 0, whole.width, g.top}};
    for (const ui::Rect& strip : strips)
        if (strip.width >= room.x && strip.height >= room.y) {
            layout.pad = centredIn(strip, pad);
            return layout;
        }

    // otherwise the game window makes room, beside it or below it, whichever
    // leaves the game larger
    CanvasLayout beside = layout, below = layout;
    placeGame(beside, {0, 0, std::max(1, whole.width - room.x), whole.height}, game);
    beside.pad = centredIn({whole.width - room.x, 0, room.x, whole.height}, pad);
    placeGame(below, {0, 0, whole.width, std::max(1, whole.height - room.y)}, game);
    below.pad = centredIn({0, whole.height - room.y, whole.width, room.y}, pad);
    return beside.gameScale >= below.gameScale ? beside : below;
}

ui::Point toWindowPixel(ui::Point p, const ui::Rect& place, ui::Point size) {
    // the canvas pixel's middle; floor, so that a point left of or above the
    // window stays outside it
    const auto along = [](int offset, int placed, int own) {
        return int(std::floor((offset + 0.5) * own / placed));
    };
    return {along(p.x - place.left, place.width, size.x), along(p.y - place.top, place.height, size.y)};
}

}  // namespace platform
