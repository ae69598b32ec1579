/*
 * Plays the choice of a figure through the whole game: a test lays out progress files, skips the
 * intro, clicks a figure and reads the result off the room. expectShelf turns a WonGames into what
 * has to be shown, hidden or moved. What is written back is checked after leaving by the door
 * (Image3, then Image9 for yes) or through closeRequested. The files have to be in place before
 * the click, since the click decides which one is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/unit1.h"
#include "assets/picture_file.h"
#include "assets/resources.h"
#include "games/pattern/state.h"
#include "harness.h"
#include "player_fixture.h"
#include "shell/selection/progress_file.h"
#include "ui/gauge.h"
#include "ui/picture.h"

using namespace testing_support;
using namespace std::literals;
namespace PN_TEST_FILE {

// Which games a file records as won, by its first five lines.
struct WonGames {
    bool patternGame = false;
    bool shapePuzzle = false;
    bool eggHunt = false;
    bool maze = false;
    bool wordPuzzle = false;
};

// Pairs the image a player clicks with the file behind it. The image numbers don't follow the file
// numbers: Image17 leads to m1.dat, Image12 to m4.dat.
struct FigureFile {
    const char* figure;
    const char* file;
};
// From left to right on the screen.
const FigureFile figureFiles[] = {
    {"Image17", "m1.dat"}, {"Image15", "m2.dat"}, {"Image16", "m3.dat"}, {"Image12", "m4.dat"},
    {"Image13", "m5.dat"}, {"Image14", "m6.dat"}, {"Image18", "m7.dat"},
};

bool hasPicture(Harness& h, const char* name) { return h.get<ui::Picture>(name).hasPicture(); }

// Everything in the room that tells a won game from one not won.
void expectShelf(Harness& h, const WonGames& won) {
    for (const char* fruit : {"Image4", "Image5", "Image6", "Image7"})
        EXPECT_EQ(h.element(fruit).visible(), !won.patternGame) << fruit;
    EXPECT_EQ(h.element("Image8").visible(), won.patternGame);

    EXPECT_EQ(h.element("Image21").visible(), won.shapePuzzle);
    EXPECT_EQ(hasPicture(h, "Image21"), won.shapePuzzle);
    EXPECT_EQ(h.element("Image20").visible(), !won.shapePuzzle);

    EXPECT_EQ(h.element("Image24").visible(), won.eggHunt);
    EXPECT_EQ(hasPicture(h, "Image24"), won.eggHunt);
    EXPECT_EQ(h.element("Image23").visible(), !won.eggHunt);

    // The maze is told by position, not by images swapped for each other: the beetle stands at
    // 56,240 once it is won and at 366,246 before.
    const ui::Rect beetle = h.element("Image25").bounds();
    EXPECT_EQ((ui::Point{beetle.left, beetle.top}), (won.maze ? ui::Point{56, 240} : ui::Point{366, 246}));

    for (const char* reward : {"Image28", "Image29"}) {
        EXPECT_EQ(h.element(reward).visible(), won.wordPuzzle) << reward;
        EXPECT_EQ(hasPicture(h, reward), won.wordPuzzle) << reward;
    }
    for (const char* entry : {"Image26", "Image27"}) {
        EXPECT_EQ(h.element(entry).visible(), !won.wordPuzzle) << entry;
        EXPECT_EQ(hasPicture(h, entry), !won.wordPuzzle) << entry;
    }
}

// Each file records a different set of won games, so the shelf tells which
// file was read; quitting then rewrites that file and no other.
TEST(Selection, EachFigureReadsAndWritesOnlyItsOwnFile) {
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(figureFiles[n - 1].figure);
        TempDir dir;
        linkShippedFiles(dir);
        for (int m = 1; m <= 7; ++m)
            dir.write("m" + std::to_string(m) + ".dat", std::string(m & 1 ? "1" : "0") + "\n" + (m & 2 ? "1" : "0") + "\n" +
                                                             (m & 4 ? "1" : "0") + "\n");
        Harness h(dir.path());
        skipIntro(h);
        h.click(figureFiles[n - 1].figure);

        EXPECT_EQ(h.element("Panel4").hint, figureFiles[n - 1].file);
        expectShelf(h, {.patternGame = (n & 1) != 0, .shapePuzzle = (n & 2) != 0, .eggHunt = (n & 4) != 0});

        h.click("Image3");
        h.click("Image9");
        for (int m = 1; m <= 7; ++m) {
            // An untouched file still has three lines of two bytes, 6 in all; a rewritten one has
            // thirteen lines ended by CR LF.
            const std::string written = dir.read("m" + std::to_string(m) + ".dat");
            if (m == n)
                EXPECT_EQ(written, savedProgress(std::string(m & 1 ? "1" : "0") + (m & 2 ? "1" : "0") + (m & 4 ? "1" : "0") + "00"));
            else
                EXPECT_EQ(written.size(), 6u) << "m" << m << ".dat was touched";
        }
    }
}

struct ReadingCase {
    const char* what;
    std::string file;
    WonGames won;
};

TEST(Selection, ReadingRulesPutTheRecordedRewardsOnTheShelf) {
    const WonGames all{true, true, true, true, true};
    const std::string thirteenZeros = savedProgress("00000");
    const ReadingCase cases[] = {
        {"all won, CR LF", savedProgress("11111"), all},
        {"all won, LF", "1\n1\n1\n1\n1\n0\n0\n0\n0\n0\n0\n0\n0\n", all},
        {"all won, CR", "1\r1\r1\r1\r1\r", all},
        {"mixed ends; LF CR is two ends", "1\r\n1\n1\r1\n\r1\r\n", {true, true, true, true, false}},
        {"last line without an end", "0\n0\n0\n0\n1", {.wordPuzzle = true}},
        {"spaces and tabs around the 1", " 1\r\n1 \r\n1\r\n\t1\r\n1\r\n", {.eggHunt = true, .wordPuzzle = true}},
        {"other text", "11\r\n01\r\nja\r\n1.\r\n1\r\n", {.wordPuzzle = true}},
        {"empty file", "", {}},
        {"all lost", thirteenZeros, {}},
        {"fewer than five lines", "1\r\n1\r\n", {.patternGame = true, .shapePuzzle = true}},
        {"blank lines count as lines", "\r\n1\r\n\n1\n", {.shapePuzzle = true, .maze = true}},
        {"more than thirteen lines", "0\r\n1\r\n0\r\n1\r\n0\r\n" + std::string(40, '1') + "\r\n" + savedProgress("11111") + "1\r\n1\r\n",
         {.shapePuzzle = true, .maze = true}},
        {"binary bytes", std::string("1\r\n\0\r\n1\0\r\n\xEF\xBB\xBF" "1\r\n1\r\n\xFF\xFE"sv), {.patternGame = true, .wordPuzzle = true}},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        linkShippedFiles(dir);
        dir.write("m1.dat", c.file);
        Harness h(dir.path());
        skipIntro(h);
        h.click("Image17");

        EXPECT_TRUE(h.errorBoxes().empty());
        EXPECT_TRUE(h.element("Panel1").visible());
        EXPECT_FALSE(h.element("Panel4").visible());
        EXPECT_TRUE(h.form1().Timer1.enabled());
        EXPECT_EQ(shell::progress::splitLines(c.file), h.form1().Memo1);
        expectShelf(h, c.won);
    }
}

TEST(Selection, PatternGameRecordedAsWonLeavesItAtStageZero) {
    TempDir dir;
    linkShippedFiles(dir);
    dir.write("m1.dat", savedProgress("10000"));
    Harness h(dir.path());
    skipIntro(h);
    // Stage and gauge are first set to something other than zero; otherwise the zeros checked
    // below could simply be the starting values and would prove no reset.
    games::pattern::stage(h.game().context()) = 3;
    h.get<ui::Gauge>("Gauge1").setValue(7);
    h.click("Image17");
    EXPECT_EQ(games::pattern::stage(h.game().context()), 0);
    EXPECT_EQ(h.get<ui::Gauge>("Gauge1").value(), 0);
    EXPECT_TRUE(h.element("Image8").visible());
}

// The chosen figure is painted over the default one; where the chosen
// picture has its key colour the default figure's pixels stay.
TEST(Selection, ChosenFigureIsPaintedOverTheRoomFigure) {
    TempDir dir;
    linkShippedFiles(dir);
    dir.write("m1.dat", "");
    Harness h(dir.path());
    skipIntro(h);
    h.click("Image17");

    // The default figure is fetched from the resources again, because the element's own picture
    // has been painted over by now.
    const ui::Bitmap before = assets::resourcePicture("Image2");
    const ui::Bitmap chosen = assets::loadPictureFile(dir.path(), "König6.bmp");
    const ui::Bitmap& after = *h.get<ui::Picture>("Image2").picture();
    ASSERT_EQ(after.width(), before.width());
    ASSERT_EQ(after.height(), before.height());
    int drawn = 0, kept = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const bool keyed = chosen.at(x, y) == chosen.keyColor();
            EXPECT_EQ(after.at(x, y), keyed ? before.at(x, y) : chosen.at(x, y)) << x << "," << y;
            (keyed ? kept : drawn) += 1;
        }
    // Both kinds of pixel have to occur; with none drawn or none kept, the loop would have left
    // one side of the rule untested.
    EXPECT_GT(drawn, 0);
    EXPECT_GT(kept, 0);
    EXPECT_EQ(after.keyColor(), before.keyColor());
}

// A file that can't be read is told, then the player starts as one who has
// won nothing: the welcome comes, the word puzzle can be opened, and
// quitting leaves a complete file behind.
TEST(Selection, UnreadableFileIsToldAndThePlayerStartsFresh) {
    for (bool directoryInstead : {false, true}) {
        SCOPED_TRACE(directoryInstead ? "a folder named m1.dat" : "no m1.dat");
        TempDir dir;
        linkShippedFiles(dir);
        if (directoryInstead) std::filesystem::create_directory(dir.path() / "m1.dat");
        Harness h(dir.path());
        skipIntro(h);
        h.click("Image17");

        EXPECT_THAT(h.errorBoxes(), testing::ElementsAre("Datei m1.dat kann nicht geöffnet werden."));
        EXPECT_TRUE(h.element("Panel1").visible());
        EXPECT_EQ(h.element("Panel4").hint, "m1.dat");
        expectShelf(h, {});
        h.closeErrorBox();
        h.advance(1000);
        EXPECT_THAT(h.sounds(), testing::ElementsAre(Sync("sp.wav"), Sync("gut.wav"), Sync("auf.wav")));

        // Only the missing file is followed through quitting: a folder under that name can't be
        // saved over, so no complete file can be expected there.
        if (directoryInstead) continue;
        h.click("Image3");
        h.click("Image9");
        EXPECT_EQ(dir.read("m1.dat"), savedProgress("00000"));
    }
}

TEST(Selection, FileInAnotherLetterCaseIsReadAndWrittenInPlace) {
    TempDir dir;
    linkShippedFiles(dir);
    dir.write("M1.DAT", "0\n1\n");
    Harness h(dir.path());
    skipIntro(h);
    h.click("Image17");
    expectShelf(h, {.shapePuzzle = true});
    h.click("Image3");
    h.click("Image9");
    EXPECT_EQ(dir.read("M1.DAT"), savedProgress("01000"));
    // This check needs a file system that tells letter case apart; on another one the name would
    // find M1.DAT itself.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "m1.dat"));
}

TEST(Selection, ClosingByTheWindowManagerKeepsTheChosenPlayersProgress) {
    TempDir dir;
    linkShippedFiles(dir);
    dir.write("m1.dat", "1\n0\n0\n1\n");
    Harness h(dir.path());
    skipIntro(h);
    h.click("Image17");
    h.element("Image24").show();  // the egg hunt was won meanwhile
    h.game().closeRequested();
    EXPECT_EQ(dir.read("m1.dat"), savedProgress("10110"));
    EXPECT_EQ(h.game().loop().exitStatus(), 0);
}

TEST(Selection, ClosingBeforeAFigureIsChosenWritesNothing) {
    TempDir dir;
    linkShippedFiles(dir);
    Harness h(dir.path());
    skipIntro(h);
    h.game().closeRequested();
    EXPECT_EQ(h.game().loop().exitStatus(), 0);
    for (int m = 1; m <= 7; ++m) EXPECT_FALSE(std::filesystem::exists(dir.path() / ("m" + std::to_string(m) + ".dat")));
}

// The room timer starts before any reward picture is loaded: a picture that
// can't be loaded costs that picture only, and the welcome still comes.
TEST(Selection, AMissingRewardPictureStillLeavesTheWelcomeToCome) {
    struct Case {
        const char* missing;
        std::string file;
    };
    // Each file begins with a win in the pattern game, which the check of Image8 needs. Lok2.bmp
    // and eier.bmp go with the shape puzzle and the egg hunt recorded as won, while hase.bmp is
    // asked for with the word puzzle not yet won.
    const Case cases[] = {
        {"Lok2.bmp", savedProgress("11110")},
        {"eier.bmp", savedProgress("10111")},
        {"hase.bmp", savedProgress("10000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        TempDir dir;
        linkShippedFiles(dir, {c.missing});
        dir.write("m1.dat", c.file);
        Harness h(dir.path());
        skipIntro(h);
        h.click("Image17");
        EXPECT_THAT(h.errorBoxes(), testing::ElementsAre("Datei " + std::string(c.missing) + " kann nicht geöffnet werden."));
        EXPECT_TRUE(h.element("Image8").visible());  // the pattern game, restored before the timer
        h.closeErrorBox();
        h.advance(1000);
        EXPECT_THAT(h.sounds(), testing::ElementsAre(Sync("sp.wav"), Sync("gut.wav"), Sync("auf.wav")));
    }
}

}  // namespace PN_TEST_FILE
