#include <gtest/gtest.h>

#include <vector>

#include "platform/web/canvas_frame.h"
#include "platform/web/canvas_layout.h"

namespace PN_TEST_FILE {

const ui::Point gameSize{631, 424};

TEST(CanvasLayout, TheGameIsCentredAtTheLargestWholeScaleThatFitsElseShrunk) {
    struct Case {
        ui::Point canvas;
        double scale;
        int splashScale;
        ui::Rect place;
    };
    for (const Case& c : {
             Case{{1280, 720}, 1, 1, {324, 148, 631, 424}},
             Case{{1262, 848}, 2, 2, {0, 0, 1262, 848}},
             Case{{1920, 1080}, 2, 2, {329, 116, 1262, 848}},
             Case{{3840, 2160}, 5, 5, {342, 20, 3155, 2120}},
             Case{{631, 424}, 1, 1, {0, 0, 631, 424}},
             // a small window: shrunk to the width, smoothed; the splash at its own size
             Case{{400, 600}, 400.0 / 631, 1, {0, 165, 400, 269}},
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
    // shrunk: the last canvas pixel shows a pixel near the window's corner
    const ui::Rect shrunk{0, 0, 400, 269};
    EXPECT_EQ(platform::toWindowPixel({399, 268}, shrunk, gameSize), (ui::Point{629, 422}));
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
    EXPECT_EQ(frame.at(1, 0), 0x800080u);
    EXPECT_EQ(frame.at(2, 0), 0x0000FFu);
    EXPECT_EQ(frame.at(5, 0), 0x000000u) << "what no layer covers is black";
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
        ui::Rect game;
    };
    for (const Case& c : {
             // a tablet: room enough beside the game as it stands
             Case{{1280, 800}, {324, 188, 631, 424}},
             Case{{800, 1280}, {84, 428, 631, 424}},
             // a phone on its side: the game moves over to make room; upright: room below
             Case{{844, 390}, {8, 0, 580, 390}},
             Case{{390, 844}, {0, 291, 390, 262}},
         }) {
        const platform::CanvasLayout l = platform::layoutCanvas(c.canvas, gameSize, pad);
        const std::string what = std::to_string(c.canvas.x) + "x" + std::to_string(c.canvas.y);
        EXPECT_EQ(l.game, c.game) << what;
        EXPECT_EQ((ui::Point{l.pad.width, l.pad.height}), pad) << what;
        EXPECT_TRUE(ui::intersect(l.pad, l.game).empty()) << what << ": the pad covers the game";
        EXPECT_EQ(ui::intersect(l.pad, {0, 0, c.canvas.x, c.canvas.y}), l.pad) << what << ": the pad is not whole";
        EXPECT_EQ(ui::intersect(l.game, {0, 0, c.canvas.x, c.canvas.y}), l.game) << what << ": the game is not whole";
    }
    EXPECT_TRUE(platform::layoutCanvas({1280, 800}, gameSize).pad.empty());
}

}  // namespace PN_TEST_FILE
