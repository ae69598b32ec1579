#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/file_names.h"
#include "games/shapes/shapes.h"
#include "games/shapes/state.h"
#include "harness.h"
#include "player_fixture.h"
#include "runtime/random.h"
#include "ui/picture.h"
#include "ui/shape.h"

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace PN_TEST_FILE {

const char* const targets[] = {"L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "l10"};
const ui::Point home[] = {{0, 0}, {345, 2}, {345, 216}, {408, 28}, {344, 104}};  // by kind 1 … 4
const std::map<std::string, int> kindOf{{"Z1", 1}, {"Z4", 2}, {"Z2", 3}, {"Z3", 4}};
constexpr ui::Rect screenPlace{40, 64, 521, 297};

// What a drop sounds like when its handler seeds the generator with `seed`:
// a fitting drop waits for a praise or plays nothing, any other drop plays an
// oops or nothing and goes on.
std::vector<Heard> dropSound(bool fits, std::uint32_t seed) {
    runtime::Random random;
    random.seed(seed);
    const int n = random.draw(fits ? 6 : 5);
    if (n == 0) return {};
    if (fits) return {Sync(std::string(assets::sounds::praise[n - 1]))};
    return {Async(std::string(assets::sounds::oops[n - 1]))};
}

// A player whose file records nothing won has chosen the leftmost figure,
// heard the welcome and opened the puzzle by the locomotive.
class PuzzlePlay {
public:
    // Without the reward the picture "Lok2.bmp" is missing.
    explicit PuzzlePlay(bool withReward = true)
        : player("00000", withReward ? PlayerInTheRoom::LeftOut{} : PlayerInTheRoom::LeftOut{assets::pictures::lok2},
                 PlayerInTheRoom::Until::Choice) {
        h.advance(1000);
        h.click("Image20");
        h.clearSounds();
    }

    PlayerInTheRoom player;
    PlayerFolder& dir = player.dir;
    Harness& h = player.h;

    ui::Shape& shape(const std::string& name) { return h.get<ui::Shape>(name); }
    bool red(const std::string& name) { return shape(name).style().brush == ui::colors::red; }
    std::vector<std::string> redTargets() {
        std::vector<std::string> out;
        for (const char* t : targets)
            if (red(t)) out.push_back(t);
        return out;
    }
    ui::Point place(const std::string& name) { return {h.element(name).left(), h.element(name).top()}; }
    // A point of the play area in window coordinates.
    ui::Point onArea(ui::Point p) {
        const ui::Rect area = h.element("Panel6").windowRect();
        return {area.left + p.x, area.top + p.y};
    }
    std::uint32_t seedNow() { return h.platform().virtualClock().msSinceMidnightUtc(); }

    // Drags the piece with the left button, grabbed 5 px inside its corner,
    // until its top-left stands at `to` in the play area, and releases it
    // there. Returns the seed its drop draws from.
    std::uint32_t drop(const std::string& piece, ui::Point to) {
        const ui::Point grab{place(piece).x + 5, place(piece).y + 5};
        const ui::Point end{to.x + 5, to.y + 5};
        h.mouseDown(onArea(grab));
        h.mouseMove(onArea({(grab.x + end.x) / 2, (grab.y + end.y) / 2}));
        h.mouseMove(onArea(end));
        EXPECT_EQ(place(piece), to) << piece << " does not follow the pointer";
        const std::uint32_t seed = seedNow();
        h.mouseUp(onArea(end));
        return seed;
    }

    // Drops every piece exactly onto its targets, a second apart, Z3 onto
    // L3 … L6 in that order; returns the sounds the drops make. `after` runs
    // after each drop.
    std::vector<Heard> playToTheEnd(const std::function<void(int drop)>& after = {}) {
        struct Move {
            const char* piece;
            const char* target;
        };
        const Move moves[] = {{"Z1", "l10"}, {"Z4", "L2"}, {"Z2", "L7"}, {"Z2", "L8"}, {"Z2", "L9"},
                              {"Z3", "L3"},  {"Z3", "L4"}, {"Z3", "L5"}, {"Z3", "L6"}};
        std::vector<Heard> heard;
        int n = 0;
        for (const Move& m : moves) {
            h.advance(1000);  // a child's pace: every drop draws from another seed
            for (const Heard& s : dropSound(true, drop(m.piece, place(m.target)))) heard.push_back(s);
            if (after) after(n);
            ++n;
        }
        return heard;
    }
};

// The pieces and targets as laid out are in the stored dump of the screen
// (tests/scenario/layouts/shapes.txt); here what entering adds to it: how
// many targets each piece still has to fill, and how it is all painted.
TEST(ShapePuzzle, OpensWithEveryPieceCountedAndPaintedAsLaidOut) {
    PuzzlePlay p;
    const std::map<std::string, int> count{{"Z1", 1}, {"Z2", 3}, {"Z3", 4}, {"Z4", 1}};
    for (const auto& [piece, n] : count) EXPECT_EQ(games::shapes::remaining(p.h.game().context(), p.shape(piece)), n) << piece;

    const ui::Bitmap& f = p.h.frame(p.h.form1().window);
    auto at = [&](ui::Point q) { return f.at(p.onArea(q).x, p.onArea(q).y); };
    const ui::Pixel green = ui::pixelRgb(0, 225, 0), yellow = ui::pixelRgb(255, 255, 0), red = ui::pixelRgb(255, 0, 0);
    EXPECT_EQ(at({2, 2}), green);
    EXPECT_EQ(at({148, 97}), yellow);  // L2's corner: targets have no outline
    EXPECT_EQ(at({178, 111}), yellow);
    EXPECT_EQ(at({345, 2}), 0u);  // Z1's black outline
    EXPECT_EQ(at({346, 3}), red);
    EXPECT_EQ(at({440, 60}), red);  // Z2's middle
    EXPECT_EQ(f.at(screenPlace.left + 485 + 16, screenPlace.top + 256 + 16), ui::pixelRgb(0, 0, 255));  // the exit
    EXPECT_EQ(f.at(screenPlace.left + 4, screenPlace.top + 4), green);  // Panel5 around the play area
}

TEST(ShapePuzzle, LocomotiveAndRewardOpenThePuzzleAsItWasLeft) {
    PuzzlePlay p;
    auto backToTheRoom = [&] {
        p.h.element("Panel5").hide();
        p.h.element("Panel5").moveTo(-416, 72);
        p.h.element("Panel1").show();
        p.h.clearSounds();
    };
    auto expectPuzzleShown = [&] {
        EXPECT_EQ(p.h.element("Panel5").bounds(), screenPlace);
        EXPECT_TRUE(p.h.element("Panel5").showing());
        EXPECT_FALSE(p.h.element("Panel1").visible());
        EXPECT_THAT(p.redTargets(), ElementsAre("L2"));
        EXPECT_FALSE(p.h.element("Z4").visible());
    };
    p.drop("Z4", {148, 97});

    backToTheRoom();
    p.h.click("Image20");
    EXPECT_THAT(p.h.sounds(), ElementsAre(Async("lok.wav")));
    expectPuzzleShown();

    backToTheRoom();
    p.h.element("Image21").show();
    p.h.click("Image21");
    EXPECT_THAT(p.h.sounds(), IsEmpty());
    expectPuzzleShown();
}

// Each drop in a fresh puzzle, with the targets listed taken beforehand. The
// four blocks touch their neighbours by a row or column of pixels, so a block
// dropped exactly onto one of them overlaps others too: the search order
// L2 … l10 decides.
TEST(ShapePuzzle, DropTakesTheFirstFreeOverlappedTargetOfItsKind) {
    struct Case {
        const char* what;
        const char* piece;
        ui::Point at;  // top-left in the play area
        std::vector<std::string> takenBefore;
        const char* taken;  // nullptr: nothing fits
    };
    const std::vector<Case> cases = {
        {"touching L2's left edge", "Z4", {88, 97}, {}, nullptr},
        {"touching L2's bottom edge", "Z4", {148, 125}, {}, nullptr},
        {"one pixel over L2's left edge", "Z4", {89, 97}, {}, "L2"},
        {"one pixel over L2's top-left corner", "Z4", {89, 70}, {}, "L2"},
        {"exactly onto a red target", "Z4", {148, 97}, {"L2"}, nullptr},
        {"the chimney onto the small block", "Z1", {148, 97}, {}, nullptr},
        {"a wheel onto a block", "Z2", {11, 124}, {}, nullptr},
        {"a wheel between L7 and L8", "Z2", {110, 209}, {}, "L7"},
        {"a wheel onto L8", "Z2", {166, 209}, {}, "L8"},
        {"onto L3", "Z3", {227, 20}, {}, "L3"},
        {"onto L3, L3 taken", "Z3", {227, 20}, {"L3"}, "L5"},
        {"onto L3, L3 and L5 taken", "Z3", {227, 20}, {"L3", "L5"}, "L6"},
        {"onto L3, L3, L5 and L6 taken", "Z3", {227, 20}, {"L3", "L5", "L6"}, nullptr},
        {"onto L4", "Z3", {11, 124}, {}, "L4"},
        {"onto L4, L4 taken", "Z3", {11, 124}, {"L4"}, "L5"},
        {"onto L5", "Z3", {123, 124}, {}, "L3"},
        {"onto L5, L3 taken", "Z3", {123, 124}, {"L3"}, "L4"},
        {"onto L5, L3 and L4 taken", "Z3", {123, 124}, {"L3", "L4"}, "L5"},
        {"onto L5, L3, L4 and L5 taken", "Z3", {123, 124}, {"L3", "L4", "L5"}, "L6"},
        {"onto L6", "Z3", {227, 124}, {}, "L3"},
        {"onto L6, L3 taken", "Z3", {227, 124}, {"L3"}, "L5"},
        {"onto L6, L3 and L5 taken", "Z3", {227, 124}, {"L3", "L5"}, "L6"},
        {"partly outside the play area, by its full rectangle", "Z3", {-50, 124}, {}, "L4"},
    };
    std::int64_t pause = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PuzzlePlay p;
        p.h.advance(pause += 97);  // each drop draws from another seed
        for (const std::string& t : c.takenBefore) p.shape(t).setBrush(ui::colors::red);
        ui::Element& piece = p.h.element(c.piece);
        const int count = games::shapes::remaining(p.h.game().context(), piece);

        const std::uint32_t seed = p.drop(c.piece, c.at);

        std::vector<std::string> expectedRed = c.takenBefore;
        if (c.taken) expectedRed.push_back(c.taken);
        std::vector<std::string> nowRed = p.redTargets();
        std::sort(expectedRed.begin(), expectedRed.end());
        std::sort(nowRed.begin(), nowRed.end());
        EXPECT_EQ(nowRed, expectedRed);
        EXPECT_EQ(games::shapes::remaining(p.h.game().context(), piece), count - (c.taken ? 1 : 0));
        EXPECT_EQ(piece.visible(), games::shapes::remaining(p.h.game().context(), piece) > 0);
        EXPECT_EQ(p.place(c.piece), home[kindOf.at(c.piece)]);
        EXPECT_EQ(p.h.sounds(), dropSound(c.taken != nullptr, seed));
        EXPECT_FALSE(p.h.form1().timer("Timer3").enabled());
    }
}

// The pointer keeps the grab point; a move without the left button, or a
// drag with the right one, moves nothing. Any button's release drops.
TEST(ShapePuzzle, OnlyTheLeftButtonDragsAndAnyReleaseDrops) {
    PuzzlePlay p;
    const ui::Point z1 = p.onArea({345 + 20, 2 + 30});
    p.h.mouseMove(z1);
    p.h.mouseMove({z1.x - 100, z1.y + 40});
    EXPECT_EQ(p.place("Z1"), (ui::Point{345, 2}));

    p.h.mouseDown(z1);
    for (ui::Point by : {ui::Point{-1, 0}, ui::Point{-37, 11}, ui::Point{-300, 23}, ui::Point{-420, -100}}) {
        p.h.mouseMove({z1.x + by.x, z1.y + by.y});
        EXPECT_EQ(p.place("Z1"), (ui::Point{345 + by.x, 2 + by.y}));
    }
    p.h.mouseUp({z1.x - 420, z1.y - 100});
    EXPECT_EQ(p.place("Z1"), home[1]);

    // a right-button press and release at home runs the drop: nothing fits
    const ui::Point z4 = p.onArea({345 + 30, 210 + 14});
    p.h.clearSounds();
    p.h.mouseDown(z4, ui::MouseButton::Right);
    p.h.mouseMove({z4.x - 200, z4.y - 100});
    EXPECT_EQ(p.place("Z4"), (ui::Point{345, 210}));
    const std::uint32_t seed = p.seedNow();
    p.h.mouseUp({z4.x - 200, z4.y - 100}, ui::MouseButton::Right);
    EXPECT_EQ(p.h.sounds(), dropSound(false, seed));
    EXPECT_EQ(p.place("Z4"), (ui::Point{345, 216}));  // kind 2's home, 6 px below its start
    EXPECT_THAT(p.redTargets(), IsEmpty());
    EXPECT_EQ(games::shapes::remaining(p.h.game().context(), p.h.element("Z4")), 1);
}

// The mouse stays with the piece outside the play area and the window: the
// release out there is a drop like any other.
TEST(ShapePuzzle, DragReleasedOutsideTheWindowStillDrops) {
    PuzzlePlay p;
    struct Case {
        const char* piece;
        ui::Point release;  // in the window
    };
    for (const Case& c : {Case{"Z2", {700, 500}}, Case{"Z3", {-30, 500}}, Case{"Z1", {300, -20}}}) {
        SCOPED_TRACE(c.piece);
        p.h.clearSounds();
        const ui::Point grab{10, 10};
        const ui::Point start = p.onArea({p.place(c.piece).x + grab.x, p.place(c.piece).y + grab.y});
        p.h.mouseDown(start);
        p.h.mouseMove({start.x + 1, start.y + 1});
        p.h.mouseMove(c.release);
        EXPECT_EQ(p.h.element(c.piece).windowRect().left, c.release.x - grab.x);
        EXPECT_EQ(p.h.element(c.piece).windowRect().top, c.release.y - grab.y);
        const std::uint32_t seed = p.seedNow();
        p.h.mouseUp(c.release);
        EXPECT_EQ(p.h.game().loop().captured(), nullptr);
        EXPECT_EQ(p.place(c.piece), home[kindOf.at(c.piece)]);
        EXPECT_EQ(p.h.sounds(), dropSound(false, seed));
    }
    EXPECT_THAT(p.redTargets(), IsEmpty());
}

// Nine fitting drops: each piece goes when its last target is red; after the
// last praise "lokinRegal.wav" is waited for, and 83 ticks of 3 px drive the
// locomotive off before the room comes back with the reward on the shelf.
TEST(ShapePuzzle, WholePuzzleDrivesOffAndPutsTheRewardOnTheShelf) {
    PuzzlePlay p;
    const std::map<std::string, std::vector<int>> countsAfterEachDrop = {
        {"Z1", {0, 0, 0, 0, 0, 0, 0, 0, 0}}, {"Z4", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Z2", {3, 3, 2, 1, 0, 0, 0, 0, 0}}, {"Z3", {4, 4, 4, 4, 4, 3, 2, 1, 0}},
    };
    std::vector<Heard> expected = p.playToTheEnd([&](int drop) {
        SCOPED_TRACE("after drop " + std::to_string(drop + 1));
        for (const auto& [name, counts] : countsAfterEachDrop) {
            EXPECT_EQ(games::shapes::remaining(p.h.game().context(), p.h.element(name)), counts[std::size_t(drop)]) << name;
            EXPECT_EQ(p.h.element(name).visible(), counts[std::size_t(drop)] > 0) << name;
        }
        EXPECT_EQ(p.h.form1().timer("Timer3").enabled(), drop == 8);
    });
    expected.push_back(Sync("lokinRegal.wav"));
    EXPECT_EQ(p.h.sounds(), expected);
    EXPECT_EQ(p.redTargets().size(), 9u);

    // the first tick fell due while "lokinRegal.wav" held the program
    const auto& last = p.h.soundRecords().back();
    EXPECT_EQ(p.h.now(), last.at + last.durationMs);
    EXPECT_EQ(p.h.element("Panel6").left(), 8 - 3);
    p.h.advance(81 * 100);
    EXPECT_EQ(p.h.element("Panel6").left(), 8 - 82 * 3);
    EXPECT_TRUE(p.h.element("Panel5").showing());
    EXPECT_TRUE(p.h.form1().timer("Timer3").enabled());
    // the locomotive is cut off at the play area's edge
    const ui::Bitmap& f = p.h.frame(p.h.form1().window);
    for (int x = 0; x < screenPlace.left; ++x) ASSERT_EQ(f.at(x, 250), ui::toPixel(16760767)) << "x " << x;

    p.h.clearSounds();
    p.h.advance(100);
    EXPECT_FALSE(p.h.form1().timer("Timer3").enabled());
    EXPECT_THAT(p.h.sounds(), IsEmpty());
    EXPECT_EQ(p.h.element("Panel6").left(), 8);
    EXPECT_FALSE(p.h.element("Panel5").visible());
    EXPECT_TRUE(p.h.element("Panel1").visible());
    EXPECT_FALSE(p.h.element("Image20").visible());
    EXPECT_TRUE(p.h.element("Image21").visible());
    EXPECT_TRUE(p.h.get<ui::Picture>("Image21").hasPicture());
    EXPECT_TRUE(games::shapes::module.won(p.h.game().context()));
    EXPECT_THAT(p.redTargets(), IsEmpty());
    for (const auto& [name, kind] : kindOf) {
        EXPECT_TRUE(p.h.element(name).visible()) << name;
        EXPECT_EQ(p.place(name), home[kind]) << name;
    }
    EXPECT_EQ(games::shapes::remaining(p.h.game().context(), p.h.element("Z1")), 1);
    EXPECT_EQ(games::shapes::remaining(p.h.game().context(), p.h.element("Z2")), 3);
    EXPECT_EQ(games::shapes::remaining(p.h.game().context(), p.h.element("Z3")), 4);
    EXPECT_EQ(games::shapes::remaining(p.h.game().context(), p.h.element("Z4")), 1);

    // the reward opens the fresh puzzle; quitting records the win in line 2
    p.h.click("Image21");
    EXPECT_TRUE(p.h.element("Panel5").showing());
    EXPECT_FALSE(p.h.element("Panel1").visible());
    p.h.element("Panel5").hide();
    p.h.element("Panel1").show();
    p.h.click("Image3");
    p.h.click("Image9");
    EXPECT_EQ(p.dir.read("m1.dat"), savedProgress("01000"));
}

TEST(ShapePuzzle, DriveOffWithoutTheRewardPictureStopsAtTheLoad) {
    PuzzlePlay p(false);
    p.playToTheEnd();
    p.h.advance(82 * 100);
    EXPECT_THAT(p.h.errorBoxes(), ElementsAre("Datei Lok2.bmp kann nicht geöffnet werden."));
    EXPECT_FALSE(p.h.form1().timer("Timer3").enabled());
    EXPECT_TRUE(p.h.element("Z3").visible());
    EXPECT_THAT(p.redTargets(), IsEmpty());
    EXPECT_FALSE(p.h.element("Image20").visible());
    EXPECT_TRUE(p.h.element("Image21").visible());
    EXPECT_TRUE(p.h.element("Panel5").visible());
    EXPECT_FALSE(p.h.element("Panel1").visible());
    // the exit still leads back to the room
    p.h.closeErrorBox();
    p.h.click("Shape8");
    p.h.click("Image9");
    EXPECT_TRUE(p.h.element("Panel1").visible());
    EXPECT_FALSE(p.h.element("Panel5").visible());
}

// The exit hides the puzzle while the dialog asks; no brings it back with
// its pieces where they were, yes leaves it so until the next entry.
TEST(ShapePuzzle, LeavingHalfDoneAndComingBackFindsThePuzzleAsItWas) {
    PuzzlePlay p;
    p.drop("Z2", {166, 209});
    p.drop("Z1", {39, 25});
    auto expectHalfDone = [&] {
        EXPECT_TRUE(p.h.element("Panel5").showing());
        EXPECT_FALSE(p.h.element("Panel1").visible());
        EXPECT_THAT(p.redTargets(), ElementsAre("L8", "l10"));
        EXPECT_EQ(games::shapes::remaining(p.h.game().context(), p.h.element("Z2")), 2);
        EXPECT_TRUE(p.h.element("Z2").visible());
        EXPECT_FALSE(p.h.element("Z1").visible());
        EXPECT_EQ(p.place("Z4"), (ui::Point{345, 210}));
    };

    p.h.clearSounds();
    const ui::Point exit = p.h.centre("Shape8");
    p.h.mouseDown(exit, ui::MouseButton::Right);
    p.h.mouseUp(exit, ui::MouseButton::Right);
    EXPECT_FALSE(p.h.element("Panel5").visible());
    EXPECT_TRUE(p.h.element("Panel3").visible());
    EXPECT_EQ(p.h.element("Panel1").tag, 3);
    EXPECT_THAT(p.h.sounds(), ElementsAre(Async("regal2.wav")));

    p.h.click("Image10");
    expectHalfDone();

    p.h.click("Shape8");
    p.h.click("Image9");
    EXPECT_FALSE(p.h.element("Panel5").visible());
    EXPECT_TRUE(p.h.element("Panel1").visible());
    EXPECT_EQ(p.h.element("Panel1").tag, 0);
    p.h.click("Image20");
    expectHalfDone();
}

double luminance(ui::Pixel p) {
    auto channel = [](int c) {
        const double s = c / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(int(p >> 16 & 255)) + 0.7152 * channel(int(p >> 8 & 255)) + 0.0722 * channel(int(p & 255));
}

double contrast(ui::Pixel a, ui::Pixel b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The yellow locomotive is ringed by a dark outline that stands out from the
// lavender floor; black, its key colour, would not be drawn at all.
TEST(ShapePuzzle, RoomLocomotiveHasADarkOutlineOnTheFloor) {
    PuzzlePlay p;
    p.h.click("Shape8");
    p.h.click("Image9");
    const auto& loco = p.h.get<ui::Picture>("Image20");
    const ui::Bitmap& pic = *loco.picture();
    const ui::Pixel key = pic.at(0, pic.height() - 1);
    ASSERT_EQ(key, 0u);
    const ui::Rect place = loco.windowRect();
    const ui::Bitmap& f = p.h.frame(p.h.form1().window);
    const ui::Pixel floor = f.at(place.left, place.top);  // a see-through corner
    int edge = 0;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) {
            const ui::Pixel px = pic.at(x, y);
            if (px == key) continue;
            bool nextToKey = x == 0 || y == 0 || x == pic.width() - 1 || y == pic.height() - 1;
            for (ui::Point d : {ui::Point{1, 0}, ui::Point{-1, 0}, ui::Point{0, 1}, ui::Point{0, -1}}) {
                const int nx = x + d.x, ny = y + d.y;
                if (nx >= 0 && ny >= 0 && nx < pic.width() && ny < pic.height() && pic.at(nx, ny) == key) nextToKey = true;
            }
            if (!nextToKey) continue;
            ++edge;
            EXPECT_GE(contrast(px, floor), 4.5) << "edge pixel at " << x << "," << y;
            EXPECT_EQ(f.at(place.left + x, place.top + y), px) << "edge pixel at " << x << "," << y << " is not shown";
        }
    EXPECT_GT(edge, 100);
}

}  // namespace PN_TEST_FILE
