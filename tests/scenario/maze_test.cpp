#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "games/maze/rules.h"
#include "harness.h"
#include "player_fixture.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/shape.h"

using namespace testing_support;
using ::testing::ElementsAre;

namespace PN_TEST_FILE {

constexpr int tickMs = 125;
constexpr int left = 37, up = 38, right = 39, down = 40;
constexpr ui::Point start{11, 42};
constexpr ui::Point shelf{56, 240};
// Where feind2 patrols: Left 256 … 478 at Top 268.
constexpr ui::Rect feind2Band{256, 268, 478 + 43 - 256, 34};

// A player whose file records nothing won stands in the room, the welcome
// heard; the maze is played by keys, clicks and clock advances.
class MazePlay {
public:
    explicit MazePlay(const char* progress = "00000") : player(progress) {}

    PlayerInTheRoom player;
    PlayerFolder& dir = player.dir;
    Harness& h = player.h;

    ui::Element& beetle() { return h.element("kafer"); }
    ui::Element& maze() { return h.element("Panel8"); }
    ui::Point place(const char* name) { return {h.element(name).left(), h.element(name).top()}; }
    ui::Point beetlePlace() { return place("kafer"); }
    bool running() { return h.form1().timer("Timer4").enabled(); }

    void enter() { h.click("Image25"); }
    void tick(int n = 1) { h.advance(std::int64_t(n) * tickMs); }

    // Lets the beetle run until it stands still or the game ends; returns
    // the ticks it moved. With `held`, the key repeats every 31 ms meanwhile.
    int run(bool held = false, int key = 0) {
        int moved = 0;
        while (running() && moved < 500) {
            const ui::Point before = beetlePlace();
            if (held) {
                for (int n = 0; n < 4; ++n) {
                    h.advance(31);
                    h.keyDown(key);
                }
                h.advance(tickMs - 4 * 31);
            } else {
                tick();
            }
            trail.push_back(beetlePlace());
            if (beetlePlace() == before) break;
            ++moved;
        }
        return moved;
    }
    int slide(int key) {
        h.keyDown(key);
        return run();
    }
    void slides(std::span<const int> keys) {
        for (int key : keys) slide(key);
    }
    void slides(std::initializer_list<int> keys) { slides(std::span<const int>(keys.begin(), keys.size())); }

    std::vector<ui::Point> trail;
};

// The way along the bottom at level 1, each leg ending at a wall: up, right
// along the top, through the first bird's column, back left above B6, down
// beside B20 and left through the gap between B19 and B24 to the field's
// left edge, then down and along the bottom to the house.
constexpr int toTheGap[] = {up, right, down, right, up, left, down, right, down};
constexpr ui::Point atTheGap{196, 352};

// The maze lies over the room, which shows only in a strip at the right;
// the dialog lies over the maze.
TEST(Maze, CoversTheRoomButAStripAtTheRight) {
    MazePlay p;
    p.enter();
    p.h.click("KL");
    const ui::Bitmap& frame = p.h.frame(p.h.form1().window);
    EXPECT_EQ(frame.at(20, 300), ui::toPixel(ui::colors::buttonFace));
    EXPECT_EQ(frame.at(625, 200), ui::pixelRgb(128, 64, 0));  // inside the wall B3
    EXPECT_EQ(frame.at(629, 200), ui::toPixel(16760767));     // the room panel beside its picture
    EXPECT_EQ(frame.at(258, 278), ui::toPixel(ui::colors::yellow));  // the dialog's corner
}

TEST(Maze, EntryPutsTheBeetleAtTheStartOnLevelThree) {
    MazePlay p;
    p.enter();
    p.h.click("Label1");
    p.tick(3);
    p.h.click("KL");
    p.h.click("Image9");
    const ui::Point feind = p.place("feind"), feind2 = p.place("feind2");
    p.h.clearSounds();

    p.enter();
    EXPECT_THAT(p.h.sounds(), ElementsAre(Async("kafer.wav")));
    EXPECT_EQ(p.beetlePlace(), start);
    EXPECT_TRUE(p.maze().visible());
    EXPECT_EQ(p.maze().bounds(), (ui::Rect{0, -3, 627, 445}));
    EXPECT_TRUE(p.h.element("Panel1").visible());
    EXPECT_TRUE(p.running());
    EXPECT_EQ(p.h.form1().timer("Timer4").interval(), 125);
    EXPECT_TRUE(p.h.element("feind").visible());
    EXPECT_TRUE(p.h.element("feind2").visible());
    EXPECT_EQ(p.place("feind"), feind);
    EXPECT_EQ(p.place("feind2"), feind2);
    EXPECT_EQ(p.h.element("B19").height(), 184);
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        const ui::FontSpec& font = p.h.get<ui::Label>(name).font();
        EXPECT_TRUE(font.bold) << name;
        EXPECT_EQ(font.underline, std::string(name) == "Label3") << name;
    }
    // both birds head up and left again
    p.tick();
    EXPECT_EQ(p.place("feind"), (ui::Point{feind.x, feind.y - 3}));
    EXPECT_EQ(p.place("feind2"), (ui::Point{feind2.x - 3, feind2.y}));
}

