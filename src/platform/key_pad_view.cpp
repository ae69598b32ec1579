/*
 * Builds the on-screen key pad as a window of coloured panels with centred labels, on a grid three
 * cells wide and high. Beside the panels it keeps a list of bounds and key numbers, which keyAt()
 * searches to turn a point into a key.
 */
#include "platform/key_pad_view.h"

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

// Gaps lie only between cells: were a cell 60 and a gap 4, a side would be 188.
ui::Point keyPadSize() { return {3 * keyPadCell + 2 * keyPadGap, 3 * keyPadCell + 2 * keyPadGap}; }

int KeyPadView::keyAt(ui::Point p) const {
    for (const Button& b : buttons)
        if (b.bounds.contains(p)) return b.key;
    // 0 stands for no key, as for a point in a gap or on an empty cell.
    return 0;
}

KeyPadView buildKeyPadView(std::span<const app::OnScreenKey> keys, ui::Fonts& fonts) {
    KeyPadView view;
    const ui::Point size = keyPadSize();
    view.window = std::make_unique<ui::Window>("KeyPad", size.x, size.y, ui::colors::black);
    ui::Window& w = *view.window;
    w.setFonts(&fonts);
    const ui::FontSpec font{.family = "MS Sans Serif", .height = keyPadCell * 3 / 5, .bold = true};
    for (const app::OnScreenKey& k : keys) {
        // With the same numbers, cell (2, 1) starts at 128, 64.
        const ui::Rect bounds{k.cell.x * (keyPadCell + keyPadGap), k.cell.y * (keyPadCell + keyPadGap), keyPadCell, keyPadCell};
        const std::string name = "Key" + std::to_string(k.key);
        auto& button = w.add<ui::Panel>(nullptr, name, bounds, k.key == shiftKey ? stopFace : face);
        button.raisedEdge = true;
        const ui::TextSize text = fonts.measure(font, k.label);
        // The label is placed within its button: a text 20 wide in a cell of 60 starts at 20.
        w.add<ui::Label>(&button, name + "Sign", ui::Rect{(keyPadCell - text.width) / 2, (keyPadCell - text.height) / 2, text.width, text.height},
                         std::string(k.label), font, k.key == shiftKey ? ui::colors::white : sign);
        // These are the panel's own bounds, so presses are matched to what is drawn.
        view.buttons.push_back({bounds, k.key});
    }
    w.setVisible(true);
    return view;
}

}  // namespace platform
