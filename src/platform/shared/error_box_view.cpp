/*
 * Lays out the error box as an ordinary ui window, sized to its text. The text is measured first
 * and broken into lines only if it is too wide; the box's width and height follow from the lines,
 * and the OK button is placed from the bottom-right corner. The caller gets the window, already
 * visible, together with the button's rectangle for testing clicks.
 */
#include "platform/shared/error_box_view.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "ui/label.h"
#include "ui/panel.h"
#include "ui/shape.h"

namespace platform {

namespace {

// The text in lines no wider than `width`, broken between words; a word
// wider than that stands on a line of its own.
std::vector<std::string> wrap(const std::string& text, int width, ui::Fonts& fonts, const ui::FontSpec& font) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t from = 0;
    // from may equal the size: a text that ends in a space then gives one last empty word, and an
    // empty text gives a single empty line. After the last word from is size + 1, which ends the
    // loop.
    while (from <= text.size()) {
        std::size_t end = text.find(' ', from);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(from, end - from);
        const std::string longer = line.empty() ? word : line + ' ' + word;
        // A word is never refused on an empty line, so one that is too wide still gets placed.
        if (!line.empty() && fonts.measure(font, longer).width > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        from = end + 1;
    }
    lines.push_back(line);
    return lines;
}

}  // namespace

ErrorBoxView buildErrorBoxView(const std::string& text, ui::Fonts& fonts, int maxWidth) {
    const ui::FontSpec font{"MS Sans Serif", 13, false};
    // the sign on the left, a margin on the right
    const int textLeft = 72, textRoom = maxWidth == INT_MAX ? INT_MAX : maxWidth - textLeft - 24;
    // With maxWidth 800 the text has 800 - 72 - 24 = 704 pixels. Without a limit textRoom is
    // INT_MAX and the text stays on one line.
    const std::vector<std::string> lines = fonts.measure(font, text).width > textRoom ? wrap(text, textRoom, fonts, font) : std::vector{text};
    int textWidth = 0, lineHeight = 0;
    for (const std::string& line : lines) {
        const ui::TextSize size = fonts.measure(font, line);
        textWidth = std::max(textWidth, size.width);
        lineHeight = std::max(lineHeight, size.height);
    }
    const ui::TextSize okSize = fonts.measure(font, "OK");
    // Lines of 704 pixels bring the box back to exactly 800; texts up to 144 pixels wide get the
    // minimum of 240.
    const int width = std::max(240, textLeft + textWidth + 24);
    // 112 is enough for one line and each further line adds its height: three lines of 16 make
    // 144.
    const int height = 112 + lineHeight * (int(lines.size()) - 1);
    ErrorBoxView view;
    view.window = std::make_unique<ui::Window>("ErrorBox", width, height, ui::rgb(240, 240, 240));
    ui::Window& w = *view.window;
    w.setFonts(&fonts);
    w.add<ui::Shape>(nullptr, "Sign", ui::Rect{20, 18, 32, 32},
                     ui::Shape::Style{ui::ShapeType::Circle, ui::rgb(220, 40, 40), false, ui::rgb(150, 20, 20), 1, false});
    w.add<ui::Label>(nullptr, "Cross", ui::Rect{29, 18, 16, 32}, "×", ui::FontSpec{"MS Sans Serif", 24, false}, ui::colors::white);
    for (std::size_t i = 0; i < lines.size(); ++i)
        w.add<ui::Label>(nullptr, i == 0 ? "Text" : "Text" + std::to_string(i + 1), ui::Rect{textLeft, 26 + lineHeight * int(i), textWidth, lineHeight},
                         lines[i], font, ui::colors::black);
    // In a box of 240 × 112 the button starts at (144, 72), which leaves 16 pixels on its right
    // and 14 below.
    view.okButton = {width - 96, height - 40, 80, 26};
    auto& button = w.add<ui::Panel>(nullptr, "OK", view.okButton, ui::rgb(225, 225, 225));
    button.raisedEdge = true;
    // The label is a child of the button, so its position counts from the button's corner: an "OK"
    // 20 pixels wide starts at 30.
    w.add<ui::Label>(&button, "OKText", ui::Rect{(80 - okSize.width) / 2, (26 - okSize.height) / 2, okSize.width, okSize.height}, "OK", font,
                     ui::colors::black);
    w.setVisible(true);
    return view;
}

}  // namespace platform
