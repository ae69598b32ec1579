#pragma once
#include <memory>
#include <string>

#include "ui/fonts.h"
#include "ui/window.h"

namespace platform {

// The error box as a small window of our own painting: a red error sign,
// the text and an OK button. It doesn't block the loop, so timers go on.
struct ErrorBoxView {
    std::unique_ptr<ui::Window> window;
    ui::Rect okButton;
};

ErrorBoxView buildErrorBoxView(const std::string& text, ui::Fonts& fonts);

}  // namespace platform
