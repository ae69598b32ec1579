#include <gtest/gtest.h>

#include <string>

#include "ui/panel.h"
#include "ui/shape.h"
#include "ui/touch_target.h"
#include "ui/window.h"

namespace PN_TEST_FILE {

constexpr int reach = 30;  // the least side in the window's pixels, as at 1.62 points per pixel

// A window with a large panel that takes clicks (the room's picture, say)
// and small targets placed on it by each test.
struct TouchWindow : testing::Test {
    ui::Window w{"W", 300, 200, ui::colors::white};
    ui::Panel& ground = w.add<ui::Panel>(nullptr, "Ground", ui::Rect{0, 0, 300, 200}, ui::colors::green);

    TouchWindow() { ground.onMouseUp = [](ui::Element&, const ui::MouseEvent&) {}; }

    ui::Shape& target(const char* name, ui::Rect r, ui::Element* parent = nullptr) {
        auto& s = w.add<ui::Shape>(parent ? parent : &ground, name, r, ui::Shape::Style{});
        s.onClick = [](ui::Element&) {};
        return s;
    }
    std::string at(ui::Point p, int leastSize = reach) {
        const ui::Element* e = ui::touchTarget(w, p, leastSize);
        return e ? e->name() : "nothing";
    }
};

TEST(TouchReach, FortyEightPointsInTheWindowsPixelsRoundedUp) {
    struct Case {
        double pointsPerPixel;
        int reach;
    };
    const Case cases[] = {{1, 48}, {1.62, 30}, {1.6, 30}, {2, 24}, {1.25, 39}, {3, 16}, {0.5, 96}, {0, 48}};
    for (const Case& c : cases) EXPECT_EQ(ui::touchReach(c.pointsPerPixel), c.reach) << c.pointsPerPixel;
}

TEST_F(TouchWindow, TheAreaGrowsAboutTheCentreAndKeepsALargerSide) {
    EXPECT_EQ(ui::touchArea(target("Letter", {100, 50, 7, 37}), reach), (ui::Rect{89, 50, 30, 37}));
    EXPECT_EQ(ui::touchArea(target("Circle", {10, 10, 25, 25}), reach), (ui::Rect{8, 8, 30, 30}));
    // within a panel placed elsewhere: window coordinates
    auto& panel = w.add<ui::Panel>(&ground, "Panel", ui::Rect{40, 100, 100, 100}, ui::colors::red);
    EXPECT_EQ(ui::touchArea(target("Inner", {10, 10, 20, 20}, &panel), reach), (ui::Rect{45, 105, 30, 30}));
    EXPECT_EQ(ui::touchArea(target("Big", {200, 100, 60, 60}), reach), (ui::Rect{200, 100, 60, 60}));
    EXPECT_EQ(ui::touchArea(target("Mouse", {10, 150, 5, 5}), 0), (ui::Rect{10, 150, 5, 5}));
}

// A finger beside a small target reaches it where the mouse reaches the
// ground beneath; a point on its own bounds is the same for both.
TEST_F(TouchWindow, ASmallTargetsAreaWinsOverTheLargerElementBeneath) {
    target("Circle", {100, 100, 20, 20});
    for (ui::Point p : {ui::Point{95, 110}, ui::Point{124, 96}, ui::Point{110, 124}}) {
        EXPECT_EQ(at(p), "Circle") << p.x << "," << p.y;
        EXPECT_EQ(at(p, 0), "Ground") << "the mouse at " << p.x << "," << p.y;
    }
    // just outside the area: the ground
    EXPECT_EQ(at({94, 110}), "Ground");
    EXPECT_EQ(at({125, 110}), "Ground");
    EXPECT_EQ(at({110, 110}, 0), "Circle");
}

TEST_F(TouchWindow, OfTwoOverlappingAreasTheNearerTargetWinsAndOwnBoundsAlways) {
    target("Left", {100, 100, 10, 10});
    target("Right", {117, 100, 10, 10});  // 7 pixels apart: the areas overlap from 107 to 119
    struct Case {
        ui::Point p;
        const char* to;
    };
    const Case cases[] = {
        {{110, 105}, "Left"},   // 1 from Left, 7 from Right
        {{112, 105}, "Left"},   // 3 and 5
        {{114, 105}, "Right"},  // 5 and 3
        {{109, 105}, "Left"},   // its own bounds
        {{117, 105}, "Right"},  // its own bounds
        {{98, 103}, "Left"},    // in Left's area only
        {{135, 103}, "Right"},  // in Right's area only
        {{113, 92}, "Right"},   // above the gap, as near to both: the one created later, which lies above
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.p), c.to) << c.p.x << "," << c.p.y;
}

