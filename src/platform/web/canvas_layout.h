#pragma once
#include "ui/geometry.h"

namespace platform {

// Where the game's windows go when they share one canvas (the browser's
// page): the splash fills the canvas, the game window is centred over it at
// the largest whole scale that fits, or smaller than its own size and
// smoothed where not even that fits; the error box is centred at the game's
// scale over both. A pad of on-screen keys, where one is shown, goes beside
// the game window, and the game window makes room for it where it must.
struct CanvasLayout {
    ui::Point canvas;
    // Canvas pixels per splash pixel: the game's whole scale, 1 where the game is shrunk.
    int splashScale = 1;
    // Canvas pixels per game pixel; below 1 only where the canvas is smaller than the game.
    double gameScale = 1;
    ui::Rect game;  // the game window's place on the canvas
    ui::Rect pad;   // the pad's place; empty without one

    // The splash window's size in its own pixels: enough to cover the canvas.
    ui::Point splashSize() const;
    // The place on the canvas of a window of `size` centred at the game's scale.
    ui::Rect centred(ui::Point size) const;
};


CanvasLayout layoutCanvas(ui::Point canvas, ui::Point game, ui::Point pad = {});

// The pixel of a window placed at `place` (`size` pixels of its own) that the
// canvas point shows; outside the window the point lies outside its size.
ui::Point toWindowPixel(ui::Point canvasPoint, const ui::Rect& place, ui::Point size);

}  // namespace platform
