/*
 * Plays the letter puzzle headless through simulated mouse input and checks what the player would
 * see and hear: label positions and colours, visibility, sounds, the finish timer and the saved
 * file. The fixture puts a player in the room, enter opens the puzzle, and the drop helpers turn a
 * place in the panel into a press, moves and a release in window coordinates. The praise for a
 * good drop is drawn at random, so nextPraiseIs reseeds the loop's generator just before a drop
 * whose sound matters. Time moves on when a test advances it or a synchronous sound plays out. The
 * last two tests do without the fixture because they start with a picture file missing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "games/words/state.h"
#include "player_fixture.h"
#include "runtime/random.h"
#include "ui/label.h"
#include "ui/picture.h"

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace PN_TEST_FILE {

constexpr ui::Point puzzlePlace{86, 73};
const std::string praise[] = {"guts.wav", "bravo.wav", "fan.wav", "wau.wav", "richtig.wav"};

// A loose letter and its resting place, in panel coordinates like the label's own bounds.
struct Home {
    int label;
    ui::Point at;
};
// Kept in label order without gaps from 5 to 20, because WhereADroppedLetterLands looks a letter
// up as homes[label - 5].
constexpr Home homes[] = {
    {5, {40, 216}},   {6, {136, 216}},  {7, {112, 200}},  {8, {248, 200}},  {9, {48, 272}},   {10, {243, 152}},
    {11, {148, 128}}, {12, {262, 256}}, {13, {174, 112}}, {14, {328, 248}}, {15, {360, 136}}, {16, {312, 112}},
    {17, {392, 120}}, {18, {458, 129}}, {19, {376, 192}}, {20, {402, 248}},
};

// Which loose letter goes onto which target when a word is spelled.
using Placement = std::pair<int, int>;  // Label number, target number
// The two words share out letters 5 to 20 and targets 1 to 16, each used once, so spelling both
// completes the puzzle in either order.
constexpr Placement osterhase[] = {{5, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 5}, {10, 6}, {11, 7}, {12, 8}, {13, 9}};
// The labels do not run in target order here: the "s" on f11 is Label16 and the "t" on f12 is
// Label15.
constexpr Placement osterei[] = {{14, 10}, {16, 11}, {15, 12}, {17, 13}, {19, 14}, {20, 15}, {18, 16}};

// A player whose file records nothing won stands in the room, the welcome heard.
class WordPuzzle : public testing::Test {
protected:
    ui::Label& target(int n) { return h.get<ui::Label>("f" + std::to_string(n)); }
    ui::Label& letter(int n) { return h.get<ui::Label>("Label" + std::to_string(n)); }
    ui::Element& puzzle() { return h.element("Panel9"); }
    const games::words::Values& grab() { return games::words::values(h.game().context()); }
    ui::Element& room() { return h.element("Panel1"); }
    // Reads the element's own visible flag, not showing() as enter does: expectFresh also runs
    // after the finish, when Panel9 is hidden but its letters must still count as visible.
    bool shown(std::string_view name) { return h.element(name).visible(); }

    void enter(std::string_view from = "Image26") {
        h.click(from);
        ASSERT_TRUE(puzzle().showing());
    }

    // The next praise draw comes out as `r` (0 silence, 1 … 5 the praise sounds).
    void nextPraiseIs(int r) {
        // Tries seeds from 0 up until a probe generator's first draw(6) gives `r`, then seeds the
        // game's generator with it. This holds only for the very next draw, so call it directly
        // before the drop. An `r` that draw(6) can't give would keep the loop running for ever.
        for (std::uint32_t s = 0;; ++s) {
            runtime::Random probe;
            probe.seed(s);
            if (probe.draw(6) == r) return h.game().loop().random().seed(s);
        }
    }

    // Grabs the letter at (3, 20) in itself, drags it so that its top-left
    // stands at `to` in the panel and lets go with the same button.
    void dragTo(int n, ui::Point to, ui::MouseButton button = ui::MouseButton::Left) {
        const ui::Point grab{3, 20};
        const ui::Rect from = letter(n).windowRect();
        const ui::Rect panel = puzzle().windowRect();
        // `to` is relative to the panel while the mouse events are relative to the window, hence
        // the panel's corner; the grab offset is added because the pointer holds the letter 3 px
        // right of and 20 px below its top-left.
        const ui::Point release{panel.left + to.x + grab.x, panel.top + to.y + grab.y};
        h.mouseDown({from.left + grab.x, from.top + grab.y}, button);
        // A stop halfway, so that the letter is dragged over more than one move before the
        // release.
        h.mouseMove({(from.left + release.x) / 2, (from.top + release.y) / 2});
        h.mouseMove(release);
        h.mouseUp(release, button);
    }
    void dropOnTarget(int n, int t) {
        // The target's bounds are already in panel coordinates, which is what dragTo expects; the
        // letter ends with its top-left exactly on the target's.
        const ui::Rect r = target(t).bounds();
        dragTo(n, {r.left, r.top});
    }
    void spell(std::span<const Placement> word) {
        for (auto [n, t] : word) {
            // Reseeded for each letter, since each good drop draws anew. Silence keeps praise out
            // of the recorded sounds, so that only the word's own announcement can appear there.
            nextPraiseIs(0);
            dropOnTarget(n, t);
        }
    }

    // All letters shown at their homes, all targets white, no pictures.
    void expectFresh() {
        for (const Home& home : homes) {
            EXPECT_TRUE(letter(home.label).visible()) << "Label" << home.label;
            EXPECT_EQ(letter(home.label).bounds().left, home.at.x) << "Label" << home.label;
            EXPECT_EQ(letter(home.label).bounds().top, home.at.y) << "Label" << home.label;
        }
        // White stands for an empty target; a filled one has the colour of the letter it took.
        for (int t = 1; t <= 16; ++t) EXPECT_EQ(target(t).color(), ui::colors::white) << "f" << t;
        EXPECT_FALSE(shown("hase"));
        EXPECT_FALSE(shown("ei"));
        EXPECT_TRUE(shown("Shape9"));
        EXPECT_FALSE(h.form1().timer("Timer5").enabled());
    }

    // Must stay declared before `dir` and `h`, which are references to its members.
    PlayerInTheRoom player;
    PlayerFolder& dir = player.dir;
    Harness& h = player.h;
};

TEST_F(WordPuzzle, EntersFromEitherRoomObjectAsLaidOut) {
    for (const char* object : {"Image26", "Image27"}) {
        SCOPED_TRACE(object);
        enter(object);
        EXPECT_THAT(h.sounds(), ElementsAre(Async("oster.wav")));
        EXPECT_EQ(puzzle().bounds(), (ui::Rect{puzzlePlace.x, puzzlePlace.y, 489, 321}));
        EXPECT_FALSE(room().visible());
        expectFresh();
        // The grab X has a value before any letter is grabbed, unlike the grab Y, which is still
        // empty then.
        EXPECT_EQ(grab().grabX, 41);
        // Goes back to the room by hand, past the exit's question, so that the second object can
        // be clicked.
        puzzle().hide();
        room().show();
        h.clearSounds();
    }
}

// Every letter is drawn inside its own box in its own colour (targets
// white), on the green panel, with the red exit circle in its corner.
TEST_F(WordPuzzle, ThePuzzleLooksAsLaidOut) {
    enter();
    const ui::Bitmap& f = h.frame(h.form1().window);
    // Counts the pixels of exactly colour `c` in the element's box. The checks below ask for more
    // than 10, enough to show that a letter is drawn without fixing its shape.
    auto colouredPixels = [&](const ui::Element& e, ui::Color c) {
        const ui::Rect r = e.windowRect();
        int n = 0;
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x) n += f.at(x, y) == ui::toPixel(c);
        return n;
    };
    const ui::Rect panel = puzzle().windowRect();
    EXPECT_EQ(f.at(panel.left + 2, panel.top + 2), ui::toPixel(ui::colors::green));
    // The panel is 489 × 321, so this point lies 14 px in from its right and bottom edges, on the
    // exit circle.
    EXPECT_EQ(f.at(panel.left + 475, panel.top + 307), ui::toPixel(ui::colors::red));
    for (int t = 1; t <= 16; ++t) EXPECT_GT(colouredPixels(target(t), ui::colors::white), 10) << "f" << t;
    for (const Home& home : homes) {
        ui::Label& l = letter(home.label);
        EXPECT_GT(colouredPixels(l, l.color()), 10) << l.name();
        // A white letter would leave its target looking empty after a good drop.
        EXPECT_NE(l.color(), ui::colors::white) << l.name();
    }
}

TEST_F(WordPuzzle, ALetterFollowsThePointerWhereverItGoesAndReturnsHome) {
    enter();
    h.clearSounds();
    const ui::Rect start = letter(10).windowRect();
    h.mouseDown({start.left + 5, start.top + 11});
    EXPECT_EQ(grab().grabX, 5);
    EXPECT_EQ(grab().grabY, 11);
    // outside the panel and outside the window: the grab point stays under the pointer
    for (ui::Point p : {ui::Point{600, 20}, ui::Point{-30, 500}}) {
        // With the grab at (5, 11), a pointer at (600, 20) puts the letter's top-left at (595, 9)
        // in the window.
        h.mouseMove(p);
        EXPECT_EQ(letter(10).windowRect().left, p.x - 5);
        EXPECT_EQ(letter(10).windowRect().top, p.y - 11);
    }
    h.mouseUp({-30, 500});
    // Home is checked in panel coordinates, while the positions during the drag were window
    // coordinates.
    EXPECT_EQ(letter(10).bounds().left, 243);
    EXPECT_EQ(letter(10).bounds().top, 152);
    EXPECT_THAT(h.sounds(), IsEmpty());
}

TEST_F(WordPuzzle, ALetterOnItsEmptyTargetIsPraisedAndColoursIt) {
    enter();
    h.clearSounds();
    nextPraiseIs(2);
    const std::int64_t before = h.now();
    dropOnTarget(8, 4);  // the red "e"
    EXPECT_THAT(h.sounds(), ElementsAre(Sync("bravo.wav")));
    // A synchronous sound holds the game until it has played, so the clock moves on by exactly its
    // length.
    EXPECT_EQ(h.now() - before, h.soundRecords().back().durationMs);
    EXPECT_FALSE(letter(8).visible());
    // The letter is hidden but already back at its home place, so a reset only has to show it
    // again.
    EXPECT_EQ(letter(8).bounds().left, 248);
    EXPECT_EQ(letter(8).bounds().top, 200);
    EXPECT_EQ(target(4).color(), ui::rgb(255, 0, 0));

    // another "e" onto the filled target goes home without a sound
    h.clearSounds();
    // Draws a real praise on purpose: with a draw of 0 the silence checked below would prove
    // nothing.
    nextPraiseIs(2);
    dropOnTarget(13, 4);
    EXPECT_THAT(h.sounds(), IsEmpty());
    EXPECT_TRUE(letter(13).visible());
    EXPECT_EQ(letter(13).bounds().left, 174);
    EXPECT_EQ(letter(13).bounds().top, 112);
    EXPECT_EQ(target(4).color(), ui::rgb(255, 0, 0));
}

TEST_F(WordPuzzle, SilenceIsOneOfThePraiseDraws) {
    enter();
    h.clearSounds();
    nextPraiseIs(0);
    dropOnTarget(18, 16);
    EXPECT_THAT(h.sounds(), IsEmpty());
    EXPECT_FALSE(letter(18).visible());
    EXPECT_EQ(target(16).color(), ui::rgb(255, 0, 0));
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE(praise[r - 1]);
        // Letters 5 to 9 go onto f1 to f5, one for each praise. Neither word gets complete, so no
        // announcement mixes with the praise.
        const auto [n, t] = osterhase[r - 1];
        h.clearSounds();
        nextPraiseIs(r);
        dropOnTarget(n, t);
        EXPECT_THAT(h.sounds(), ElementsAre(Sync(praise[r - 1])));
    }
}

// The drop test takes the first empty target of the letter's kind in number
// order that overlaps the letter with a positive area.
TEST_F(WordPuzzle, WhereADroppedLetterLands) {
    struct Case {
        const char* what;
        int label;
        ui::Point at;  // the letter's top-left in the panel when let go
        int taking;    // 0: none, the letter goes home
    };
    // The cases share one puzzle and depend on their order. A letter may come again only after a
    // miss, as 7 and 14 do, and the last case finds f1 filled because the aqua O took it in the
    // case before. For the yellow t, x = 111 only touches f3's edge, an overlap of width 0, while
    // x = 112 overlaps it by one column.
    const Case cases[] = {
        {"the fuchsia r over the e f4 and the r f5", 9, {138, 8}, 5},
        {"the yellow t with its right edge on f3's left, over the s f2", 7, {111, 8}, 0},
        {"the yellow t one column further", 7, {112, 8}, 3},
        {"the aqua O over the s and the e that end Osterhase", 14, {200, 30}, 0},
        {"the aqua O overlapping f1 by one pixel", 14, {104, 44}, 1},
        {"the blue O onto the filled f1", 5, {60, 20}, 0},
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The targets' colours before the drop, to show that no target but the taking one changes.
        std::vector<ui::Color> before;
        for (int t = 1; t <= 16; ++t) before.push_back(target(t).color());
        // Praise 1 is audible, so a drop that was wrongly taken would be heard as well as seen.
        nextPraiseIs(1);
        h.clearSounds();
        dragTo(c.label, c.at);
        const Home& home = homes[c.label - 5];
        EXPECT_EQ(letter(c.label).bounds().left, home.at.x);
        EXPECT_EQ(letter(c.label).bounds().top, home.at.y);
        EXPECT_EQ(letter(c.label).visible(), c.taking == 0);
        for (int t = 1; t <= 16; ++t)
            EXPECT_EQ(target(t).color(), t == c.taking ? letter(c.label).color() : before[std::size_t(t - 1)]) << "f" << t;
        if (c.taking)
            EXPECT_THAT(h.sounds(), ElementsAre(Sync("guts.wav")));
        else
            EXPECT_THAT(h.sounds(), IsEmpty());
    }
}

TEST_F(WordPuzzle, ARightButtonPressAndReleaseAtHomeChangesNothing) {
    enter();
    h.clearSounds();
    const ui::Rect r = letter(12).windowRect();
    h.mouseDown({r.left + 4, r.top + 9}, ui::MouseButton::Right);
    h.mouseMove({r.left + 40, r.top - 60});
    h.mouseUp({r.left + 40, r.top - 60}, ui::MouseButton::Right);
    // The grab point is recorded for the right button too, here 4 and 9.
    EXPECT_EQ(grab().grabX, 4);
    EXPECT_EQ(grab().grabY, 9);
    expectFresh();
    EXPECT_THAT(h.sounds(), IsEmpty());
}

// A drag that began outside the game window reaches a letter before any
// letter was ever grabbed: there is no grab Y then.
TEST_F(WordPuzzle, AMoveOntoALetterBeforeAnyGrabLeavesItWhereItIs) {
    enter();
    ASSERT_EQ(grab().grabY, std::nullopt);
    // The press goes to the other form's window, so the left button is down while the moves below
    // reach Label11, yet no letter has had a press.
    h.mouse(h.form2().window, runtime::MouseAction::Down, {5, 5}, ui::MouseButton::Left);
    h.mouseMove(h.centre("Label11"));
    h.mouseMove({h.centre("Label11").x + 1, h.centre("Label11").y + 1});
    h.mouse(h.form2().window, runtime::MouseAction::Up, {5, 5}, ui::MouseButton::Left);
    EXPECT_EQ(letter(11).bounds().left, 148);
    EXPECT_EQ(letter(11).bounds().top, 128);
    EXPECT_THAT(h.errorBoxes(), IsEmpty());
}

TEST_F(WordPuzzle, OstereiFirstShowsTheEggFirstAndTheFinishWaitsForBoth) {
    enter();
    spell(osterei);
    EXPECT_TRUE(shown("ei"));
    EXPECT_FALSE(shown("hase"));
    EXPECT_TRUE(h.get<ui::Picture>("ei").hasPicture());
    EXPECT_TRUE(shown("Shape9"));
    EXPECT_FALSE(h.form1().timer("Timer5").enabled());
    ASSERT_FALSE(h.sounds().empty());
    EXPECT_EQ(h.sounds().back(), Sync("osterei.wav"));

    // a miss after the word is complete announces nothing again
    h.clearSounds();
    // Letter 10, the "h", is not placed yet, so it can still be dragged; it is let go away from
    // its target.
    dragTo(10, {10, 100});
    EXPECT_THAT(h.sounds(), IsEmpty());

    // Eight of the nine letters: the hare must wait for the last one.
    spell(std::span(osterhase).first(8));
    EXPECT_FALSE(shown("hase"));
    h.clearSounds();
    spell(std::span(osterhase).last(1));
    // Only the word is heard, because spell drew silence for the letter itself.
    EXPECT_THAT(h.sounds(), ElementsAre(Sync("osterhase.wav")));
    EXPECT_TRUE(shown("hase"));
    EXPECT_TRUE(shown("ei"));
    EXPECT_FALSE(shown("Shape9"));
    EXPECT_TRUE(h.form1().timer("Timer5").enabled());
}

TEST_F(WordPuzzle, TheFinishComesTwoSecondsLaterWithTheExitHiddenMeanwhile) {
    enter();
    spell(osterhase);
    spell(osterei);
    h.clearSounds();
    ASSERT_FALSE(shown("Shape9"));

    // One millisecond before the finish; the advance(1) further down brings it.
    h.advance(1999);
    h.click("Shape9");  // hidden: the click reaches the panel beneath
    EXPECT_FALSE(shown("Panel3"));
    // The exit's question would set the room's tag to 6, as TheExitAsksAndNoLeavesThePuzzleAsItWas
    // shows.
    EXPECT_EQ(room().tag, 0);
    EXPECT_TRUE(puzzle().visible());
    EXPECT_THAT(h.sounds(), IsEmpty());

    h.advance(1);
    EXPECT_THAT(h.sounds(), ElementsAre(Async("osterhe.wav")));
    EXPECT_FALSE(puzzle().visible());
    EXPECT_TRUE(room().visible());
    expectFresh();
    for (const char* reward : {"Image28", "Image29"}) {
        EXPECT_TRUE(shown(reward)) << reward;
        EXPECT_TRUE(h.get<ui::Picture>(reward).hasPicture()) << reward;
    }
    EXPECT_FALSE(shown("Image26"));
    EXPECT_FALSE(shown("Image27"));

    // A timer left running would bring the finish, and its sound, again within these ten seconds.
    h.advance(10000);
    EXPECT_THAT(h.sounds(), ElementsAre(Async("osterhe.wav")));
}

TEST_F(WordPuzzle, ARewardOnTheShelfOpensAFreshPuzzle) {
    enter();
    // The words are spelled in the opposite order to the test above; the finish comes either way.
    spell(osterei);
    spell(osterhase);
    h.advance(2000);
    for (const char* reward : {"Image28", "Image29"}) {
        SCOPED_TRACE(reward);
        h.clearSounds();
        enter(reward);
        EXPECT_THAT(h.sounds(), ElementsAre(Async("oster.wav")));
        EXPECT_EQ(puzzle().bounds().left, puzzlePlace.x);
        EXPECT_EQ(puzzle().bounds().top, puzzlePlace.y);
        expectFresh();
        puzzle().hide();
        room().show();
    }
}

TEST_F(WordPuzzle, TheWonPuzzleIsSavedInLineFive) {
    enter();
    spell(osterhase);
    spell(osterei);
    h.advance(2000);
    // Leaves the room by the door and answers yes before the file is read; the puzzle's win is the
    // fifth digit.
    h.click("Image3");
    h.click("Image9");
    EXPECT_EQ(dir.read("m1.dat"), savedProgress("00001"));
}

TEST_F(WordPuzzle, TheExitAsksAndNoLeavesThePuzzleAsItWas) {
    enter();
    spell(osterhase);
    dropOnTarget(17, 13);
    h.clearSounds();
    const ui::Rect exit = h.element("Shape9").windowRect();
    // The exit takes the right button as well. The point 12 px in lies on the circle, not in the
    // empty corner of its box.
    h.mouseDown({exit.left + 12, exit.top + 12}, ui::MouseButton::Right);
    h.mouseUp({exit.left + 12, exit.top + 12}, ui::MouseButton::Right);
    EXPECT_THAT(h.sounds(), ElementsAre(Async("regal2.wav")));
    EXPECT_EQ(room().tag, 6);
    EXPECT_TRUE(shown("Panel3"));
    EXPECT_TRUE(puzzle().visible());

    // Image10 is the question's no. The finished word, the filled target and the used letter must
    // all outlast it.
    h.click("Image10");
    EXPECT_FALSE(shown("Panel3"));
    EXPECT_TRUE(puzzle().visible());
    EXPECT_FALSE(room().visible());
    EXPECT_TRUE(shown("hase"));
    EXPECT_EQ(target(13).color(), ui::rgb(0, 0, 255));
    EXPECT_FALSE(letter(17).visible());
}

TEST_F(WordPuzzle, YesToTheExitResetsThePuzzleAndGivesTheShelfEggItsPictureUnseen) {
    enter();
    spell(osterhase);
    ASSERT_TRUE(shown("hase"));
    h.click("Shape9");
    h.clearSounds();
    h.click("Image9");
    EXPECT_THAT(h.sounds(), IsEmpty());
    EXPECT_EQ(room().tag, 0);
    EXPECT_FALSE(puzzle().visible());
    EXPECT_TRUE(room().visible());
    // The egg has its picture but stays hidden, because only one word was spelled and the puzzle
    // is not won.
    EXPECT_TRUE(h.get<ui::Picture>("Image28").hasPicture());
    EXPECT_FALSE(shown("Image28"));
    EXPECT_TRUE(shown("Image26"));
    expectFresh();

    // Entering again must find the same fresh state, not the half-finished puzzle.
    enter();
    expectFresh();
}

// The finish stops at the hare's picture, but only after the rewards stand on
// the shelf and the room is back: the child is never kept in the puzzle.
TEST(WordPuzzleMissingPicture, AMissingHase2GivesOneErrorBoxAndTheFinishIsNotRepeated) {
    PlayerInTheRoom player("00000", {"hase2.bmp"}, PlayerInTheRoom::Until::Choice);
    Harness& h = player.h;
    h.advance(1000);
    h.click("Image26");
    for (auto word : {std::span<const Placement>(osterhase), std::span<const Placement>(osterei)})
        for (auto [n, t] : word) {
            // Holding the letter 2 px inside its corner and letting go 2 px inside the target's
            // corner lays top-left on top-left. The praise is left to chance, as no sound is
            // checked here.
            const ui::Rect from = h.element("Label" + std::to_string(n)).windowRect();
            const ui::Rect to = h.element("f" + std::to_string(t)).windowRect();
            h.mouseDown({from.left + 2, from.top + 2});
            h.mouseMove({to.left + 2, to.top + 2});
            h.mouseUp({to.left + 2, to.top + 2});
        }
    h.advance(2000);
    EXPECT_THAT(h.errorBoxes(), ElementsAre("Datei hase2.bmp kann nicht geöffnet werden."));
    h.closeErrorBox();
    h.advance(10000);
    // The list keeps boxes that were closed, so a size of 1 means that no second one has come up.
    EXPECT_EQ(h.errorBoxes().size(), 1u);
    EXPECT_FALSE(h.form1().timer("Timer5").enabled());
    // the hare stands on the shelf without a picture
    EXPECT_TRUE(h.element("Image28").visible());
    // The hare is shown before its picture is loaded, so the failed load leaves it visible but
    // empty.
    EXPECT_TRUE(h.element("Image29").visible());
    EXPECT_FALSE(h.get<ui::Picture>("Image29").hasPicture());
    EXPECT_FALSE(h.element("Panel9").visible());
    EXPECT_TRUE(h.element("Panel1").visible());
    EXPECT_TRUE(h.element("Shape9").visible());
}

// Without "ei.bmp" the puzzle's yes can't give the shelf's egg its picture,
// and still brings the child back to the room.
TEST(WordPuzzleMissingPicture, WithoutEiTheYesStillLeadsBackToTheRoom) {
    PlayerInTheRoom player("00000", {"ei.bmp"}, PlayerInTheRoom::Until::Choice);
    Harness& h = player.h;
    // The missing file has already raised one box before the puzzle is entered. It stays in the
    // list after closing, which is why the message is expected twice at the end: once from here
    // and once from the yes.
    h.closeErrorBox();
    h.advance(8000);
    h.click("Image26");
    h.mouseDown(h.centre("Shape9"));
    h.mouseUp(h.centre("Shape9"));
    h.click("Image9");
    EXPECT_THAT(h.errorBoxes(), ElementsAre("Datei ei.bmp kann nicht geöffnet werden.", "Datei ei.bmp kann nicht geöffnet werden."));
    EXPECT_FALSE(h.element("Panel9").visible());
    EXPECT_TRUE(h.element("Panel1").visible());
}

}  // namespace PN_TEST_FILE