// A small target's area reaches into a small neighbour's own bounds: the
// neighbour keeps them, even where it lies beneath.
TEST_F(TouchWindow, AFingerOnASmallTargetsOwnBoundsIsNeverTakenByAnother) {
    target("Under", {100, 100, 10, 10});
    target("Over", {104, 112, 10, 10});
    for (int y = 100; y < 110; ++y)
        for (int x = 100; x < 110; ++x) ASSERT_EQ(at({x, y}), "Under") << x << "," << y;
}

// What lies above a small target keeps its own touches, and a target
// covered at its centre (by a dialog, say) takes none around it.
TEST_F(TouchWindow, ACoveredTargetIsNotReachedAroundTheCover) {
    target("Covered", {100, 100, 20, 20});
    auto& dialog = w.add<ui::Panel>(nullptr, "Dialog", ui::Rect{105, 105, 100, 60}, ui::colors::yellow);
    EXPECT_EQ(at({98, 110}), "Ground");
    EXPECT_EQ(at({110, 97}), "Ground");
    EXPECT_EQ(at({110, 102}), "Covered");  // the part the dialog leaves of its own bounds
    dialog.hide();
    EXPECT_EQ(at({98, 110}), "Covered");

    // a large element above (not beneath) that covers part of the area keeps its part
    target("Beside", {200, 20, 20, 20});
    auto& cover = w.add<ui::Panel>(nullptr, "Cover", ui::Rect{222, 0, 60, 60}, ui::colors::red);
    cover.onClick = [](ui::Element&) {};
    EXPECT_EQ(at({223, 30}), "Cover");
    EXPECT_EQ(at({221, 30}), "Beside");
}

TEST_F(TouchWindow, HiddenDisabledAndDeafElementsTakeNoTouches) {
    target("Hidden", {20, 20, 10, 10}).hide();
    target("Disabled", {100, 20, 10, 10}).setEnabled(false);
    auto& off = w.add<ui::Panel>(&ground, "Off", ui::Rect{180, 0, 60, 60}, ui::colors::red);
    target("InOff", {20, 20, 10, 10}, &off);
    off.setEnabled(false);
    w.add<ui::Shape>(&ground, "Deaf", ui::Rect{20, 120, 10, 10}, ui::Shape::Style{});
    for (ui::Point p : {ui::Point{18, 25}, ui::Point{98, 25}, ui::Point{18, 125}}) EXPECT_EQ(at(p), "Ground") << p.x << "," << p.y;
    EXPECT_EQ(at({198, 25}), "Off");
}

TEST_F(TouchWindow, TheMouseGetsTheElementUnderIt) {
    target("Circle", {100, 100, 20, 20});
    auto& label = w.add<ui::Shape>(&ground, "Deaf", ui::Rect{50, 50, 10, 10}, ui::Shape::Style{});
    for (int y = 90; y < 130; ++y)
        for (int x = 40; x < 130; ++x) ASSERT_EQ(ui::touchTarget(w, {x, y}, 0), w.hit({x, y})) << x << "," << y;
    EXPECT_EQ(ui::touchTarget(w, {55, 55}, 0), &label);
    EXPECT_EQ(ui::touchTarget(w, {400, 55}, reach), nullptr);
}

}  // namespace PN_TEST_FILE
