#include "platform/shared/error_box_view.h"

#include <algorithm>

#include "ui/label.h"
#include "ui/panel.h"
#include "ui/shape.h"

namespace platform {

ErrorBoxView buildErrorBoxView(const std::string& text, ui::Fonts& fonts) {
    const ui::FontSpec font{"MS Sans Serif", 13, false};
    const ui::TextSize size = fonts.measure(font, text);
    const ui::TextSize okSize = fonts.measure(font, "OK");
    const int width = std::max(240, 72 + size.width + 24);
    const int height = 112;
    ErrorBoxView view;
    view.window = std::make_unique<ui::Window>("ErrorBox", width, height, ui::rgb(240, 240, 240));
    ui::Window& w = *view.window;
    w.setFonts(&fonts);
    w.add<ui::Shape>(nullptr, "Sign", ui::Rect{20, 18, 32, 32},
                     ui::Shape::Style{ui::ShapeType::Circle, ui::rgb(220, 40, 40), false, ui::rgb(150, 20, 20), 1, false});
    w.add<ui::Label>(nullptr, "Cross", ui::Rect{29, 18, 16, 32}, "×", ui::FontSpec{"MS Sans Serif", 24, false}, ui::colors::white);
    w.add<ui::Label>(nullptr, "Text", ui::Rect{72, 26, size.width, size.height}, text, font, ui::colors::black);
    view.okButton = {width - 96, height - 40, 80, 26};
    auto& button = w.add<ui::Panel>(nullptr, "OK", view.okButton, ui::rgb(225, 225, 225));
    button.raisedEdge = true;
    w.add<ui::Label>(&button, "OKText", ui::Rect{(80 - okSize.width) / 2, (26 - okSize.height) / 2, okSize.width, okSize.height}, "OK", font,
                     ui::colors::black);
    w.setVisible(true);
    return view;
}

}  // namespace platform
