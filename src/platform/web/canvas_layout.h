#pragma once
#include "ui/geometry.h"

namespace platform {

// Where the game's windows go when they share one canvas (the browser's
// page): the splash fills the canvas, the game window is centred over it at
// the largest scale that fits, whole or not (between whole scales, and below
// 1, it is smoothed); the error box is centred at the game's scale over
// both. A pad of on-screen keys, where one is shown, goes beside the game
// window, and the game window makes room for it where it must. The canvas
// counts device pixels: a page on a high-density screen has more of them
// than CSS pixels.
struct CanvasLayout {
    ui::Point canvas;
    // Canvas pixels per splash pixel: the whole part of the game's scale, at least 1.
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


// `padSize`: the pad's own pixels (none: no pad), drawn at `padScale` canvas
// pixels per pad pixel (the page's device pixels per CSS pixel).
CanvasLayout layoutCanvas(ui::Point canvas, ui::Point game, ui::Point padSize = {}, double padScale = 1);

// The pixel of a window placed at `place` (`size` pixels of its own) that the
// canvas point shows; outside the window the point lies outside its size.
ui::Point toWindowPixel(ui::Point canvasPoint, const ui::Rect& place, ui::Point size);

}  // namespace platform
