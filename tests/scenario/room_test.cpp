#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/unit1.h"
#include "app/unit2.h"
#include "games/module.h"
#include "games/pattern/state.h"
#include "shell/selection/progress_file.h"
#include "harness.h"
#include "player_fixture.h"

using namespace testing_support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace PN_TEST_FILE {

// A player whose file records nothing won stands in the room; the welcome
// has been heard.
class Room : public testing::Test {
protected:
    ui::Element& room() { return h.element("Panel1"); }
    ui::Element& dialog() { return h.element("Panel3"); }
    int leaveCode() { return room().tag; }

    // What an exit control does: the dialog comes up asking about `code`.
    void ask(int code) {
        dialog().show();
        room().tag = code;
    }

    PlayerInTheRoom player;
    PlayerFolder& dir = player.dir;
    Harness& h = player.h;
};

TEST_F(Room, DoorAsksAndNoBringsTheRoomBackAsItWas) {
    h.element("Image25").moveTo(56, 240);
    const ui::Bitmap before = h.frame(h.form1().window);
    h.click("Image3");
    EXPECT_EQ(leaveCode(), 2);
    EXPECT_TRUE(dialog().visible());
    EXPECT_FALSE(room().visible());
    EXPECT_THAT(h.sounds(), ElementsAre(Async("beenden.wav")));

    h.clearSounds();
    h.click("Image10");
    EXPECT_THAT(h.sounds(), ElementsAre(Async("nein.wav")));
    EXPECT_FALSE(dialog().visible());
    EXPECT_TRUE(room().visible());
    EXPECT_EQ(leaveCode(), 2);
    EXPECT_EQ(h.element("Image25").left(), 56);
    EXPECT_TRUE(h.frame(h.form1().window) == before);
    EXPECT_EQ(h.game().loop().exitStatus(), std::nullopt);
}

// The progress is saved, goodbye is said to its end, the window goes and
// the program ends half a second later.
TEST_F(Room, YesToTheDoorSavesSaysGoodbyeAndEnds) {
    h.element("Image8").show();
    h.element("Image25").moveTo(56, 240);
    h.click("Image3");
    h.clearSounds();
    h.click("Image9");

    EXPECT_EQ(dir.read("m1.dat"), savedProgress("10010"));
    EXPECT_EQ(dir.read("m1.dat").size(), 39u);
    EXPECT_THAT(h.errorBoxes(), IsEmpty());
    ASSERT_THAT(h.sounds(), ElementsAre(Sync("bisbald.wav")));
    const auto& goodbye = h.soundRecords().front();
    const std::int64_t goodbyeEnd = goodbye.at + goodbye.durationMs;
    EXPECT_GT(goodbye.durationMs, 0);
    EXPECT_EQ(h.now(), goodbyeEnd);
    EXPECT_FALSE(h.form1().window.visible());
    EXPECT_EQ(leaveCode(), 0);

    h.advance(499);
    EXPECT_EQ(h.game().loop().exitStatus(), std::nullopt);
    h.advance(1);
    EXPECT_EQ(h.game().loop().exitStatus(), 0);
}

// A file that can't be saved is told once; goodbye and the end still come.
TEST_F(Room, SaveFailureIsToldOnceAndTheGameStillEnds) {
    std::filesystem::remove(dir.path() / "m1.dat");
    std::filesystem::create_directory(dir.path() / "m1.dat");
    h.click("Image3");
    h.clearSounds();
    h.click("Image9");

    EXPECT_THAT(h.errorBoxes(), ElementsAre("Datei m1.dat kann nicht erstellt werden."));
    EXPECT_THAT(h.sounds(), ElementsAre(Sync("bisbald.wav")));
    EXPECT_FALSE(h.form1().window.visible());
    // the box is left up until it has been read; then the program ends
    h.advance(2000);
    EXPECT_FALSE(h.game().loop().exitStatus());
    h.closeErrorBox();
    h.advance(500);
    EXPECT_EQ(h.game().loop().exitStatus(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "m1.dat"));
    EXPECT_EQ(h.errorBoxes().size(), 1u);
}

// Only a line that is "1" records a win ("1 " does not); the lines past
// the games are written as "0", whatever they held.
TEST_F(Room, QuittingRightAfterSelectionWritesBackWhatWasRead) {
    dir.write("m1.dat", "1\n0\r\n1 \r1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n");
    Harness fresh(dir.path());
    skipIntro(fresh);
    fresh.click("Image17");
    fresh.click("Image3");
    fresh.click("Image9");
    const std::string read = "10011" + std::string(std::size_t(games::progressLines() - 5), '1');
    EXPECT_EQ(dir.read("m1.dat"), savedProgress(read));
    std::vector<std::string> memo;
    for (int line = 0; line < shell::progress::fileLines; ++line) memo.push_back(line < int(read.size()) ? read.substr(std::size_t(line), 1) : "0");
    EXPECT_EQ(fresh.form1().Memo1, memo);
}

struct LeaveCase {
    int code;
    const char* screen;  // the game's panel; nullptr for code 0
    bool roomBeneath;    // the maze is shown over the room
};

// Every code's yes returns to the room and clears the code; every no leaves
// the screen beneath as it was and keeps the code.
TEST_F(Room, EveryLeaveCodeAnsweredYesOrNo) {
    const LeaveCase cases[] = {
        {0, nullptr, true},     {1, "Panel2", false}, {3, "Panel5", false},
        {4, "Panel7", false},   {5, "Panel8", true},  {6, "Panel9", false},
    };
    for (const LeaveCase& c : cases) {
        for (bool yes : {true, false}) {
            SCOPED_TRACE("code " + std::to_string(c.code) + (yes ? " yes" : " no"));
            room().setVisible(c.roomBeneath);
            if (c.screen) h.element(c.screen).show();
            ask(c.code);
            // the shape puzzle is hidden while its question stands
            if (c.code == 3) h.element("Panel5").hide();
            h.form1().timer("Timer4").setEnabled(c.code == 5);
            h.clearSounds();

            h.click(yes ? "Image9" : "Image10");

            EXPECT_FALSE(dialog().visible());
            if (yes) {
                EXPECT_EQ(leaveCode(), 0);
                EXPECT_TRUE(room().visible());
                if (c.screen) {
                    EXPECT_FALSE(h.element(c.screen).visible());
                }
                const std::vector<Heard> said = c.code == 1 ? std::vector<Heard>{Async("ja.wav")} : std::vector<Heard>{};
                EXPECT_EQ(h.sounds(), said);
            } else {
                EXPECT_EQ(leaveCode(), c.code);
                EXPECT_EQ(room().visible(), c.roomBeneath);
                if (c.screen) {
                    EXPECT_TRUE(h.element(c.screen).visible());
                }
                EXPECT_THAT(h.sounds(), ElementsAre(Async("nein.wav")));
            }
            EXPECT_EQ(h.form1().timer("Timer4").enabled(), c.code == 5 && !yes);
            if (c.screen) h.element(c.screen).hide();
        }
    }
    EXPECT_THAT(h.errorBoxes(), IsEmpty());
}

TEST_F(Room, YesOnLeavingThePatternGameResetsItAndSaysJa) {
    h.click("Image4");
    ASSERT_TRUE(h.element("Panel2").visible());
    games::pattern::stage(h.game().context()) = 2;
    h.click("Shape6");
    ASSERT_EQ(leaveCode(), 1);
    h.mouseMove(h.centre("Image9"));
    h.clearSounds();
    h.click("Image9");
    EXPECT_THAT(h.sounds(), ElementsAre(Async("ja.wav")));
    EXPECT_EQ(games::pattern::stage(h.game().context()), 0);
    EXPECT_TRUE(room().visible());
    EXPECT_FALSE(h.element("Panel2").visible());
}

// Each picture speaks once when the pointer comes onto it, from the
// background or from the other picture.
TEST_F(Room, HoverSpeaksOncePerEntry) {
    h.click("Image3");
    h.clearSounds();
    const ui::Point yes = h.centre("Image9"), no = h.centre("Image10");
    h.mouseMove(yes);
    h.mouseMove({yes.x + 5, yes.y + 3});
    h.mouseMove(no);
    h.mouseMove({no.x - 4, no.y + 6});
    h.mouseMove(yes);
    EXPECT_THAT(h.sounds(), ElementsAre(Async("ja.wav"), Async("nein.wav"), Async("ja.wav")));
    EXPECT_EQ(dialog().tag, 1);

    h.clearSounds();
    const ui::Rect d = dialog().windowRect();
    h.mouseMove({d.left + 2, d.top + 2});
    EXPECT_EQ(dialog().tag, 0);
    h.mouseMove(yes);
    EXPECT_THAT(h.sounds(), ElementsAre(Async("ja.wav")));
}

TEST(RoomWelcome, ComesOneSecondAfterTheChoiceEachSoundWaitedFor) {
    TempDir dir;
    linkShippedFiles(dir);
    dir.write("m1.dat", "");
    Harness h(dir.path());
    skipIntro(h);
    h.click("Image17");
    const std::int64_t chosen = h.now();
    h.advance(999);
    EXPECT_THAT(h.sounds(), IsEmpty());
    h.advance(1);
    ASSERT_THAT(h.sounds(), ElementsAre(Sync("sp.wav"), Sync("gut.wav"), Sync("auf.wav")));
    const auto& r = h.soundRecords();
    EXPECT_EQ(r[0].at, chosen + 1000);
    EXPECT_EQ(r[1].at, r[0].at + r[0].durationMs);
    EXPECT_EQ(r[2].at, r[1].at + r[1].durationMs);
    EXPECT_EQ(h.form1().Timer1.tag, 1);

    h.clearSounds();
    h.advance(5000);
    EXPECT_THAT(h.sounds(), IsEmpty());
}

TEST(RoomWelcome, IsSilentWhereTheDevelopmentEnvironmentRuns) {
    TempDir dir;
    linkShippedFiles(dir);
    dir.write("m1.dat", "");
    Harness h(dir.path());
    h.platform().appBuilderWindow = true;
    skipIntro(h);
    h.click("Image17");
    h.advance(1000);
    EXPECT_THAT(h.sounds(), IsEmpty());
    EXPECT_EQ(h.form1().Timer1.tag, 1);
    EXPECT_EQ(games::pattern::roundsPlayed(h.game().context()), 10);
}

}  // namespace PN_TEST_FILE