TEST(Maze, OneKeyPressMovesUntilAWallAndKeepsTheStep) {
    MazePlay p;
    p.enter();
    p.h.keyDown(down);
    p.h.keyUp(down);
    p.tick();
    EXPECT_EQ(p.beetlePlace(), (ui::Point{11, 47}));
    p.tick();
    EXPECT_EQ(p.beetlePlace(), (ui::Point{11, 52}));
    p.tick(32);
    EXPECT_EQ(p.beetlePlace(), (ui::Point{11, 212}));  // on B21
    p.tick(10);
    EXPECT_EQ(p.beetlePlace(), (ui::Point{11, 212}));

    // the step is still down: with the wall gone the beetle goes on at once
    p.h.element("B21").setLeft(-100);
    p.tick();
    EXPECT_EQ(p.beetlePlace(), (ui::Point{11, 217}));
    p.h.keyDown(up);
    p.tick();
    EXPECT_EQ(p.beetlePlace(), (ui::Point{11, 212}));
}

// The platform's key repeat brings more key-downs of the same arrow; the
// beetle's motion does not change.
TEST(Maze, AHeldArrowEndsAtTheSameWallAsATappedOne) {
    struct Run {
        ui::Point at;
        int ticks;
        std::int64_t clock;
    };
    auto play = [](bool held) {
        MazePlay p;
        p.enter();
        p.h.click("Label1");
        p.slide(up);
        p.h.keyDown(right);
        const int ticks = p.run(held, right);
        if (held) p.h.keyUp(right);
        return Run{p.beetlePlace(), ticks, p.h.now()};
    };
    const Run tapped = play(false), held = play(true);
    EXPECT_EQ(tapped.at, (ui::Point{541, 2}));  // against B7
    EXPECT_EQ(tapped.ticks, 106);
    EXPECT_EQ(held.at, tapped.at);
    EXPECT_EQ(held.ticks, tapped.ticks);
    EXPECT_EQ(held.clock, tapped.clock);
}

TEST(Maze, EveryOtherKeyStopsTheBeetle) {
    MazePlay p;
    p.enter();
    // Shift, Ctrl, Alt, a letter, Space, Return, Esc, F1, Home, Delete, keypad 4, a comma
    for (int key : {16, 17, 18, int('A'), 32, 13, 27, 112, 36, 46, 100, 188}) {
        p.h.keyDown(down);
        p.tick();
        const ui::Point stopped = p.beetlePlace();
        p.h.keyDown(key);
        p.tick(3);
        EXPECT_EQ(p.beetlePlace(), stopped) << "key " << key;
    }
    EXPECT_EQ(p.beetlePlace(), (ui::Point{11, 42 + 12 * 5}));
}

