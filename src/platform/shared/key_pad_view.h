#pragma once
#include <memory>
#include <span>
#include <vector>

#include "app/on_screen_keys.h"
#include "ui/fonts.h"
#include "ui/window.h"

namespace platform {

// A screen's on-screen keys as a pad of large buttons, painted like any
// window of the game: each button `cell` pixels square, a finger's width
// apart.
struct KeyPadView {
    struct Button {
        ui::Rect bounds;  // in the pad's pixels
        int key;
    };
    std::unique_ptr<ui::Window> window;
    std::vector<Button> buttons;

    // The key of the button at a point of the pad, or 0.
    int keyAt(ui::Point p) const;
};

// At least 9 mm on a ten-inch tablet (1280 × 800 page pixels), with a
// quarter of a button between buttons for a small finger.
constexpr int keyPadCell = 64;
// Space kept between the pad and the game window and the screen's edges.
constexpr int padMargin = 12;

ui::Point keyPadSize(int cell = keyPadCell);
KeyPadView buildKeyPadView(std::span<const app::OnScreenKey> keys, ui::Fonts& fonts, int cell = keyPadCell);

}  // namespace platform
