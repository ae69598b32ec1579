/*
 * Drives an event loop on a hand-set clock and checks who receives input, what a failing handler
 * does, and when the game must end. The tests post events or move the clock, dispatch until
 * nothing is left, then compare a log of handler calls with the expected order. A game's own error
 * opens a box, while any other exception is recorded as a mistake and written to standard error.
 * Time stands still unless a test sets it, so a timer ticks just when its test says so.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "runtime/error.h"
#include "runtime/event_loop.h"
#include "ui/panel.h"
#include "ui/shape.h"

namespace PN_TEST_FILE {

// The clock is declared before the loop because the loop is built on it and reads the time from
// it. Handlers append to the log, so the log holds the order of calls as well as their number.
struct LoopTest : ::testing::Test {
    runtime::VirtualClock clock;
    runtime::EventLoop loop{clock};
    ui::Window w{"W", 200, 100, ui::colors::white};
    std::vector<std::string> log;

    LoopTest() {
        w.setVisible(true);
        loop.addWindow(w);
    }
    // `touchReach`: a finger's least target size; 0 the mouse.
    void mouse(runtime::MouseAction a, ui::Point p, ui::MouseButton b = ui::MouseButton::Left, int touchReach = 0) {
        // The type is left at its default, which the loop takes as a mouse event; a key event has
        // to set it.
        runtime::InputEvent e;
        e.window = &w;
        e.action = a;
        e.point = p;
        e.button = b;
        e.touchReach = touchReach;
        loop.post(e);
        // Posting only queues the event. Draining the loop here means that every handler has run
        // by the time a test looks at the log.
        while (loop.dispatchOne()) {
        }
    }
    void click(ui::Point p) {
        mouse(runtime::MouseAction::Down, p);
        mouse(runtime::MouseAction::Up, p);
    }
    ui::Shape& box(const char* name, ui::Rect r, ui::Element* parent = nullptr) {
        // The logged coordinates are the element's own, not the window's. A release over the
        // pressed element logs the click before the up. Tests that need another reaction replace a
        // handler through the returned reference.
        auto& s = w.add<ui::Shape>(parent, name, r, ui::Shape::Style{});
        s.onClick = [this](ui::Element& e) { log.push_back("click " + e.name()); };
        s.onMouseDown = [this](ui::Element& e, const ui::MouseEvent& m) {
            log.push_back("down " + e.name() + " " + std::to_string(m.x) + "," + std::to_string(m.y));
        };
        s.onMouseUp = [this](ui::Element& e, const ui::MouseEvent& m) {
            log.push_back("up " + e.name() + " " + std::to_string(m.x) + "," + std::to_string(m.y));
        };
        return s;
    }
};

TEST_F(LoopTest, AnErrorInAHandlerOpensTheBoxAndTheProgramGoesOn) {
    auto& a = box("A", {0, 0, 50, 50});
    a.onClick = [this](ui::Element&) {
        log.push_back("before");
        throw runtime::Error(runtime::cannotOpenText("wiese.bmp"));
    };
    click({10, 10});
    ASSERT_TRUE(loop.errorBoxes().open());
    EXPECT_EQ(*loop.errorBoxes().current(), "Datei wiese.bmp kann nicht geöffnet werden.");
    // The up after "before" shows that the exception ends only the click handler: the rest of the
    // same release is still delivered, although the box is already open.
    EXPECT_EQ(log, (std::vector<std::string>{"down A 10,10", "before", "up A 10,10"}));
}

// A programming mistake never reaches the child as a box: it goes to
// standard error with what the game was doing, and the game goes on.
TEST_F(LoopTest, AProgrammingMistakeGoesToStandardErrorNotIntoABox) {
    auto& a = box("A", {0, 0, 50, 50});
    struct Case {
        const char* what;
        std::function<void()> mistake;
        const char* told;
    };
    const Case cases[] = {
        {"an unknown element", [] { throw std::logic_error("no element named Shape99 in Form1"); },
         "A click: no element named Shape99 in Form1"},
        {"a library's error", [] { throw std::out_of_range("vector::at"); }, "A click: vector::at"},
        {"no exception type at all", [] { throw 42; }, "A click: an exception of unknown type"},
    };
    // The list of mistakes grows over all cases, since they share one loop, so each case expects
    // exactly one entry more than the last.
    std::size_t told = 0;
    for (const Case& c : cases) {
        log.clear();
        a.onClick = [&](ui::Element&) {
            log.push_back("before");
            c.mistake();
        };
        // The capture has to be ended before the next one starts, as only one can run at a time.
        testing::internal::CaptureStderr();
        click({10, 10});
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(loop.errorBoxes().open()) << c.what;
        EXPECT_THAT(written, testing::HasSubstr(c.told)) << c.what;
        // This must stop the test on failure, because back() on an empty list is undefined.
        ASSERT_EQ(loop.mistakes().size(), ++told) << c.what;
        EXPECT_EQ(loop.mistakes().back(), c.told) << c.what;
        EXPECT_EQ(log, (std::vector<std::string>{"down A 10,10", "before", "up A 10,10"})) << c.what;
    }
}

TEST_F(LoopTest, AMistakeTellsTheTimerItHappenedIn) {
    runtime::Timer t(loop.scheduler(), "Timer3", 100, true);
    t.onTimer = [] { throw std::logic_error("no element named Image99 in Form1"); };
    clock.set(100);
    testing::internal::CaptureStderr();
    while (loop.dispatchOne()) {
    }
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(loop.mistakes(), testing::ElementsAre("Timer3 tick: no element named Image99 in Form1"));
    EXPECT_FALSE(loop.errorBoxes().open());
}

// A timer whose tick ends in a programming mistake twice in a row would
// fail on every tick: the game can't go on and ends. A single mistake, or
// the game's own error, lets it go on.
TEST_F(LoopTest, ATimerThatFailsTickAfterTickEndsTheGame) {
    enum Tick { Works, Mistake, OwnError };
    struct Case {
        const char* what;
        std::vector<Tick> ticks;
        int endsAfter;  // 0: never
    };
    const Case cases[] = {
        {"every tick a mistake", {Mistake, Mistake, Mistake}, 2},
        {"mistakes with a working tick between", {Mistake, Works, Mistake, Works, Mistake}, 0},
        {"a working tick, then mistakes", {Works, Mistake, Mistake}, 3},
        {"the game's own error every tick", {OwnError, OwnError, OwnError}, 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own clock and loop, so neither failures in a row nor an exit status
        // carry over from the case before.
        runtime::VirtualClock time;
        runtime::EventLoop game(time);
        int ends = 0;
        game.cannotGoOn = [&] {
            ++ends;
            game.quit(0);
        };
        runtime::Timer t(game.scheduler(), "Timer4", 100, true);
        std::size_t tick = 0;
        t.onTimer = [&] {
            // The count goes up before anything is thrown, so failing ticks are counted too. With
            // Works, Mistake, Mistake the second mistake in a row is the third tick, and tick ends
            // at 3.
            const Tick now = c.ticks.at(tick++);
            if (now == Mistake) throw std::logic_error("no element named Image99 in Form1");
            if (now == OwnError) throw runtime::Error("Ungültiges Bild");
        };
        testing::internal::CaptureStderr();
        while (tick < c.ticks.size() && !game.exitStatus()) {
            // One step is one interval, so each pass brings exactly one tick.
            time.set(time.now() + 100);
            while (game.dispatchOne()) {
            }
            // An OwnError tick leaves its box open; closing it lets each pass start without one.
            if (game.errorBoxes().open()) game.errorBoxes().close();
        }
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ends, c.endsAfter ? 1 : 0) << c.what;
        EXPECT_EQ(tick, c.endsAfter ? std::size_t(c.endsAfter) : c.ticks.size()) << c.what;
        EXPECT_EQ(told.find("can't go on") != std::string::npos, c.endsAfter != 0) << c.what;
    }
}

// A step the game needs (building its windows) that ends in a programming
// mistake ends the game; the game's own error only shows the box.
TEST_F(LoopTest, AVitalStepThatFailsEndsTheGame) {
    int ends = 0;
    // Unlike a callback that quits the loop, this one only counts, so the exit status checked at
    // the end must come from the loop itself.
    loop.cannotGoOn = [&] { ++ends; };
    loop.guardVital([] { throw runtime::Error("Ungültiges Bild"); }, "building the windows");
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(loop.exitStatus());
    testing::internal::CaptureStderr();
    loop.guardVital([] { throw std::logic_error("no element named Image99 in Form1"); }, "building the windows");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("building the windows went wrong"));
    EXPECT_EQ(ends, 1);
    // an end that doesn't end the loop by itself is ended all the same
    EXPECT_EQ(loop.exitStatus(), 1);
}

TEST_F(LoopTest, TheErrorTextKeepsAFullStopItAlreadyHas) {
    // The guard runs the function at once, so the box is open without any dispatch.
    loop.guard([] { throw runtime::Error("Ungültiges Bild."); });
    EXPECT_EQ(*loop.errorBoxes().current(), "Ungültiges Bild.");
}

TEST_F(LoopTest, WhileTheBoxIsOpenInputIsDroppedButTimersRun) {
    box("A", {0, 0, 50, 50});
    runtime::Timer t(loop.scheduler(), "T", 100, true);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    loop.errorBoxes().show("Fehler");
    click({10, 10});
    EXPECT_TRUE(log.empty());
    clock.set(100);
    while (loop.dispatchOne()) {
    }
    EXPECT_EQ(ticks, 1);
    // The box is closed by an event that goes through the queue like other input, but is not
    // dropped while the box is open.
    loop.post(runtime::InputEvent::closeBox());
    loop.dispatchOne();
    EXPECT_FALSE(loop.errorBoxes().open());
    click({10, 10});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "down A 10,10");
}

// The click at 35,35 is 15,15 in the panel, whose corner is at 20,20, and 5,5 in Over, whose
// corner is at 10,10. Under and Hidden cover the point too: Over wins over Under because it was
// added later, and Hidden, added last, is passed by because it isn't shown.
TEST_F(LoopTest, TheTopmostShownElementGetsTheMouseInItsOwnCoordinates) {
    auto& panel = w.add<ui::Panel>(nullptr, "P", ui::Rect{20, 20, 100, 60}, ui::colors::red);
    box("Under", {0, 0, 50, 50}, &panel);
    box("Over", {10, 10, 50, 50}, &panel);
    auto& hidden = box("Hidden", {0, 0, 100, 60}, &panel);
    hidden.hide();
    click({35, 35});
    EXPECT_EQ(log, (std::vector<std::string>{"down Over 5,5", "click Over", "up Over 5,5"}));
}

TEST_F(LoopTest, TheMouseStaysCapturedWhileTheButtonIsHeld) {
    box("A", {0, 0, 50, 50});
    box("B", {100, 0, 50, 50});
    mouse(runtime::MouseAction::Down, {10, 10});
    // The point lies inside B, yet B logs nothing. A stands at the window's corner, so its own
    // coordinates equal the window's, even outside its bounds.
    mouse(runtime::MouseAction::Up, {110, 10});
    // released away from A: A gets the up, nobody a click
    EXPECT_EQ(log, (std::vector<std::string>{"down A 10,10", "up A 110,10"}));
}

// A finger reaches a small element around it: the press picks it, and the
// release within its touch area clicks it. The mouse keeps to its bounds.
TEST_F(LoopTest, AFingerBesideASmallElementPressesAndClicksIt) {
    box("Small", {100, 40, 10, 10});  // with a reach of 30 its area is 90 … 119 across
    struct Case {
        const char* what;
        int reach;
        ui::Point down, up;
        std::vector<std::string> log;
    };
    // Points are logged relative to the corner of Small at 100,40 and turn negative left of it:
    // 92,45 becomes -8,5. A release at 89 is one pixel outside the area that starts at 90, so the
    // up still comes through the capture but no click does.
    const Case cases[] = {
        {"a tap beside it", 30, {92, 45}, {93, 46}, {"down Small -8,5", "click Small", "up Small -7,6"}},
        {"pressed beside, released on it", 30, {92, 45}, {105, 45}, {"down Small -8,5", "click Small", "up Small 5,5"}},
        {"released outside the area", 30, {92, 45}, {89, 45}, {"down Small -8,5", "up Small -11,5"}},
        {"a tap outside the area", 30, {89, 45}, {89, 45}, {}},
        {"the mouse beside it", 0, {92, 45}, {92, 45}, {}},
        {"the mouse pressed on it, released beside", 0, {100, 40}, {98, 40}, {"down Small 0,0", "up Small -2,0"}},
    };
    for (const Case& c : cases) {
        log.clear();
        mouse(runtime::MouseAction::Down, c.down, ui::MouseButton::Left, c.reach);
        mouse(runtime::MouseAction::Up, c.up, ui::MouseButton::Left, c.reach);
        EXPECT_EQ(log, c.log) << c.what;
    }
}

TEST_F(LoopTest, AReleaseWhileTheBoxIsOpenStillEndsTheCapture) {
    auto& a = box("A", {0, 0, 50, 50});
    a.onMouseMove = [this](ui::Element& e, const ui::MouseEvent&) { log.push_back("move " + e.name()); };
    mouse(runtime::MouseAction::Down, {10, 10});
    loop.errorBoxes().show("Fehler");
    mouse(runtime::MouseAction::Up, {110, 10});
    // The box must be gone before the move, or the move would be dropped for the box and prove
    // nothing about the capture. Were A still captured, "move A" would be logged although the
    // point is outside it.
    loop.post(runtime::InputEvent::closeBox());
    loop.dispatchOne();
    EXPECT_EQ(loop.captured(), nullptr);
    mouse(runtime::MouseAction::Move, {110, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"down A 10,10"}));
}

TEST_F(LoopTest, ADisabledPanelSwallowsTheMouseForItsChildren) {
    auto& panel = w.add<ui::Panel>(nullptr, "P", ui::Rect{0, 0, 100, 100}, ui::colors::red);
    box("A", {0, 0, 50, 50}, &panel);
    // A itself stays enabled; the disabled parent alone keeps the press and the release from it.
    panel.setEnabled(false);
    click({10, 10});
    EXPECT_TRUE(log.empty());
}

TEST_F(LoopTest, KeysGoToTheKeyWindow) {
    ui::Window other("Other", 10, 10, 0);
    std::vector<int> keys;
    w.onKeyUp = [&](const ui::KeyEvent& k) { keys.push_back(k.key); };
    other.onKeyUp = [&](const ui::KeyEvent& k) { keys.push_back(-k.key); };
    loop.setKeyWindow(&w);
    runtime::InputEvent e;
    e.type = runtime::InputEvent::Type::KeyUp;
    e.key.key = 27;
    loop.post(e);
    // The key window changes between posting and dispatching. The negative key shows that the
    // receiver is chosen at dispatch, not when the event was queued.
    loop.setKeyWindow(&other);
    loop.dispatchOne();
    EXPECT_EQ(keys, (std::vector<int>{-27}));
}

TEST_F(LoopTest, APanelsFirstDisplayHandlerRunsOnceWhenItFirstShows) {
    auto& panel = w.add<ui::Panel>(nullptr, "P", ui::Rect{0, 0, 100, 100}, ui::colors::red);
    panel.hide();
    int runs = 0;
    panel.onResize = [&](ui::Element&) { ++runs; };
    // The button stands to the right of the panel, which ends before 100, so the shown panel never
    // covers it.
    auto& button = box("Toggle", {150, 0, 20, 20});
    button.onClick = [&](ui::Element&) { panel.setVisible(!panel.visible()); };
    // A guarded step that leaves the panel hidden must not run the handler.
    loop.guard([] {});
    EXPECT_EQ(runs, 0);
    // Four clicks show, hide, show and hide the panel: it appears twice, but the handler runs only
    // the first time.
    for (int i = 0; i < 4; ++i) click({155, 5});
    EXPECT_EQ(runs, 1);
}

}  // namespace PN_TEST_FILE
