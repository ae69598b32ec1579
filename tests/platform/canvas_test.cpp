#include <gtest/gtest.h>

#include <vector>

#include "platform/web/canvas_frame.h"
#include "platform/web/canvas_layout.h"

namespace PN_TEST_FILE {

const ui::Point gameSize{631, 424};

TEST(CanvasLayout, TheGameIsCentredAtTheLargestScaleThatFits) {
    struct Case {
        ui::Point canvas;  // device pixels
        double scale;
        int splashScale;
        ui::Rect place;
    };
    for (const Case& c : {
             Case{{1262, 848}, 2, 2, {0, 0, 1262, 848}},
             Case{{631, 424}, 1, 1, {0, 0, 631, 424}},
             Case{{1920, 1080}, 1080.0 / 424, 2, {156, 0, 1607, 1080}},
             Case{{3840, 2160}, 2160.0 / 424, 5, {313, 0, 3214, 2160}},
             // a tablet of 1024 × 768 CSS pixels at two device pixels each; a laptop
             Case{{2048, 1536}, 2048.0 / 631, 3, {0, 80, 2048, 1376}},
             Case{{1280, 800}, 800.0 / 424, 1, {45, 0, 1190, 800}},
             // a phone on its side and upright: smaller than the game, smoothed
             Case{{844, 390}, 390.0 / 424, 1, {132, 0, 580, 390}},
             Case{{390, 844}, 390.0 / 631, 1, {0, 291, 390, 262}},
             Case{{630, 424}, 630.0 / 631, 1, {0, 0, 630, 423}},
         }) {
        const platform::CanvasLayout l = platform::layoutCanvas(c.canvas, gameSize);
        EXPECT_DOUBLE_EQ(l.gameScale, c.scale) << c.canvas.x << "x" << c.canvas.y;
        EXPECT_EQ(l.splashScale, c.splashScale) << c.canvas.x << "x" << c.canvas.y;
        EXPECT_EQ(l.game, c.place) << c.canvas.x << "x" << c.canvas.y;
        // the splash always covers the whole canvas
        EXPECT_GE(l.splashSize().x * l.splashScale, c.canvas.x);
        EXPECT_GE(l.splashSize().y * l.splashScale, c.canvas.y);
    }
}

TEST(CanvasLayout, CanvasPointsMapToTheWindowPixelTheyShow) {
    const ui::Rect place{100, 50, 1262, 848};  // a 631 × 424 window at scale 2
    struct Case {
        ui::Point canvas;
        ui::Point window;
    };
    for (const Case& c : {Case{{100, 50}, {0, 0}}, Case{{101, 51}, {0, 0}}, Case{{102, 52}, {1, 1}}, Case{{1361, 897}, {630, 423}},
                          Case{{99, 49}, {-1, -1}}, Case{{1362, 898}, {631, 424}}})
        EXPECT_EQ(platform::toWindowPixel(c.canvas, place, gameSize), c.window) << c.canvas.x << "," << c.canvas.y;
    // shrunk, and between whole scales: the corners show the window's corners
    for (const ui::Rect& place : {ui::Rect{0, 0, 400, 268}, ui::Rect{0, 80, 2048, 1376}}) {
        EXPECT_EQ(platform::toWindowPixel({place.left, place.top}, place, gameSize), (ui::Point{0, 0}));
        EXPECT_EQ(platform::toWindowPixel({place.right() - 1, place.bottom() - 1}, place, gameSize), (ui::Point{630, 423}));
    }
    // 3.2456 canvas pixels per game pixel: the canvas pixels whose middles lie
    // in the game's pixel 1 (from 3.2456 to 6.4913) show it
    EXPECT_EQ(platform::toWindowPixel({2, 80}, {0, 80, 2048, 1376}, gameSize).x, 0);
    EXPECT_EQ(platform::toWindowPixel({3, 80}, {0, 80, 2048, 1376}, gameSize).x, 1);
    EXPECT_EQ(platform::toWindowPixel({5, 80}, {0, 80, 2048, 1376}, gameSize).x, 1);
    EXPECT_EQ(platform::toWindowPixel({6, 80}, {0, 80, 2048, 1376}, gameSize).x, 2);
}

TEST(CanvasFrame, LayersAreDrawnInOrderRepeatedAtWholeScalesAndSmoothedOtherwise) {
    ui::Bitmap splash(2, 2, 0x000000);
    ui::Bitmap window(2, 1, 0x000000);
    window.set(0, 0, 0xFF0000);
    window.set(1, 0, 0x0000FF);
    platform::CanvasFrame frame;
    frame.resize({8, 4});
    const std::vector<platform::CanvasFrame::Layer> layers{{&splash, {0, 0, 8, 8}}, {&window, {2, 1, 4, 2}}};
    frame.compose({0, 0, 8, 4}, layers);
    EXPECT_EQ(frame.at(0, 0), 0x000000u);
    EXPECT_EQ(frame.at(2, 1), 0xFF0000u);
    EXPECT_EQ(frame.at(3, 2), 0xFF0000u);
    EXPECT_EQ(frame.at(4, 1), 0x0000FFu);
    EXPECT_EQ(frame.at(6, 1), 0x000000u);
    // the canvas's bytes are red, green, blue, alpha
    const auto* bytes = reinterpret_cast<const unsigned char*>(frame.data() + 2 + 1 * 8);
    EXPECT_EQ((std::vector<int>{bytes[0], bytes[1], bytes[2], bytes[3]}), (std::vector<int>{255, 0, 0, 255}));

    // three canvas pixels for two window pixels: the middle one is a blend
    frame.compose({0, 0, 8, 4}, std::vector<platform::CanvasFrame::Layer>{{&window, {0, 0, 3, 1}}});
    EXPECT_EQ(frame.at(0, 0), 0xFF0000u);
    EXPECT_EQ(frame.at(1, 0), 0x7F007Fu);
    EXPECT_EQ(frame.at(2, 0), 0x0000FFu);
    EXPECT_EQ(frame.at(5, 0), 0x000000u) << "what no layer covers is black";
}

// Between whole scales every game pixel is an even block: its own colour
// inside, and at most one mixed canvas pixel between two game pixels.
TEST(CanvasFrame, BetweenWholeScalesEveryPixelIsAnEvenBlock) {
    ui::Bitmap stripes(40, 1, 0x000000);
    for (int x = 1; x < 40; x += 2) stripes.set(x, 0, 0xFFFFFF);
    for (const int width : {130, 98, 159, 90}) {  // 3.25, 2.45, 3.98 and 2.25 canvas pixels per pixel
        platform::CanvasFrame frame;
        frame.resize({width, 1});
        frame.compose({0, 0, width, 1}, std::vector<platform::CanvasFrame::Layer>{{&stripes, {0, 0, width, 1}}});
        const double scale = width / 40.0;
        std::vector<int> exact(40, 0);
        int mixedInARow = 0;
        for (int x = 0; x < width; ++x) {
            const ui::Pixel p = frame.at(x, 0);
            if (p != 0x000000 && p != 0xFFFFFF) {
                EXPECT_LE(++mixedInARow, 1) << "at " << x << " of " << width;
                continue;
            }
            mixedInARow = 0;
            const int shown = int((x + 0.5) / scale);
            EXPECT_EQ(p, stripes.at(shown, 0)) << "at " << x << " of " << width;
            ++exact[std::size_t(shown)];
        }
        for (int i = 0; i < 40; ++i) EXPECT_GE(exact[std::size_t(i)], int(scale) - 1) << "pixel " << i << " of " << width;
    }
}

// A frame made area by area, in pieces that start and end anywhere within
// a repeated pixel, is the frame made whole: the splash at a whole scale
// beneath, the game window smoothed over it, a box over both.
TEST(CanvasFrame, PiecesOfAFrameAreTheFrameMadeWhole) {
    ui::Bitmap splash(7, 5, 0), window(5, 3, 0), box(2, 2, 0x00FF00);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) splash.set(x, y, ui::Pixel(0x010203 * (x + 7 * y)));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) window.set(x, y, ui::Pixel(0x402000 + 0x000311 * (x + 5 * y)));
    const std::vector<platform::CanvasFrame::Layer> layers{
        {&splash, {0, 0, 21, 15}}, {&window, {4, 3, 13, 8}}, {&box, {6, 5, 6, 6}}};
    platform::CanvasFrame whole, pieces;
    whole.resize({23, 16});
    pieces.resize({23, 16});
    whole.compose({0, 0, 23, 16}, layers);
    for (int top = 0; top < 16; top += 4)
        for (int left = 0; left < 23; left += 5) pieces.compose({left, top, 5, 4}, layers);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 23; ++x) ASSERT_EQ(pieces.at(x, y), whole.at(x, y)) << x << "," << y;
    EXPECT_EQ(whole.at(2, 1), splash.at(0, 0));
    EXPECT_EQ(whole.at(20, 14), splash.at(6, 4));
    EXPECT_EQ(whole.at(7, 6), 0x00FF00u);
    EXPECT_EQ(whole.at(22, 15), 0x000000u);
}

