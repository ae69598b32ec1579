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

namespace {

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
    explicit MazePlay(const char* progress = "00000") {
        linkShippedFiles(dir);
        dir.write("m1.dat", savedProgress(progress));
        skipIntro(h);
        h.click("Image17");
        h.advance(1000);
        h.clearSounds();
    }

    TempDir dir;
    Harness h{dir.path()};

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

}  // namespace

TEST(Maze, FieldInCreationOrderWithTheWallTable) {
    MazePlay p;
    const auto& children = p.maze().children();
    std::vector<std::string> names;
    for (const auto& c : children) names.push_back(c->name());
    EXPECT_THAT(names, ElementsAre("kafer", "ziel", "B5", "B14", "B1", "B16", "B8", "B6", "B18", "B24", "B2", "B3", "B17", "B10", "B21",
                                   "B12", "B4", "B19", "B29", "B11", "B7", "B13", "B28", "B27", "B26", "B20", "B23", "B22", "B15", "B9",
                                   "B25", "feind", "feind2", "Label1", "Label2", "Label3", "KL"));

    const ui::Rect walls[] = {
        {-16, -112, 18, 534}, {-144, -1, 767, 4},  {624, -96, 3, 535},  {-144, 425, 745, 3}, {55, 43, 17, 129},  {120, 51, 401, 17},
        {584, 0, 24, 68},     {143, 67, 17, 105},  {239, 107, 73, 25},  {295, 115, 209, 17}, {447, 123, 17, 65}, {624, 440, 9, 81},
        {591, 59, 17, 353},   {71, 155, 113, 17},  {239, 131, 17, 249}, {303, 171, 57, 17},  {410, 179, 110, 17}, {335, 179, 17, 73},
        {55, 172, 17, 184},   {167, 171, 17, 134}, {24, 240, 9, 17},    {111, 211, 17, 97},  {119, 291, 65, 17}, {55, 379, 369, 17},
        {327, 307, 193, 9},   {511, 328, 34, 12},  {511, 243, 17, 166}, {527, 395, 65, 17},  {335, 243, 210, 9},
    };
    for (int n = 1; n <= 29; ++n) {
        const std::string name = "B" + std::to_string(n);
        const auto& wall = p.h.get<ui::Shape>(name);
        EXPECT_EQ(wall.bounds(), walls[n - 1]) << name;
        EXPECT_EQ(wall.style().type, ui::ShapeType::Rectangle) << name;
        EXPECT_EQ(wall.style().brush, ui::rgb(128, 64, 0)) << name;
        EXPECT_EQ(wall.style().pen, ui::colors::black) << name;
        EXPECT_EQ(wall.style().penWidth, 1) << name;
        EXPECT_FALSE(wall.style().penClear) << name;
    }

    struct Figure {
        const char* name;
        ui::Rect bounds;
        int pictureWidth, pictureHeight;
    };
    const Figure figures[] = {
        {"kafer", {11, 188, 42, 27}, 44, 28},
        {"ziel", {432, 326, 64, 99}, 64, 99},
        {"feind", {526, 148, 43, 34}, 43, 34},
        {"feind2", {334, 268, 43, 34}, 43, 34},
    };
    for (const Figure& f : figures) {
        const auto& picture = p.h.get<ui::Picture>(f.name);
        EXPECT_EQ(picture.bounds(), f.bounds) << f.name;
        EXPECT_TRUE(picture.flags().transparent) << f.name;
        ASSERT_TRUE(picture.hasPicture()) << f.name;
        EXPECT_EQ(picture.picture()->width(), f.pictureWidth) << f.name;
        EXPECT_EQ(picture.picture()->height(), f.pictureHeight) << f.name;
    }

    struct Button {
        const char* name;
        ui::Rect bounds;
        const char* caption;
        ui::Color color;
        bool underlined;
    };
    const Button buttons[] = {
        {"Label1", {247, 110, 11, 20}, "1", ui::rgb(0, 255, 0), false},
        {"Label2", {271, 110, 11, 20}, "2", ui::rgb(255, 0, 255), false},
        {"Label3", {295, 110, 11, 20}, "3", ui::rgb(255, 0, 0), true},
    };
    for (const Button& b : buttons) {
        const auto& label = p.h.get<ui::Label>(b.name);
        EXPECT_EQ(label.bounds(), b.bounds) << b.name;
        EXPECT_EQ(label.text(), b.caption) << b.name;
        EXPECT_EQ(label.color(), b.color) << b.name;
        EXPECT_EQ(label.font().family, "MS Sans Serif") << b.name;
        EXPECT_EQ(label.font().height, 16) << b.name;
        EXPECT_FALSE(label.font().cellHeight) << b.name;
        EXPECT_TRUE(label.font().bold) << b.name;
        EXPECT_EQ(label.font().underline, b.underlined) << b.name;
        EXPECT_TRUE(label.transparent) << b.name;
        EXPECT_EQ(label.cursor, ui::cursors::handPoint) << b.name;
    }

    const auto& exit = p.h.get<ui::Shape>("KL");
    EXPECT_EQ(exit.bounds(), (ui::Rect{592, 392, 25, 25}));
    EXPECT_EQ(exit.style().type, ui::ShapeType::Circle);
    EXPECT_EQ(exit.style().brush, ui::colors::red);
    EXPECT_EQ(exit.style().pen, ui::colors::black);
    EXPECT_EQ(exit.cursor, ui::cursors::handPoint);

    EXPECT_FALSE(p.maze().visible());
    EXPECT_EQ(p.maze().bounds(), (ui::Rect{-525, 269, 627, 445}));
    EXPECT_FALSE(p.running());
}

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
