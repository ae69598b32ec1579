#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/desktop/fontconfig_fonts.h"
#include "platform/shared/error_box_view.h"
#include "platform/shared/ttf_fonts.h"
#include "ui/label.h"

namespace PN_TEST_FILE {

// The box's text labels from the top down.
std::vector<const ui::Label*> textLines(const ui::Window& w) {
    std::vector<const ui::Label*> lines;
    for (const auto& e : w.elements())
        if (e->name().starts_with("Text")) lines.push_back(static_cast<const ui::Label*>(e.get()));
    return lines;
}

// A box is never wider than it may be: a longer text is broken between
// words into lines, all of them inside the box and above its OK button,
// with nothing of the text lost; a word too long for a line stands alone.
TEST(ErrorBoxView, ALongTextIsBrokenIntoLinesThatFitTheWidth) {
    platform::TtfFonts fonts{platform::fontconfigFileFor};
    const std::string tooSmall =
        "Bildschirm zu klein: 600 × 400 Bildpunkte, nötig sind 631 × 424. Das Spiel geht weiter";
    const std::string longWord = "Datei " + std::string(80, 'x') + ".bmp kann nicht geöffnet werden";
    struct Case {
        const char* what;
        const std::string& text;
        int maxWidth;
        std::size_t lines;  // 0: more than one
        bool fits;
    };
    const Case cases[] = {
        {"any width", tooSmall, INT_MAX, 1, true},
        {"a screen of 600", tooSmall, 568, 0, true},
        {"a narrow screen", tooSmall, 300, 0, true},
        {"a word longer than a line", longWord, 400, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::ErrorBoxView box = platform::buildErrorBoxView(c.text, fonts, c.maxWidth);
        const ui::Window& w = *box.window;
        const auto lines = textLines(w);
        if (c.lines) {
            EXPECT_EQ(lines.size(), c.lines);
        } else {
            EXPECT_GT(lines.size(), 1u);
        }
        if (c.fits) {
            EXPECT_LE(w.width(), c.maxWidth);
        }
        std::string joined;
        int below = 0;
        for (const ui::Label* line : lines) {
            joined += (joined.empty() ? "" : " ") + line->text();
            EXPECT_GE(line->top(), below) << line->text();
            EXPECT_GE(fonts.measure(line->font(), line->text()).width, 1);
            EXPECT_LE(line->left() + fonts.measure(line->font(), line->text()).width, w.width() - 24) << line->text();
            below = line->top() + line->height();
        }
        EXPECT_EQ(joined, c.text);
        EXPECT_LE(below, box.okButton.top);
        EXPECT_LE(box.okButton.left + box.okButton.width, w.width());
        EXPECT_LE(box.okButton.top + box.okButton.height, w.height());
    }
}

}  // namespace PN_TEST_FILE
