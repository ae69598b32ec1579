#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/desktop/fontconfig_fonts.h"
#include "platform/shared/ttf_fonts.h"

namespace PN_TEST_FILE {

int coverage(const ui::TextMask& m) { return std::accumulate(m.alpha.begin(), m.alpha.end(), 0); }

// The lowest row in which ink runs across most of the text's width.
int lowestFullRow(const ui::TextMask& m) {
    for (int y = m.height - 1; y >= 0; --y) {
        int inked = 0;
        for (int x = 0; x < m.width; ++x) inked += m.alpha[std::size_t(y * m.width + x)] > 127;
        if (inked * 10 >= m.width * 8) return y;
    }
    return -1;
}

// Each style is a font of its own: asking for the plain one after the bold
// or the underlined one gives the plain text again.
TEST(FontStyle, BoldAndUnderlineRenderAndAreKeptApart) {
    platform::TtfFonts fonts{platform::fontconfigFileFor};
    const ui::FontSpec plain{.family = "MS Sans Serif", .height = 16};
    ui::FontSpec bold = plain;
    bold.bold = true;
    ui::FontSpec underlined = bold;
    underlined.underline = true;

    const ui::TextMask first = fonts.render(plain, "123");
    const ui::TextMask heavy = fonts.render(bold, "123");
    const ui::TextMask lined = fonts.render(underlined, "123");
    const ui::TextMask again = fonts.render(plain, "123");
    ASSERT_GT(coverage(first), 0);

    EXPECT_GT(coverage(heavy), coverage(first) * 11 / 10);
    EXPECT_EQ(lowestFullRow(first), -1);
    EXPECT_EQ(lowestFullRow(heavy), -1);
    EXPECT_GT(lowestFullRow(lined), lined.height / 2);
    EXPECT_EQ(again.alpha, first.alpha);
    EXPECT_EQ(again.width, first.width);
}

}  // namespace PN_TEST_FILE
