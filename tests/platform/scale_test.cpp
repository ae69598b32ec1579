#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "platform/shared/scale.h"

using platform::fittingScale;
using platform::Scale;

namespace PN_TEST_FILE {

// Whole scales where they fill 70 % of the screen's height or more; quarter
// steps where a whole step would leave the game small, within the same margin.
TEST(Scale, LargestScaleThatLeavesAMargin) {
    const ui::Point game{631, 424};
    struct Case {
        ui::Point screen;
        std::string scale;
    };
    for (const Case& c : {Case{{800, 600}, "1"}, Case{{1024, 768}, "1.25"}, Case{{1366, 768}, "1.5"}, Case{{1440, 900}, "1.75"},
                          Case{{1600, 900}, "1.75"}, Case{{1280, 1024}, "1.75"}, Case{{1280, 800}, "1.5"}, Case{{1920, 1080}, "2"},
                          Case{{1920, 1200}, "2"}, Case{{2560, 1440}, "3"}, Case{{3840, 2160}, "4"}, Case{{640, 480}, "1"},
                          Case{{320, 200}, "1"}, Case{{1262 * 10 / 9 + 1, 1262}, "2"}, Case{{7680, 4320}, "8"},
                          Case{{30000, 30000}, "8"}})
        EXPECT_EQ(fittingScale(c.screen, game).text(), c.scale) << c.screen.x << "x" << c.screen.y;
}

TEST(Scale, OneToEightInQuarterSteps) {
    struct Case {
        std::string_view text;
        int quarters;
    };
    for (const Case& c : {Case{"1", 4}, Case{"3", 12}, Case{"8", 32}, Case{"1.25", 5}, Case{"1.5", 6}, Case{"1,5", 6},
                          Case{"1.50", 6}, Case{"1.75", 7}, Case{"2.0", 8}, Case{"7.75", 31}})
        EXPECT_EQ(platform::parseScale(c.text), Scale::ofQuarters(c.quarters)) << c.text;
    for (std::string_view bad : {"", "0", "0.75", "9", "8.25", "-2", "2x", " 2", "two", "2.4", "2.", ".5", "1.255", "1.5.5", "1.-5"})
        EXPECT_EQ(platform::parseScale(bad), std::nullopt) << bad;
}

TEST(Scale, QuarterScalesMapScreenPixelsExactly) {
    const Scale s = Scale::ofQuarters(6);
    EXPECT_EQ(s.toScreen(631), 947);
    EXPECT_EQ(s.toScreen(424), 636);
    // screen pixels 0 and 1 show the game's pixel 0, 2 shows pixel 1, 3 pixel 2
    for (auto [screen, window] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 2}, {946, 630}, {-1, -1}, {-2, -2}})
        EXPECT_EQ(s.toWindow(screen), window) << screen;
    EXPECT_EQ(s.coveringWindow(947), 632);
    EXPECT_EQ(s.coveringWindow(1366), 911);
    EXPECT_EQ(Scale::ofQuarters(5).nearestWhole(), 1);
    EXPECT_EQ(Scale::ofQuarters(6).nearestWhole(), 2);
    EXPECT_EQ(Scale::ofQuarters(7).nearestWhole(), 2);
}

TEST(Scale, ScreenPixelsMapBackToTheWindowPixelTheyShow) {
    EXPECT_EQ(Scale::whole(3).toWindow(0), 0);
    EXPECT_EQ(Scale::whole(3).toWindow(2), 0);
    EXPECT_EQ(Scale::whole(3).toWindow(3), 1);
    EXPECT_EQ(Scale::whole(3).toWindow(1892), 630);
    EXPECT_EQ(Scale::whole(3).toWindow(-1), -1);
    EXPECT_EQ(Scale::whole(3).toWindow(-3), -1);
    EXPECT_EQ(Scale::whole(3).toWindow(-4), -2);
    EXPECT_EQ(Scale::whole(3).coveringWindow(2560), 854);
    EXPECT_EQ(Scale::whole(3).coveringWindow(1440), 480);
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
    // the area {1, 0, 2, 2} at 2×, and {0, 1, 1, 1} at 3×
    platform::scaleArea(src, {2, 0, 4, 4}, Scale::whole(2), out);
    EXPECT_EQ(out, (std::vector<ui::Pixel>{2, 2, 3, 3, 2, 2, 3, 3, 5, 5, 6, 6, 5, 5, 6, 6}));
    platform::scaleArea(src, {0, 3, 3, 3}, Scale::whole(3), out);
    EXPECT_EQ(out, std::vector<ui::Pixel>(9, 4));
    // an area starting inside a block, as the window's cut edge leaves it
    platform::scaleArea(src, {1, 1, 4, 2}, Scale::whole(2), out);
    EXPECT_EQ(out, (std::vector<ui::Pixel>{1, 2, 2, 3, 4, 5, 5, 6}));
}

// Between whole scales each of the game's pixels becomes an even block:
// pixels of one colour stay that colour exactly, and only the screen pixel
// where two meet mixes them.
TEST(Scale, BetweenWholeScalesPixelsStaySharpAndEven) {
    ui::Bitmap src(4, 1);
    for (int x = 0; x < 4; ++x) src.set(x, 0, x % 2 ? 0x00FFFFFFu : 0);
    std::vector<ui::Pixel> out;
    const Scale s = Scale::ofQuarters(6);
    platform::scaleArea(src, {0, 0, 6, 1}, s, out);
    // 1.5×: every two pixels make three, one of them the mix
    EXPECT_EQ(out, (std::vector<ui::Pixel>{0, 0x7F7F7F, 0xFFFFFF, 0, 0x7F7F7F, 0xFFFFFF}));

    ui::Bitmap plain(5, 3, 0x00336699);
    platform::scaleArea(plain, {0, 0, 7, 4}, Scale::ofQuarters(5), out);
    EXPECT_EQ(out, std::vector<ui::Pixel>(28, 0x00336699));
}

// What a changed area touches on the screen: at whole scales its blocks, between
// them one more screen pixel around it, cut at the window's edges.
TEST(Scale, AChangedAreaCoversTheScreenPixelsItTouches) {
    EXPECT_EQ(platform::screenArea({1, 2, 3, 4}, Scale::whole(2), {100, 100}), (ui::Rect{2, 4, 6, 8}));
    EXPECT_EQ(platform::screenArea({2, 2, 2, 2}, Scale::ofQuarters(6), {100, 100}), (ui::Rect{2, 2, 5, 5}));
    EXPECT_EQ(platform::screenArea({0, 0, 631, 424}, Scale::ofQuarters(6), {947, 636}), (ui::Rect{0, 0, 947, 636}));
    // the area drawn at the new place equals the whole picture drawn at once
    ui::Bitmap src(9, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) src.set(x, y, ui::Pixel(x * 0x1F0000 + y * 0x2300 + (x ^ y) * 9));
    for (int q : {5, 6, 7, 9, 10, 11}) {
        const Scale s = Scale::ofQuarters(q);
        const ui::Point size{s.toScreen(9), s.toScreen(7)};
        std::vector<ui::Pixel> whole, part;
        platform::scaleArea(src, {0, 0, size.x, size.y}, s, whole);
        const ui::Rect dest = platform::screenArea({3, 2, 2, 3}, s, size);
        platform::scaleArea(src, dest, s, part);
        for (int y = 0; y < dest.height; ++y)
            for (int x = 0; x < dest.width; ++x)
                ASSERT_EQ(part[std::size_t(y * dest.width + x)], whole[std::size_t((dest.top + y) * size.x + dest.left + x)]) << q;
    }
}

}  // namespace PN_TEST_FILE