TEST(Maze, UpThenRightMovesOnlyRight) {
    MazePlay p;
    p.enter();
    p.h.keyDown(up);
    p.tick(5);
    ASSERT_EQ(p.beetlePlace(), (ui::Point{11, 17}));
    p.h.keyDown(up);
    p.h.keyDown(right);
    p.tick(4);
    EXPECT_EQ(p.beetlePlace(), (ui::Point{31, 17}));
}

// The game window hears every key on every screen.
TEST(Maze, AKeyPressedElsewhereMovesTheBeetleFromTheFirstTick) {
    struct Case {
        const char* where;
        int key;
        ui::Point afterOneTick;
    };
    const Case cases[] = {
        {"room", down, {11, 47}},
        {"room", right, start},  // the first move touches B5
        {"selection", down, {11, 47}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        linkShippedFiles(dir);
        dir.write("m1.dat", savedProgress("00000"));
        Harness h(dir.path());
        skipIntro(h);
        if (std::string(c.where) == "selection") h.keyDown(c.key);
        h.click("Image17");
        h.advance(1000);
        if (std::string(c.where) == "room") h.keyDown(c.key);
        h.click("Image25");
        EXPECT_EQ(h.element("kafer").left(), start.x) << c.where << " " << c.key;
        EXPECT_EQ(h.element("kafer").top(), start.y) << c.where << " " << c.key;
        h.advance(tickMs);
        EXPECT_EQ(h.element("kafer").left(), c.afterOneTick.x) << c.where << " " << c.key;
        EXPECT_EQ(h.element("kafer").top(), c.afterOneTick.y) << c.where << " " << c.key;
    }
}

// At level 1 a way along the bottom reaches the house without coming near
// the second bird's stretch.
TEST(Maze, LevelOneWayAlongTheBottomReachesTheHouse) {
    MazePlay p;
    p.enter();
    p.h.click("Label1");
    p.slides(toTheGap);
    ASSERT_EQ(p.beetlePlace(), atTheGap);
    p.slides({left, down});
    EXPECT_EQ(p.beetlePlace(), (ui::Point{1, 397}));
    p.h.clearSounds();
    p.slide(right);

    EXPECT_THAT(p.h.sounds(), ElementsAre(Sync("gew.wav")));
    EXPECT_EQ(p.beetlePlace(), (ui::Point{396, 397}));
    EXPECT_FALSE(p.maze().visible());
    EXPECT_FALSE(p.running());
    EXPECT_TRUE(p.h.element("Panel1").visible());
    EXPECT_EQ(p.place("Image25"), shelf);
    for (ui::Point at : p.trail) EXPECT_FALSE(games::maze::touches({at.x, at.y, 42, 27}, feind2Band)) << at.x << ", " << at.y;
}

TEST(Maze, OnlyLevelOneOpensTheGapAboveB24) {
    struct Case {
        const char* button;
        int stopsAt;
    };
    const Case cases[] = {{"Label1", 1}, {"Label2", 71}, {"Label3", 71}};
    for (const Case& c : cases) {
        MazePlay p;
        p.enter();
        p.h.click("Label1");
        p.slides(toTheGap);
        p.h.click(c.button);
        p.slide(left);
        EXPECT_EQ(p.beetlePlace(), (ui::Point{c.stopsAt, atTheGap.y})) << c.button;
        EXPECT_TRUE(p.running()) << c.button;
    }
}

// From their places in the form data and a step of -3 the birds swing
// between their limits; a bird of an inactive level stands still, hidden
// or shown where it stood.
TEST(Maze, BirdsPatrolOnlyAtTheirLevels) {
    MazePlay p;
    p.enter();
    int top = 148, bottom = 148, leftmost = 334, rightmost = 334;
    for (int n = 0; n < 400; ++n) {
        p.tick();
        top = std::min(top, p.place("feind").y);
        bottom = std::max(bottom, p.place("feind").y);
        leftmost = std::min(leftmost, p.place("feind2").x);
        rightmost = std::max(rightmost, p.place("feind2").x);
        EXPECT_EQ(p.place("feind").x, 526);
        EXPECT_EQ(p.place("feind2").y, 268);
    }
    EXPECT_EQ(top, 4);
    EXPECT_EQ(bottom, 226);
    EXPECT_EQ(leftmost, 256);
    EXPECT_EQ(rightmost, 478);
    ASSERT_TRUE(p.running());

    struct Case {
        const char* button;
        bool feindMoves, feind2Moves;
    };
    const Case cases[] = {{"Label1", false, false}, {"Label2", true, false}, {"Label3", true, true}, {"Label1", false, false}};
    for (const Case& c : cases) {
        p.h.click(c.button);
        const ui::Point feind = p.place("feind"), feind2 = p.place("feind2");
        p.tick(2);
        EXPECT_EQ(p.place("feind") != feind, c.feindMoves) << c.button;
        EXPECT_EQ(p.place("feind2") != feind2, c.feind2Moves) << c.button;
        EXPECT_EQ(p.h.element("feind").visible(), c.feindMoves) << c.button;
        EXPECT_EQ(p.h.element("feind2").visible(), c.feind2Moves) << c.button;
    }
}

// A bird whose left edge is at the beetle's Left + 40 after its move does
// not touch; one pixel further left it does.
TEST(Maze, ABirdCatchesOnlyPastTheBeetlesRim) {
    struct Case {
        int birdLeftAfterMove;
        bool caught;
    };
    for (const Case c : {Case{340, false}, Case{339, true}}) {
        MazePlay p;
        p.enter();
        p.beetle().moveTo(300, 280);
        p.h.element("feind2").moveTo(c.birdLeftAfterMove + 3, 268);
        p.h.clearSounds();
        p.tick();
        EXPECT_EQ(p.place("feind2").x, c.birdLeftAfterMove);
        EXPECT_EQ(p.h.sounds().size(), c.caught ? 1u : 0u) << c.birdLeftAfterMove;
        EXPECT_EQ(p.maze().visible(), !c.caught) << c.birdLeftAfterMove;
    }
}

TEST(Maze, CaughtTheRoomComesAfterTheSoundAndTheNextEntryStartsAnew) {
    MazePlay p;
    p.enter();
    p.h.click("Label2");
    const ui::Point feind = p.place("feind");
    p.beetle().moveTo(feind.x, feind.y + 10);
    p.h.clearSounds();
    const std::int64_t tickAt = p.h.now() + tickMs;
    p.tick();

    ASSERT_THAT(p.h.sounds(), ElementsAre(Sync("ver.wav")));
    const auto& caught = p.h.soundRecords().front();
    EXPECT_EQ(caught.at, tickAt);
    EXPECT_EQ(p.h.now(), tickAt + caught.durationMs);
    EXPECT_FALSE(p.maze().visible());
    EXPECT_FALSE(p.running());
    EXPECT_TRUE(p.h.element("Panel1").visible());
    EXPECT_EQ(p.beetlePlace(), (ui::Point{feind.x, feind.y + 10}));
    EXPECT_EQ(p.place("Image25"), (ui::Point{366, 246}));

    p.h.clearSounds();
    p.enter();
    EXPECT_EQ(p.beetlePlace(), start);
    EXPECT_TRUE(p.h.element("feind2").visible());
    EXPECT_EQ(p.h.element("B19").height(), 184);
    EXPECT_TRUE(p.running());
}

// After a catch the other bird can catch again, and the walls and the house
// are still tested: caught twice and won in one tick.
TEST(Maze, ATickRunsToItsEnd) {
    MazePlay p;
    p.enter();
    p.beetle().moveTo(392, 347);  // beside the house, clear of every wall
    p.h.element("feind").moveTo(392, 350);
    p.h.element("feind2").moveTo(395, 347);
    p.h.keyDown(right);
    p.h.clearSounds();
    p.tick();
    EXPECT_THAT(p.h.sounds(), ElementsAre(Sync("ver.wav"), Sync("ver.wav"), Sync("gew.wav")));
    EXPECT_EQ(p.place("Image25"), shelf);
    EXPECT_FALSE(p.maze().visible());
    EXPECT_FALSE(p.running());
}

// A wall the moved beetle touches puts it back where it stood before the tick.
TEST(Maze, AWallPutsTheBeetleBackWhereItWas) {
    MazePlay p;
    p.enter();
    p.beetle().moveTo(36, 17);
    p.h.keyDown(down);
    p.tick();
    EXPECT_EQ(p.beetlePlace(), (ui::Point{36, 17}));  // B5 held it back
    p.h.keyDown(left);
    p.tick();
    EXPECT_EQ(p.beetlePlace(), (ui::Point{31, 17}));
}

TEST(Maze, ABirdCatchesWhileTheDialogAsks) {
    MazePlay p;
    p.enter();
    p.h.click("KL");
    EXPECT_EQ(p.h.element("Panel1").tag, 5);
    EXPECT_TRUE(p.h.element("Panel3").visible());
    EXPECT_THAT(p.h.sounds(), ElementsAre(Async("kafer.wav"), Async("regal2.wav")));

    p.beetle().moveTo(p.place("feind2").x, p.place("feind2").y);
    p.h.clearSounds();
    p.tick();
    EXPECT_THAT(p.h.sounds(), ElementsAre(Sync("ver.wav")));
    EXPECT_FALSE(p.maze().visible());
    EXPECT_TRUE(p.h.element("Panel3").visible());
    EXPECT_EQ(p.h.element("Panel1").tag, 5);

    p.h.click("Image9");
    EXPECT_EQ(p.beetlePlace(), (ui::Point{11, 188}));
    EXPECT_TRUE(p.h.element("Panel1").visible());
    EXPECT_FALSE(p.running());
}

// No leaves the maze running as it was; yes takes the beetle home and back
// to the room, and the step stays for the next entry.
TEST(Maze, LeavingAnsweredNoThenYes) {
    MazePlay p;
    p.enter();
    p.h.keyDown(down);
    p.tick(2);
    p.h.click("KL");
    p.h.click("Image10");
    EXPECT_TRUE(p.maze().visible());
    EXPECT_TRUE(p.running());
    p.tick();
    EXPECT_EQ(p.beetlePlace(), (ui::Point{11, 57}));

    p.h.click("KL");
    p.h.click("Image9");
    EXPECT_EQ(p.beetlePlace(), (ui::Point{11, 188}));
    EXPECT_FALSE(p.maze().visible());
    EXPECT_TRUE(p.h.element("Panel1").visible());
    EXPECT_FALSE(p.running());
    EXPECT_EQ(p.h.element("Panel1").tag, 0);

    p.enter();
    p.tick();
    EXPECT_EQ(p.beetlePlace(), (ui::Point{11, 47}));
}

// The house puts the room's beetle on the shelf; played again from there and
// lost, it stays, and quitting records the maze as won.
TEST(Maze, TheHouseWinsForGood) {
    MazePlay p;
    p.enter();
    p.beetle().moveTo(391, 347);  // one step short of the house
    p.h.keyDown(right);
    p.tick();
    ASSERT_EQ(p.place("Image25"), shelf);

    p.h.clearSounds();
    p.enter();
    EXPECT_THAT(p.h.sounds(), ElementsAre(Async("kafer.wav")));
    EXPECT_TRUE(p.maze().visible());
    p.beetle().moveTo(p.place("feind2").x, p.place("feind2").y);
    p.tick();
    EXPECT_FALSE(p.maze().visible());
    EXPECT_EQ(p.place("Image25"), shelf);

    p.h.click("Image3");
    p.h.click("Image9");
    EXPECT_EQ(p.dir.read("m1.dat"), savedProgress("00010"));
}

// A file that records the maze won puts the room's beetle on the shelf, and
// it enters the maze from there.
TEST(Maze, AWonMazeComesBackOnTheShelf) {
    MazePlay p("00010");
    EXPECT_EQ(p.place("Image25"), shelf);
    p.enter();
    EXPECT_TRUE(p.maze().visible());
    EXPECT_EQ(p.beetlePlace(), start);
}

}  // namespace PN_TEST_FILE
