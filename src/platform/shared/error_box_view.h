#pragma once
#include <climits>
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

// `maxWidth`: the widest the box may be (the screen's width); a longer text
// is broken into lines between words to fit.
ErrorBoxView buildErrorBoxView(const std::string& text, ui::Fonts& fonts, int maxWidth = INT_MAX);

}  // namespace platform