TEST(CanvasFrame, AChangedAreaCoversEveryCanvasPixelItShows) {
    const ui::Rect place{10, 20, 400, 269};  // 631 × 424 shrunk
    const ui::Rect changed{300, 200, 5, 5};
    const ui::Rect covered = platform::placedArea(changed, gameSize, place);
    for (int y = 0; y < place.height; ++y)
        for (int x = 0; x < place.width; ++x) {
            const ui::Point shown = platform::toWindowPixel({place.left + x, place.top + y}, place, gameSize);
            if (changed.contains(shown)) {
                EXPECT_TRUE(covered.contains({place.left + x, place.top + y})) << x << "," << y;
            }
        }
    EXPECT_TRUE(platform::placedArea({}, gameSize, place).empty());
    EXPECT_EQ(platform::placedArea({0, 0, 631, 424}, gameSize, place), place) << "never beyond the window's place";
}

TEST(CanvasLayout, APadOfKeysGoesBesideTheGameWhichMakesRoomOnlyWhereItMust) {
    const ui::Point pad{224, 224};
    struct Case {
        ui::Point canvas;
        double padScale;  // device pixels per CSS pixel
        ui::Rect game;
    };
    for (const Case& c : {
             // a tablet: the game makes room beside or below
             Case{{1280, 800}, 1, {0, 53, 1032, 693}},
             Case{{800, 1280}, 1, {0, 371, 800, 537}},
             Case{{2048, 1536}, 2, {0, 247, 1552, 1042}},
             // a phone on its side and upright
             Case{{844, 390}, 1, {8, 0, 580, 390}},
             Case{{390, 844}, 1, {0, 291, 390, 262}},
             Case{{1688, 780}, 2, {16, 0, 1160, 780}},
             // a large screen: room enough beside the game as it stands
             Case{{1920, 848}, 1, {329, 0, 1262, 848}},
         }) {
        const platform::CanvasLayout l = platform::layoutCanvas(c.canvas, gameSize, pad, c.padScale);
        const std::string what = std::to_string(c.canvas.x) + "x" + std::to_string(c.canvas.y);
        EXPECT_EQ(l.game, c.game) << what;
        EXPECT_EQ((ui::Point{l.pad.width, l.pad.height}), (ui::Point{int(pad.x * c.padScale), int(pad.y * c.padScale)})) << what;
        EXPECT_TRUE(ui::intersect(l.pad, l.game).empty()) << what << ": the pad covers the game";
        EXPECT_EQ(ui::intersect(l.pad, {0, 0, c.canvas.x, c.canvas.y}), l.pad) << what << ": the pad is not whole";
        EXPECT_EQ(ui::intersect(l.game, {0, 0, c.canvas.x, c.canvas.y}), l.game) << what << ": the game is not whole";
    }
    EXPECT_TRUE(platform::layoutCanvas({1280, 800}, gameSize).pad.empty());
}

}  // namespace PN_TEST_FILE
