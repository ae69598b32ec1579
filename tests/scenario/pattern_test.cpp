/*
 * Plays a picture-pattern game through the whole program: tests click elements, move a simulated
 * clock forward and then look at pictures, sounds, gauge, stage and round counter. A small driver
 * owns the folder and the running program, and turns pixels back into fruit numbers so that what
 * is drawn can be checked against the slots the game keeps. The usual path is to enter from the
 * room, click the choice whose slot equals the gap's, and let the ball's animation end before
 * looking at the next board. Time passes only by explicit advances, so exact ticks can be checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/pattern/handlers.h"
#include "games/pattern/state.h"
#include "fixture_files.h"
#include "harness.h"
#include "player_fixture.h"
#include "ui/gauge.h"
#include "ui/panel.h"
#include "ui/picture.h"

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace PN_TEST_FILE {

// What a tile shows, by comparing its inner square with the source pictures.
constexpr int blank = 0;     // 1 … 5: apple, cherries, pear, grape, banana
// One more than the index of "frage" in the list below, because shownFruit returns index plus one.
// Adding or moving a source picture shifts this number and the fruit numbers with it.
constexpr int question = 6;
constexpr int unknown = -1;
const std::array<const char*, 6> sourcesByNumber{"Apfel", "Kirsche", "Birne", "Traube", "Banane", "frage"};

// The slots of x1 to x8 at each stage; the eighth is the gap, so it names the slot of the right
// answer. Slots are not fruits: at stage 4 the row 1 0 2 1 0 2 1 0 says that x1, x4 and x7 share a
// fruit and that the choice with slot 0 is right. Stage 0 has the same row as stage 1.
const std::map<int, std::vector<int>> rowSlotsOfStage = {
    {0, {1, 0, 1, 0, 1, 0, 1, 0}}, {1, {1, 0, 1, 0, 1, 0, 1, 0}}, {2, {1, 0, 0, 1, 0, 0, 1, 0}},
    {3, {1, 1, 0, 0, 1, 1, 0, 0}}, {4, {1, 0, 2, 1, 0, 2, 1, 0}}, {5, {1, 0, 2, 2, 1, 0, 2, 2}},
};

// Sixty-nine ticks of 100 ms. The ball test below pins both the tick length and the count, so a
// change to either has to be made here as well.
constexpr std::int64_t ballTicksMs = 6900;  // a right answer's whole animation
constexpr ui::Rect boardPlace{120, 153, 433, 273};

// Copies columns and rows 1 to 39, which leaves out the one-pixel ring of a 41 by 41 tile. The
// same offsets are read from tiles and source pictures, so two results are equal only if the
// drawing sits at the same place in both. The bitmap must be at least 40 pixels each way.
std::vector<ui::Pixel> innerSquare(const ui::Bitmap& b) {
    std::vector<ui::Pixel> out;
    for (int y = 1; y < 40; ++y)
        for (int x = 1; x < 40; ++x) out.push_back(b.at(x, y));
    return out;
}

// The whole program with the game window shown and the room reachable,
// played by clicks and clock advances.
class PatternPlay {
public:
    explicit PatternPlay(std::int64_t startMs = 0) {
        // muster.bmp is kept out of the links so that the next line creates a file of the test's
        // own instead of writing through a link into the shipped one. Tests may then replace or
        // remove it freely.
        linkShippedFiles(dir, {"muster.bmp"});
        dir.write("muster.bmp", bmp24(41, 40, 0x00C08040));
        h.form2().Timer1.setEnabled(false);  // no intro: the test shows the game window itself
        h.advance(startMs);                  // the clock time is the generator's seed
        // Showing the window comes after the clock has been moved, so that startMs is already the
        // current time when the game window comes up.
        h.form1().Show(h.game().loop());
        h.settle();
        h.clearSounds();
    }

    TempDir dir;
    // Declared after dir because members are initialised in order and destroyed in reverse: the
    // folder exists before the program starts and outlives it. The program is also constructed
    // before the constructor's body links the files, so the folder does not hold them yet at that
    // moment.
    Harness h{dir.path()};

    app::Context& ctx() { return h.game().context(); }
    ui::Picture& tile(int n) { return h.get<ui::Picture>("x" + std::to_string(n)); }
    int slot(int n) { return games::pattern::fruitSlot(ctx(), n); }
    ui::Gauge& gauge() { return h.get<ui::Gauge>("Gauge1"); }
    int stage() { return games::pattern::stage(ctx()); }
    // Returns a reference to the game's own counter, which lets a test preset it and so begin in
    // the middle of the stage sequence.
    int& rounds() { return games::pattern::roundsPlayed(ctx()); }
    bool showing(const char* name) { return h.element(name).showing(); }

    // The room as a chosen player finds it (without the room timer's welcome).
    void showRoom() {
        h.element("Panel4").hide();
        h.element("Panel1").show();
    }
    void enterFromRoom() {
        showRoom();
        h.click("Image4");
    }

    // Recognises a tile by exact pixel comparison, so one differing pixel inside the ring gives
    // unknown. A tile without a picture gives unknown too, while an all-white inside gives blank.
    // As these are -1 and 0, a check for at least 1 rejects both.
    int shownFruit(int tileNumber) {
        const ui::Bitmap* pic = tile(tileNumber).picture();
        if (!pic) return unknown;
        const auto inner = innerSquare(*pic);
        if (std::all_of(inner.begin(), inner.end(), [](ui::Pixel p) { return p == 0xFFFFFF; })) return blank;
        for (std::size_t i = 0; i < sourcesByNumber.size(); ++i)
            if (inner == innerSquare(*h.get<ui::Picture>(sourcesByNumber[i]).picture())) return int(i) + 1;
        return unknown;
    }

    std::vector<int> rowSlots() {
        std::vector<int> slots;
        for (int n = 1; n <= 8; ++n) slots.push_back(slot(n));
        return slots;
    }

    std::vector<int> visibleChoices() {
        std::vector<int> shown;
        for (int n = 9; n <= 11; ++n)
            if (tile(n).visible()) shown.push_back(n);
        return shown;
    }

    // Decides by slot and not by picture, so it follows the game's state even when the pictures on
    // the board come from an earlier one. Returns 0 if no visible choice has the gap's slot;
    // callers must check for that, as the tiles start at x1.
    int rightChoice() {
        for (int n : visibleChoices())
            if (slot(n) == slot(8)) return n;
        return 0;
    }
    // The lowest-numbered visible choice with another slot than the gap, or 0 if there is none.
    // With three choices a second wrong one may exist and is not reported.
    int wrongChoice() {
        for (int n : visibleChoices())
            if (slot(n) != slot(8)) return n;
        return 0;
    }

    // Plays one complete round: on return the ball has arrived and the next board, or the reward,
    // is up. No ball may be running at the call, since clicks are ignored meanwhile. The assertion
    // returns from this helper only, so after a failure the calling test carries on without a
    // click.
    void answerRight() {
        const int n = rightChoice();
        ASSERT_NE(n, 0) << "no visible choice matches the gap";
        h.click("x" + std::to_string(n));
        h.advance(ballTicksMs);
    }

    // Row and choices follow the slots: one fruit per slot, different slots
    // different fruits, each choice the fruit of its slot, the gap a question
    // mark, every tile with its white ring. Returns the fruits by slot.
    std::map<int, int> expectConsistentBoard() {
        std::map<int, int> fruitOfSlot;
        for (int n = 1; n <= 7; ++n) {
            const int fruit = shownFruit(n), slot = this->slot(n);
            EXPECT_GE(fruit, 1) << "x" << n;
            EXPECT_LE(fruit, 5) << "x" << n;
            // emplace keeps the fruit first seen for a slot, so later tiles are compared with it.
            // At stage 1, if x1 shows a pear for slot 1, then x3, x5 and x7 must show pears as
            // well.
            auto [it, added] = fruitOfSlot.emplace(slot, fruit);
            EXPECT_EQ(it->second, fruit) << "x" << n << " shows another fruit for slot " << slot;
        }
        std::set<int> distinct;
        for (auto [slot, fruit] : fruitOfSlot) distinct.insert(fruit);
        EXPECT_EQ(distinct.size(), fruitOfSlot.size()) << "two slots show the same fruit";
        std::set<int> choiceSlots;
        for (int n : visibleChoices()) {
            choiceSlots.insert(slot(n));
            // A choice whose slot does not occur in x1 to x7 gets the map's default of 0 here,
            // which no fruit matches. The check thus also demands that the choices come from
            // fruits seen in the row.
            EXPECT_EQ(shownFruit(n), fruitOfSlot[slot(n)]) << "x" << n;
        }
        EXPECT_EQ(choiceSlots.size(), visibleChoices().size()) << "two choices show the same fruit";
        EXPECT_TRUE(choiceSlots.count(slot(8))) << "the missing fruit is not offered";
        EXPECT_EQ(shownFruit(8), question);
        for (int n = 1; n <= 11; ++n) {
            const ui::Bitmap& pic = *tile(n).picture();
            for (int i = 0; i <= 40; ++i)
                for (ui::Point p : {ui::Point{i, 0}, ui::Point{i, 40}, ui::Point{0, i}, ui::Point{40, i}})
                    if (pic.at(p.x, p.y) != 0xFFFFFF) {
                        ADD_FAILURE() << "x" << n << "'s ring is not white at " << p.x << "," << p.y;
                        // Stops at the first bad pixel, so that a wholly misdrawn ring gives one
                        // failure and not up to 164 for each tile.
                        return fruitOfSlot;
                    }
        }
        return fruitOfSlot;
    }

    // The game played to its next win, from wherever it stands.
    void playToWin() {
        // A win hides the board and sets the gauge back to 0, so it is the hidden Panel2 that
        // normally ends the loop. The limit of twenty rounds keeps a game that fails to win from
        // looping on.
        for (int i = 0; i < 20 && gauge().value() < 20 && showing("Panel2"); ++i) answerRight();
    }
};

// Which of the five sounds is played is left open; the test asks only for one of them, played
// asynchronously.
bool isPraise(const Heard& s) {
    static const std::set<std::string> praise{"guts.wav", "bravo.wav", "fan.wav", "wau.wav", "richtig.wav"};
    return s.mode == sound::Mode::Async && praise.count(s.name);
}
bool isOops(const Heard& s) {
    static const std::set<std::string> oops{"fast.wav", "traurig.wav", "ups.wav", "falscH.wav"};
    return s.mode == sound::Mode::Async && oops.count(s.name);
}

TEST(PatternGame, FirstEntryShowsTheFirstBoardWithAppleCherriesOrPearOnly) {
    // Counts the games whose right answer is the left choice. It must end strictly between 0 and
    // 16, which shows that the side varies with the starting time.
    int leftIsRight = 0;
    constexpr int games = 16;
    for (int g = 0; g < games; ++g) {
        SCOPED_TRACE("started at " + std::to_string(g * 1013) + " ms");
        PatternPlay p(g * 1013);
        p.enterFromRoom();
        EXPECT_THAT(p.h.sounds(), ElementsAre(Async("muster.wav")));
        EXPECT_EQ(p.h.element("Panel2").bounds(), boardPlace);
        EXPECT_TRUE(p.showing("Panel2"));
        EXPECT_FALSE(p.showing("Panel1"));
        EXPECT_EQ(p.stage(), 1);
        EXPECT_EQ(p.rowSlots(), rowSlotsOfStage.at(1));
        EXPECT_EQ(p.visibleChoices(), (std::vector<int>{9, 10}));
        EXPECT_TRUE(p.showing("Bevel1"));
        EXPECT_TRUE(p.showing("Bevel2"));
        EXPECT_EQ(p.h.element("Bevel1").width(), 97);
        EXPECT_EQ(p.gauge().value(), 0);
        for (auto [slot, fruit] : p.expectConsistentBoard()) EXPECT_LE(fruit, 3) << "slot " << slot;
        if (p.slot(9) == p.slot(8)) ++leftIsRight;
    }
    EXPECT_GT(leftIsRight, 0);
    EXPECT_LT(leftIsRight, games);
}

TEST(PatternGame, TheBoardLooksAsLaidOut) {
    PatternPlay p;
    p.enterFromRoom();
    const ui::Bitmap& f = p.h.frame(p.h.form1().window);
    // Takes coordinates relative to the board and adds its place in the window: at(48, 24) reads
    // window pixel 168, 177.
    auto at = [&](int x, int y) { return f.at(boardPlace.left + x, boardPlace.top + y); };
    const ui::Pixel rowBar = ui::pixelRgb(0, 128, 255), choiceArea = ui::pixelRgb(128, 0, 255);
    // the tiles' white ring and ground are see-through
    EXPECT_EQ(at(48, 24), rowBar);    // x1's top-left corner
    EXPECT_EQ(at(152, 104), choiceArea);  // x9's top-left corner
    EXPECT_EQ(at(48, 10), ui::pixelRgb(9, 9, 255));  // the board above the bar
    EXPECT_EQ(at(39, 80), 0xFFFFFF);  // the ball's path: l1's white middle
    EXPECT_EQ(at(38, 80), 0x000000);  // and its black outline
    EXPECT_EQ(at(90, 127), 0xFFFFFF);  // Shape2
    EXPECT_EQ(at(139, 127), ui::pixelRgb(255, 255, 0));  // the ball's yellow middle
    EXPECT_EQ(at(360, 248), ui::pixelRgb(255, 0, 0));  // the exit circle
    EXPECT_EQ(at(40, 176), ui::pixelRgb(9, 9, 255));  // kontrollim stays hidden
    // the question mark's own pixels are in the gap
    const ui::Bitmap& frage = *p.h.get<ui::Picture>("frage").picture();
    // The gap x8 begins at 328, seven tiles of 40 pixels to the right of x1 at 48. White pixels
    // are skipped because they are see-through on the board; the count makes sure that the
    // comparison was not empty.
    int questionPixels = 0;
    for (int y = 1; y < 40; ++y)
        for (int x = 1; x < 40; ++x)
            if (frage.at(x, y) != 0xFFFFFF) {
                ++questionPixels;
                EXPECT_EQ(at(328 + x, 24 + y), frage.at(x, y));
            }
    EXPECT_GT(questionPixels, 0);
}

TEST(PatternGame, GaugeNeedleStandsAtValueTwentiethsOfAHalfTurn) {
    PatternPlay p;
    p.enterFromRoom();
    const ui::Rect g = p.h.element("Gauge1").windowRect();
    // The gauge is the upper half of an ellipse, so its centre lies in the middle of the bottom
    // row and the vertical radius is the full height. Angles run from the left end over the top to
    // the right.
    const double cx = g.left + (g.width - 1) / 2.0, cy = g.top + g.height - 1;
    const double rx = (g.width - 1) / 2.0, ry = g.height - 1;
    const ui::Pixel yellow = ui::pixelRgb(255, 255, 0), blue = ui::pixelRgb(0, 0, 255);
    // whether a yellow pixel lies within `reach` of the point 0.6 of the way out at the angle
    auto yellowNear = [&](const ui::Bitmap& f, double degrees, int reach) {
        const double a = degrees * M_PI / 180;
        const int x = int(std::lround(cx - 0.6 * rx * std::cos(a))), y = int(std::lround(cy - 0.6 * ry * std::sin(a)));
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (f.at(x + dx, y + dy) == yellow) return true;
        return false;
    };
    struct Case {
        int value;
        std::vector<double> needleAt;  // angles from the left where the needle is
    };
    // An angle is value / 20 * 180 degrees, so 5 gives 45 and 15 gives 135. At 0 and 20 the needle
    // lies along the base line, away from all probed angles, hence the empty lists.
    const std::vector<Case> cases = {{0, {}}, {5, {45}}, {10, {90}}, {15, {135}}, {20, {}}, {25, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value));
        p.gauge().setValue(c.value);
        const ui::Bitmap& f = p.h.frame(p.h.form1().window);
        for (double probe : {30.0, 45.0, 60.0, 90.0, 120.0, 135.0, 150.0}) {
            // The needle must be within one pixel of its expected point but absent within three
            // pixels elsewhere, so rounding is forgiven while a needle at a wrong angle is still
            // found.
            if (std::count(c.needleAt.begin(), c.needleAt.end(), probe))
                EXPECT_TRUE(yellowNear(f, probe, 1)) << "no needle at " << probe << "°";
            else
                EXPECT_FALSE(yellowNear(f, probe, 3)) << "a needle at " << probe << "°";
        }
        EXPECT_EQ(f.at(int(cx), int(cy) - 50), c.value == 10 ? yellow : blue);
        EXPECT_EQ(f.at(int(cx), g.top), yellow);  // the rim
        EXPECT_EQ(f.at(g.left + 10, g.top + g.height - 1), yellow);  // the base line
    }
    EXPECT_EQ(p.gauge().value(), 20);  // 25 is clamped
}

TEST(PatternGame, WrongAnswersOnlySayOops) {
    PatternPlay p;
    p.enterFromRoom();
    std::vector<ui::Bitmap> before;
    // Copies the bitmaps themselves. Keeping pointers would compare the pictures with themselves
    // afterwards and hide any redrawing.
    for (int n = 1; n <= 11; ++n) before.push_back(*p.tile(n).picture());
    p.h.clearSounds();
    for (int i = 0; i < 6; ++i) {
        p.h.click("x" + std::to_string(p.wrongChoice()));
        p.h.advance(700);
    }
    const auto heard = p.h.sounds();
    ASSERT_EQ(heard.size(), 6u);
    for (const Heard& s : heard) EXPECT_PRED1(isOops, s);
    EXPECT_EQ(p.gauge().value(), 0);
    EXPECT_EQ(p.rounds(), 0);
    EXPECT_FALSE(p.h.form1().timer("Timer2").enabled());
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(*p.tile(n).picture(), before[std::size_t(n - 1)]) << "x" << n;
}

TEST(PatternGame, RightAnswerSendsTheBallAndIgnoresFurtherClicks) {
    PatternPlay p;
    p.enterFromRoom();
    const int chosen = p.rightChoice();
    // Must be read before the click, because the end of the round puts another board on the tiles.
    const int chosenFruit = p.shownFruit(chosen);
    p.h.clearSounds();
    p.h.click("x" + std::to_string(chosen));
    ASSERT_EQ(p.h.sounds().size(), 1u);
    EXPECT_PRED1(isPraise, p.h.sounds()[0]);
    EXPECT_EQ(p.gauge().value(), 1);
    EXPECT_TRUE(p.h.form1().timer("Timer2").enabled());
    EXPECT_EQ(innerSquare(*p.h.get<ui::Picture>("kontrollim").picture()), innerSquare(*p.tile(chosen).picture()));

    // while the ball runs, no answer counts and nothing sounds
    p.h.clearSounds();
    // Six seconds are sixty ticks, which brings the ball exactly to the gap. One of x9 and x10 is
    // the right choice and the other a wrong one, so both kinds of answer are tried while it runs.
    for (int t = 0; t < 6; ++t) {
        p.h.click("x9");
        p.h.click("x10");
        p.h.advance(1000);
    }
    EXPECT_THAT(p.h.sounds(), IsEmpty());
    EXPECT_EQ(p.gauge().value(), 1);

    // from the 60th tick the chosen fruit stands in the gap
    EXPECT_EQ(p.shownFruit(8), chosenFruit);
    p.h.advance(800);
    EXPECT_EQ(p.shownFruit(8), chosenFruit);
    EXPECT_TRUE(p.h.form1().timer("Timer2").enabled());
    p.h.advance(100);
    EXPECT_FALSE(p.h.form1().timer("Timer2").enabled());
    // The gauge already counted the answer at the click, but the round counter moves only when the
    // ball's last tick ends the round.
    EXPECT_EQ(p.rounds(), 1);
    p.expectConsistentBoard();
}

TEST(PatternGame, BallRollsAlongThePathAndTheRoundEndsOnTheSixtyNinthTick) {
    PatternPlay p;
    p.enterFromRoom();
    const int chosen = p.rightChoice();
    const int chosenFruit = p.shownFruit(chosen);
    p.h.click("x" + std::to_string(chosen));
    struct Tick {
        int tick;
        int left, top;
        int gap;
    };
    // The ball starts at 135, 122 and moves 3 pixels a tick: 32 ticks left reach 135 - 96 = 39,
    // tick 33 goes to 36 and up to 119, and tick 60 stops at 122 - 28 * 3 = 38. It then rests
    // there through tick 68 with the fruit in the gap.
    const std::vector<Tick> ticks = {
        {1, 132, 122, question}, {32, 39, 122, question},   {33, 36, 119, question},
        {59, 36, 41, question},  {60, 36, 38, chosenFruit}, {68, 36, 38, chosenFruit},
    };
    int done = 0;
    for (const Tick& t : ticks) {
        SCOPED_TRACE("tick " + std::to_string(t.tick));
        // Advances only by the ticks not yet passed, for example 31 ticks or 3100 ms from tick 1
        // to tick 32.
        p.h.advance((t.tick - done) * 100);
        done = t.tick;
        EXPECT_EQ(p.h.element("Shape5").left(), t.left);
        EXPECT_EQ(p.h.element("Shape5").top(), t.top);
        EXPECT_EQ(p.shownFruit(8), t.gap);
    }
    p.h.advance(100);
    EXPECT_EQ(p.h.element("Shape5").left(), 135);
    EXPECT_EQ(p.h.element("Shape5").top(), 122);
    EXPECT_EQ(games::pattern::ballStep(p.ctx()), 0);
    EXPECT_EQ(p.shownFruit(8), question);
}

// Twenty right answers, each followed by a new board; the stage moves on
// every fifth finished round and the twentieth answer wins.
TEST(PatternGame, StagesFollowOneAnotherUpToTheReward) {
    struct Case {
        int presetRounds;
        std::string stageOfRound;  // the stage each of the twenty rounds is played in
        int roundsAfterWin;
        int gapAfterWin;
    };
    // A finished round that ends a stage is followed by NextStage, which does
    // nothing at stage 0: the winning board is left with a blank gap.
    const std::vector<Case> cases = {
        {0, "11111222223333344444", 0, blank},
        {10, "12222233333444445555", 4, question},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("round counter preset to " + std::to_string(c.presetRounds));
        PatternPlay p;
        p.enterFromRoom();
        // With the counter at 10 the first finished round already ends stage 1 and the counter
        // restarts at 0. Stages 2, 3 and 4 then take five rounds each, and the last four rounds
        // fall in stage 5, which is why 4 remains after the win. From 0, the twentieth round both
        // wins and completes a group of five.
        p.rounds() = c.presetRounds;
        for (int round = 1; round <= 20; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            const int stage = c.stageOfRound[std::size_t(round - 1)] - '0';
            ASSERT_EQ(p.stage(), stage);
            EXPECT_EQ(p.rowSlots(), rowSlotsOfStage.at(stage));
            const bool three = stage >= 4;
            EXPECT_EQ(p.visibleChoices(), three ? (std::vector<int>{9, 10, 11}) : (std::vector<int>{9, 10}));
            EXPECT_EQ(p.h.element("Bevel1").width(), three ? 137 : 97);
            const auto fruits = p.expectConsistentBoard();
            EXPECT_EQ(fruits.size(), three ? 3u : 2u);
            p.h.clearSounds();
            p.answerRight();
            // The twentieth round is left out because the win has set the gauge back to 0 by the
            // time answerRight returns.
            if (round < 20) {
                EXPECT_EQ(p.gauge().value(), round);
            }
        }
        EXPECT_THAT(p.h.sounds(), ::testing::Contains(Async("muster2.wav")));
        EXPECT_TRUE(p.showing("Panel1"));
        EXPECT_FALSE(p.h.element("Panel2").visible());
        EXPECT_TRUE(p.h.element("Image8").visible());
        EXPECT_NE(p.h.get<ui::Picture>("Image8").picture(), nullptr);
        for (const char* fruit : {"Image4", "Image5", "Image6", "Image7"}) EXPECT_FALSE(p.h.element(fruit).visible()) << fruit;
        EXPECT_EQ(p.gauge().value(), 0);
        EXPECT_EQ(p.stage(), 0);
        EXPECT_EQ(p.rowSlots(), rowSlotsOfStage.at(0));
        EXPECT_EQ(p.rounds(), c.roundsAfterWin);
        EXPECT_EQ(p.shownFruit(8), c.gapAfterWin);

        // the reward starts a new two-choice game at stage 1, silently,
        // keeping the gap as the last game left it
        p.h.clearSounds();
        p.h.click("Image8");
        EXPECT_THAT(p.h.sounds(), IsEmpty());
        EXPECT_TRUE(p.showing("Panel2"));
        EXPECT_FALSE(p.showing("Panel1"));
        EXPECT_EQ(p.h.element("Panel2").bounds(), boardPlace);
        EXPECT_EQ(p.stage(), 1);
        EXPECT_EQ(p.visibleChoices(), (std::vector<int>{9, 10}));
        EXPECT_EQ(p.h.element("Bevel1").width(), 97);
        EXPECT_EQ(p.shownFruit(8), c.gapAfterWin);
        EXPECT_EQ(p.rowSlots(), rowSlotsOfStage.at(1));
        for (int n = 1; n <= 7; ++n) EXPECT_LE(p.shownFruit(n), 3) << "x" << n;
    }
}

TEST(PatternGame, OnlyTheFirstWinSoundsAndEveryWinReloadsTheReward) {
    PatternPlay p;
    p.enterFromRoom();
    p.playToWin();
    const auto first = *p.h.get<ui::Picture>("Image8").picture();
    // Replaces the reward picture between the two wins with one of another colour; only a fresh
    // load from the folder can show it at the second win.
    p.dir.write("muster.bmp", bmp24(41, 40, 0x0020A0E0));
    p.h.click("Image8");
    p.h.clearSounds();
    // One short of the winning 20, so a single right answer wins without playing a whole game.
    p.gauge().setValue(19);
    const int chosen = p.rightChoice();
    p.h.click("x" + std::to_string(chosen));
    // the reward waits for the ball: the board is hidden in the round's last tick
    p.h.advance(ballTicksMs - 100);
    EXPECT_TRUE(p.showing("Panel2"));
    p.h.advance(100);
    EXPECT_FALSE(p.showing("Panel2"));
    EXPECT_TRUE(p.showing("Panel1"));
    ASSERT_EQ(p.h.sounds().size(), 1u);  // only the praise
    EXPECT_PRED1(isPraise, p.h.sounds()[0]);
    const auto second = *p.h.get<ui::Picture>("Image8").picture();
    EXPECT_NE(first, second);
    EXPECT_EQ(second.at(0, 0), 0x20A0E0u);
}

TEST(PatternGame, WinningWithoutTheRewardPictureStopsAtTheLoad) {
    PatternPlay p;
    p.enterFromRoom();
    std::filesystem::remove(p.dir.path() / "muster.bmp");
    p.gauge().setValue(19);
    p.h.click("x" + std::to_string(p.rightChoice()));
    p.h.advance(ballTicksMs);
    EXPECT_THAT(p.h.errorBoxes(), ElementsAre("Datei muster.bmp kann nicht geöffnet werden."));
    EXPECT_TRUE(p.h.element("Image8").visible());
    EXPECT_EQ(p.h.get<ui::Picture>("Image8").picture(), nullptr);
    EXPECT_FALSE(p.h.element("Image4").visible());
    // The checks show where the load stands in the win: the reward is made visible, the fruits are
    // hidden and the gauge is cleared before it, while the stage reset and the change of panels
    // come after it.
    EXPECT_EQ(p.gauge().value(), 0);
    // what would have followed the load did not happen
    EXPECT_EQ(p.stage(), 1);
    EXPECT_TRUE(p.showing("Panel2"));
    EXPECT_FALSE(p.h.element("Panel1").visible());
    EXPECT_EQ(p.shownFruit(8), blank);
    EXPECT_FALSE(p.h.form1().timer("Timer2").enabled());
}

TEST(PatternGame, ExitCircleAsksWhetherToLeaveOnAnyButton) {
    for (ui::MouseButton button : {ui::MouseButton::Left, ui::MouseButton::Right}) {
        PatternPlay p;
        p.enterFromRoom();
        p.h.clearSounds();
        const ui::Point at = p.h.centre("Shape6");
        p.h.mouseDown(at, button);
        p.h.mouseUp(at, button);
        EXPECT_TRUE(p.showing("Panel3"));
        EXPECT_EQ(p.h.element("Panel1").tag, 1);
        EXPECT_THAT(p.h.sounds(), ElementsAre(Async("regal.wav")));
        EXPECT_TRUE(p.showing("Panel2"));  // the game stays visible beneath
    }
}

// Leaving by yes keeps the pictures but not the slots, the stage or the
// gauge; the round counter stays, and at stage 0 a fifth round leaves the
// answered board in place with a blank gap.
TEST(PatternGame, LeavingByYesAndComingBackPlaysAtStageZero) {
    PatternPlay p;
    if (!p.h.game().form1().window.find("Image9")) GTEST_SKIP() << "the room has no dialog yet";
    p.enterFromRoom();
    // Five rounds finish stage 1 and set the counter back to 0; the other two are counted within
    // stage 2.
    for (int i = 0; i < 7; ++i) p.answerRight();  // stage 2, round counter 2
    ASSERT_EQ(p.stage(), 2);
    std::vector<ui::Bitmap> pictures;
    for (int n = 1; n <= 11; ++n) pictures.push_back(*p.tile(n).picture());

    p.h.click("Shape6");
    p.h.clearSounds();
    p.h.click("Image9");
    EXPECT_THAT(p.h.sounds(), ::testing::Contains(Async("ja.wav")));
    EXPECT_TRUE(p.showing("Panel1"));
    EXPECT_FALSE(p.h.element("Panel2").visible());
    EXPECT_FALSE(p.showing("Panel3"));
    EXPECT_EQ(p.stage(), 0);
    EXPECT_EQ(p.gauge().value(), 0);
    EXPECT_EQ(p.rowSlots(), rowSlotsOfStage.at(0));
    EXPECT_EQ(p.rounds(), 2);

    p.h.click("Image6");
    EXPECT_TRUE(p.showing("Panel2"));
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(*p.tile(n).picture(), pictures[std::size_t(n - 1)]) << "x" << n;

    // the gap's slot is 0 now: the choice of slot 0 is right on the old board
    for (int round = 3; round <= 5; ++round) p.answerRight();
    // The two rounds from before leaving still count, so three more make five and reset the
    // counter. At stage 0 this brings no new board.
    EXPECT_EQ(p.rounds(), 0);
    EXPECT_EQ(p.stage(), 0);
    EXPECT_EQ(p.shownFruit(8), blank);
    for (int n = 1; n <= 7; ++n) EXPECT_GE(p.shownFruit(n), 1) << "x" << n;
    const int chosen = p.rightChoice();
    ASSERT_NE(chosen, 0);
    EXPECT_EQ(p.slot(chosen), 0);
    p.h.clearSounds();
    p.h.click("x" + std::to_string(chosen));
    EXPECT_TRUE(p.h.form1().timer("Timer2").enabled());
    ASSERT_EQ(p.h.sounds().size(), 1u);
    EXPECT_PRED1(isPraise, p.h.sounds()[0]);
    p.h.advance(ballTicksMs);
    p.expectConsistentBoard();  // the next right answer brings a new board
    // The gauge was cleared on leaving, so it holds the three answers to the old board plus the
    // one just given.
    EXPECT_EQ(p.gauge().value(), 4);
}

TEST(PatternGame, BoardIsFoundAsItWasLeftAndItsFirstDisplayRunsOnce) {
    PatternPlay p;
    int firstDisplays = 0;
    auto& board = p.h.get<ui::Panel>("Panel2");
    // Wraps the board's own handler to count its calls. The capture copies that handler before the
    // assignment replaces it, and the wrapper has to be in place before the first entry or the
    // first display would be missed.
    board.onResize = [&, inner = board.onResize](ui::Element& e) {
        ++firstDisplays;
        inner(e);
    };
    p.enterFromRoom();
    // One finished round gives the board a state that a fresh start would not have, so an unwanted
    // new game on a later visit would show in the gauge.
    p.answerRight();
    std::vector<ui::Bitmap> pictures;
    for (int n = 1; n <= 11; ++n) pictures.push_back(*p.tile(n).picture());
    for (int visit = 0; visit < 3; ++visit) {
        p.h.element("Panel2").hide();
        p.showRoom();
        p.h.click("Image5");
    }
    EXPECT_EQ(firstDisplays, 1);
    EXPECT_EQ(p.stage(), 1);
    EXPECT_EQ(p.gauge().value(), 1);
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(*p.tile(n).picture(), pictures[std::size_t(n - 1)]) << "x" << n;
}

TEST(PatternGame, DrawFruitPaintsOnlyFruitsOneToFive) {
    PatternPlay p;
    p.enterFromRoom();
    const ui::Bitmap before = *p.tile(1).picture();
    for (int fruit : {0, 6, -1})
        games::pattern::DrawFruit(p.ctx(), fruit, 1, "X");
    EXPECT_EQ(*p.tile(1).picture(), before);
    games::pattern::DrawFruit(p.ctx(), 4, 99, "X");  // no such tile: nothing happens
    for (int fruit = 1; fruit <= 5; ++fruit) {
        games::pattern::DrawFruit(p.ctx(), fruit, 1, "X");
        EXPECT_EQ(p.shownFruit(1), fruit);
    }
    // the ring stays white: the fruit goes inside it
    for (ui::Point corner : {ui::Point{0, 0}, ui::Point{40, 0}, ui::Point{0, 40}, ui::Point{40, 40}})
        EXPECT_EQ(p.tile(1).picture()->at(corner.x, corner.y), 0xFFFFFFu);
}

}  // namespace PN_TEST_FILE
