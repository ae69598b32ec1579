/*
 * Builds a pad of large keys on a grid of three by three cells and finds the key at a point. The
 * rectangles used for painting are also stored in the view, so what can be hit is what is seen.
 */
#include "platform/shared/key_pad_view.h"

#include <string>

#include "ui/label.h"
#include "ui/panel.h"

namespace platform {

namespace {

constexpr ui::Color face = ui::rgb(255, 210, 31);
constexpr ui::Color stopFace = ui::rgb(232, 86, 27);
constexpr ui::Color sign = ui::rgb(46, 125, 50);
constexpr int shiftKey = 16;

}  // namespace

// Three cells and the two gaps between them: a cell of 64 has gaps of 16, so the side is 192 + 32
// = 224.
ui::Point keyPadSize(int cell) {
    const int side = 3 * cell + 2 * (cell / 4);
    return {side, side};
}

int KeyPadView::keyAt(ui::Point p) const {
    for (const Button& b : buttons)
        if (b.bounds.contains(p)) return b.key;
    // Gaps between buttons and unused cells give 0, so no button may have 0 as its key.
    return 0;
}

KeyPadView buildKeyPadView(std::span<const app::OnScreenKey> keys, ui::Fonts& fonts, int cell) {
    KeyPadView view;
    const ui::Point size = keyPadSize(cell);
    const int gap = cell / 4;
    view.window = std::make_unique<ui::Window>("KeyPad", size.x, size.y, ui::colors::black);
    ui::Window& w = *view.window;
    w.setFonts(&fonts);
    const ui::FontSpec font{.family = "MS Sans Serif", .height = cell * 3 / 5, .bold = true};
    for (const app::OnScreenKey& k : keys) {
        // k.cell is a column and a row, not pixels. Column 2 starts at 2 × 80 = 160 and ends at
        // 224, the pad's edge, so both must stay within 0 … 2 to fit the window.
        const ui::Rect bounds{k.cell.x * (cell + gap), k.cell.y * (cell + gap), cell, cell};
        const std::string name = "Key" + std::to_string(k.key);
        auto& button = w.add<ui::Panel>(nullptr, name, bounds, k.key == shiftKey ? stopFace : face);
        button.raisedEdge = true;
        const ui::TextSize text = fonts.measure(font, k.label);
        w.add<ui::Label>(&button, name + "Sign", ui::Rect{(cell - text.width) / 2, (cell - text.height) / 2, text.width, text.height},
                         std::string(k.label), font, k.key == shiftKey ? ui::colors::white : sign);
        view.buttons.push_back({bounds, k.key});
    }
    w.setVisible(true);
    return view;
}

}  // namespace platform
