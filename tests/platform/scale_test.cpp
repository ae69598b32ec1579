#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scale.h"

using platform::fittingScale;

TEST(Scale, LargestWholeScaleThatLeavesAMargin) {
    const ui::Point game{631, 424};
    struct Case {
        ui::Point screen;
        int scale;
    };
    for (const Case& c : {Case{{800, 600}, 1}, Case{{1024, 768}, 1}, Case{{1920, 1080}, 2}, Case{{2560, 1440}, 3},
                          Case{{3840, 2160}, 4}, Case{{640, 480}, 1}, Case{{320, 200}, 1}, Case{{1262 * 10 / 9 + 1, 2000}, 2},
                          Case{{1262 * 10 / 9, 2000}, 1}, Case{{7680, 4320}, 8}, Case{{30000, 30000}, 8}})
        EXPECT_EQ(fittingScale(c.screen, game), c.scale) << c.screen.x << "x" << c.screen.y;
}

TEST(Scale, OnlyOneToEightIsAScale) {
    EXPECT_EQ(platform::parseScale("1"), 1);
    EXPECT_EQ(platform::parseScale("3"), 3);
    EXPECT_EQ(platform::parseScale("8"), 8);
    for (std::string_view bad : {"", "0", "9", "-2", "2x", " 2", "two", "2.5"}) EXPECT_EQ(platform::parseScale(bad), std::nullopt) << bad;
}

TEST(Scale, ScreenPixelsMapBackToTheWindowPixelTheyShow) {
    EXPECT_EQ(platform::toWindow(0, 3), 0);
    EXPECT_EQ(platform::toWindow(2, 3), 0);
    EXPECT_EQ(platform::toWindow(3, 3), 1);
    EXPECT_EQ(platform::toWindow(1892, 3), 630);
    EXPECT_EQ(platform::toWindow(-1, 3), -1);
    EXPECT_EQ(platform::toWindow(-3, 3), -1);
    EXPECT_EQ(platform::toWindow(-4, 3), -2);
    EXPECT_EQ(platform::coveringWindow(2560, 3), 854);
    EXPECT_EQ(platform::coveringWindow(1440, 3), 480);
}

TEST(Scale, EveryPixelOfTheAreaBecomesABlock) {
    ui::Bitmap src(3, 2);
    src.set(0, 0, 1);
    src.set(1, 0, 2);
    src.set(2, 0, 3);
    src.set(0, 1, 4);
    src.set(1, 1, 5);
    src.set(2, 1, 6);
    std::vector<ui::Pixel> out;
    platform::scaleUp(src, {1, 0, 2, 2}, 2, out);
    EXPECT_EQ(out, (std::vector<ui::Pixel>{2, 2, 3, 3, 2, 2, 3, 3, 5, 5, 6, 6, 5, 5, 6, 6}));
    platform::scaleUp(src, {0, 1, 1, 1}, 3, out);
    EXPECT_EQ(out, std::vector<ui::Pixel>(9, 4));
}
