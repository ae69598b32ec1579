#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "harness.h"
#include "player_fixture.h"

using namespace testing_support;

namespace PN_TEST_FILE {

constexpr const char* eggMarkers[] = {"Shape12", "Shape20", "Shape21", "Shape26", "Shape27", "Shape28", "Shape29"};

void release(Harness& h, const char* name) {
    h.mouseDown(h.centre(name));
    h.mouseUp(h.centre(name));
}

// Twenty finds over three visits win the egg hunt.
void winTheEggHunt(Harness& h) {
    int finds = 0;
    while (finds < 20) {
        release(h, "Image23");
        for (const char* marker : eggMarkers)
            if (finds < 20) release(h, marker), ++finds;
        if (finds < 20) {
            release(h, "Shape30");
            h.click("Image9");
        }
    }
}

std::unique_ptr<Harness> chooseFigure(TempDir& dir) {
    auto h = std::make_unique<Harness>(dir.path());
    skipIntro(*h);
    h->click("Image17");
    return h;
}

// A reward is on the disk as soon as it stands on the shelf, written as the
// quit writer writes it, so a crash or a power cut afterwards loses nothing.
TEST(ProgressKeeping, ARewardIsSavedWhenItComesOntoTheShelf) {
    TempDir dir;
    linkShippedFiles(dir);
    dir.write("m1.dat", "1\n0\n0\n1\n");
    auto h = chooseFigure(dir);
    h->advance(1000);
    EXPECT_EQ(dir.read("m1.dat"), "1\n0\n0\n1\n") << "nothing new was won yet";

    winTheEggHunt(*h);
    ASSERT_TRUE(h->element("Image24").visible());
    EXPECT_EQ(dir.read("m1.dat"), savedProgress("10110"));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path() << " was left behind";
}

// The end scene starts a finished player afresh; an end forced after that
// (a shutdown while goodbye is said) must not put the rewards back.
TEST(ProgressKeeping, NothingIsWrittenAfterTheEndSceneClearedTheFile) {
    TempDir dir;
    linkShippedFiles(dir);
    dir.write("m1.dat", savedProgress(allWon()));
    auto h = chooseFigure(dir);
    for (int step = 0; step < 600 && dir.read("m1.dat") != savedProgress(noneWon()); ++step) h->advance(100);
    ASSERT_EQ(dir.read("m1.dat"), savedProgress(noneWon()));
    ASSERT_FALSE(h->game().loop().exitStatus());
    h->game().closeRequested();
    EXPECT_EQ(dir.read("m1.dat"), savedProgress(noneWon()));
}

// A file standing under the player's name that could not be read may hold
// the child's progress: quitting tells that it can't be saved and leaves it.
TEST(ProgressKeeping, AFileThatCouldNotBeReadIsNeverWrittenOver) {
    TempDir dir;
    linkShippedFiles(dir);
    ASSERT_EQ(::mkfifo((dir.path() / "m1.dat").c_str(), 0644), 0);
    auto h = chooseFigure(dir);
    EXPECT_THAT(h->errorBoxes(), testing::ElementsAre("Datei m1.dat kann nicht geöffnet werden."));
    h->closeErrorBox();
    winTheEggHunt(*h);
    h->click("Image3");
    h->click("Image9");
    EXPECT_THAT(h->errorBoxes(), testing::ElementsAre("Datei m1.dat kann nicht geöffnet werden.", "Datei m1.dat kann nicht erstellt werden."));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / "m1.dat"));
    h->game().closeRequested();
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / "m1.dat"));
}

// A picture that can't be loaded while a player's rewards are put back costs
// that picture only: every recorded win stands on the shelf, and quitting
// writes them all back.
TEST(ProgressKeeping, APictureThatCanNotBeLoadedLosesNoRecordedWin) {
    struct Case {
        const char* missing;
        const char* recorded;
        const char* box;
    };
    const Case cases[] = {
        {"Lok2.bmp", "01101", "Datei Lok2.bmp kann nicht geöffnet werden."},
        {"ei.bmp", "00001", "Datei ei.bmp kann nicht geöffnet werden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        TempDir dir;
        linkShippedFiles(dir, {c.missing});
        dir.write("m1.dat", savedProgress(c.recorded));
        auto h = chooseFigure(dir);
        EXPECT_THAT(h->errorBoxes(), testing::ElementsAre(c.box));
        h->closeErrorBox();
        h->click("Image3");
        h->click("Image9");
        EXPECT_EQ(dir.read("m1.dat"), savedProgress(c.recorded));
    }
}

}  // namespace PN_TEST_FILE
