#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "app/unit1.h"
#include "app/unit2.h"
#include "harness.h"
#include "player_fixture.h"

using namespace testing_support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace PN_TEST_FILE {

// A player whose file records `won` (lines 1 … 5) has been chosen; the
// welcome has not come yet.
class EndScene : public testing::Test {
protected:
    void choose(const std::string& won) {
        player = std::make_unique<PlayerInTheRoom>(won, PlayerInTheRoom::LeftOut{}, PlayerInTheRoom::Until::Choice);
        h = &player->h;
    }
    // From the choice through the welcome, "uberrasch" and the scene's
    // first tick with "oh.wav": the sounds waited for hold the clock, and
    // the ticks that fell due meanwhile follow at once.
    void toTheScene() {
        choose(allWon());
        h->advance(1000);
    }
    ui::Element& scene() { return h->element("Panel10"); }
    ui::Element& cap() { return h->element("Image31"); }
    std::optional<int> exitStatus() { return h->game().loop().exitStatus(); }

    const TempDir& dir() const { return player->dir; }

    std::unique_ptr<PlayerInTheRoom> player;
    Harness* h = nullptr;
};

TEST_F(EndScene, FourRewardsAndTheBeetleInTheRoomAreNotTheEnd) {
    choose(allWonBut("maze"));
    h->advance(20000);
    EXPECT_FALSE(scene().visible());
    EXPECT_TRUE(h->form1().Timer1.enabled());
    EXPECT_EQ(h->form1().Timer1.interval(), 2000);
    EXPECT_FALSE(h->form1().Timer6.enabled());
}

// The beetle reaching the shelf completes the five: the next test starts the scene.
TEST_F(EndScene, TheLastRewardStartsTheSceneOnTheNextTick) {
    choose(allWonBut("maze"));
    h->advance(3000);
    ASSERT_FALSE(scene().visible());
    h->element("Image25").moveTo(56, 240);
    h->clearSounds();
    h->advance(1999);
    EXPECT_FALSE(scene().visible());
    h->advance(1);
    EXPECT_TRUE(scene().visible());
    ASSERT_THAT(h->sounds(), ElementsAre(Sync("uberrasch"), Sync("oh.wav")));
    // the scene's first tick is due half a second later, and comes once the surprise has ended
    const auto& r = h->soundRecords();
    EXPECT_GE(r[0].durationMs, 500);
    EXPECT_EQ(r[1].at, r[0].at + r[0].durationMs);
    EXPECT_FALSE(h->form1().Timer1.enabled());
    EXPECT_TRUE(h->form1().Timer6.enabled());
}

// The child opens a game again before the next test: the scene waits until
// the room is back on top, and never plays behind the game or the dialog.
TEST_F(EndScene, TheSceneWaitsUntilTheRoomIsOnTop) {
    choose(allWonBut("maze"));
    h->advance(3000);
    h->element("Image25").moveTo(56, 240);
    h->click("Image25");
    ASSERT_TRUE(h->element("Panel8").visible());
    h->advance(10000);
    EXPECT_FALSE(scene().visible());
    h->click("KL");
    ASSERT_TRUE(h->element("Panel3").visible());
    h->advance(4000);
    EXPECT_FALSE(scene().visible());
    h->clearSounds();
    h->click("Image9");
    h->advance(2000);
    EXPECT_TRUE(scene().visible());
    ASSERT_FALSE(h->sounds().empty());
    EXPECT_EQ(h->sounds().front(), Sync("uberrasch"));
}

TEST_F(EndScene, NoSceneWhileTheDoorAsks) {
    choose(allWonBut("maze"));
    h->advance(3000);
    h->element("Image25").moveTo(56, 240);
    h->click("Image3");
    h->advance(6000);
    EXPECT_FALSE(scene().visible());
    h->click("Image10");
    h->advance(2000);
    EXPECT_TRUE(scene().visible());
}

// The last game's closing words, not waited for, are heard to their end
// before the surprise begins.
TEST_F(EndScene, TheSurpriseWaitsForTheClosingWords) {
    choose(allWonBut("maze"));
    h->advance(3000);
    h->element("Image25").moveTo(56, 240);
    h->advance(1000);
    h->clearSounds();
    h->game().sounds().playAsync("osterhe.wav");
    h->advance(1000);
    ASSERT_THAT(h->sounds(), ElementsAre(Async("osterhe.wav"), Sync("uberrasch"), Sync("oh.wav")));
    const auto& r = h->soundRecords();
    EXPECT_GT(r[0].durationMs, 1000);
    EXPECT_EQ(r[1].at, r[0].at + r[0].durationMs);
    EXPECT_TRUE(scene().visible());
}

// The scene's pictures over the room: the chick, the lower shell, the cap.
TEST_F(EndScene, AllFiveFromTheFileStartTheSceneRightAfterTheWelcome) {
    choose(allWon());
    h->advance(1000);
    ASSERT_THAT(h->sounds(), ElementsAre(Sync("sp.wav"), Sync("gut.wav"), Sync("auf.wav"), Sync("uberrasch"), Sync("oh.wav")));
    // the second tick was due one second after the first, during the welcome
    const auto& r = h->soundRecords();
    EXPECT_GT(r[2].at + r[2].durationMs - r[0].at, 1000);
    EXPECT_EQ(r[3].at, r[2].at + r[2].durationMs);

    EXPECT_EQ(scene().bounds(), (ui::Rect{184, 88, 289, 401}));
    EXPECT_TRUE(scene().showing());
    EXPECT_TRUE(h->element("Panel1").visible());
    // the cap may have risen once already, right after "oh.wav"
    EXPECT_EQ(cap().left(), 94);
    EXPECT_GE(cap().top(), 53);
    EXPECT_EQ(cap().width(), 105);
}

// "oh.wav" opens the scene, the cap rises 2 px per half second and stops at
// 11, "piep.wav" sounds, and four seconds later the game ends by itself.
TEST_F(EndScene, PhasesRunInOrderToTheEndOfTheGame) {
    toTheScene();
    ASSERT_FALSE(h->sounds().empty());
    ASSERT_EQ(h->sounds().back(), Sync("oh.wav"));
    EXPECT_FALSE(h->element("Panel1").enabled());
    EXPECT_EQ(h->form1().Timer6.tag, 1);

    h->clearSounds();
    // the tick after "oh.wav" was due while it played
    int ticks = (55 - cap().top()) / 2;
    while (h->form1().Timer6.tag == 1 && ticks < 30) {
        const int before = cap().top();
        h->advance(500);
        ++ticks;
        EXPECT_EQ(cap().top(), before - 2);
    }
    EXPECT_EQ(ticks, 22);
    EXPECT_EQ(cap().top(), 11);
    EXPECT_THAT(h->sounds(), ElementsAre(Async("piep.wav")));
    EXPECT_EQ(h->form1().Timer6.interval(), 4000);

    h->clearSounds();
    h->advance(3999);
    EXPECT_TRUE(h->form1().window.visible());
    EXPECT_EQ(dir().read("m1.dat"), savedProgress(allWon()));
    h->advance(1);
    // a finished player starts afresh next time
    EXPECT_EQ(dir().read("m1.dat"), savedProgress(noneWon()));
    EXPECT_THAT(h->sounds(), ElementsAre(Sync("bisbald.wav")));
    EXPECT_FALSE(h->form1().window.visible());
    EXPECT_FALSE(h->form1().Timer6.enabled());
    EXPECT_EQ(cap().top(), 11);
    h->advance(499);
    EXPECT_EQ(exitStatus(), std::nullopt);
    h->advance(1);
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_THAT(h->errorBoxes(), IsEmpty());
}

TEST_F(EndScene, TheRoomTakesNoClicksWhileTheSceneRuns) {
    toTheScene();
    h->clearSounds();
    h->click("Image3");
    h->click("Image4");
    EXPECT_THAT(h->sounds(), IsEmpty());
    EXPECT_FALSE(h->element("Panel3").visible());
    EXPECT_FALSE(h->element("Panel2").visible());
    EXPECT_EQ(h->element("Panel1").tag, 0);
}

// A file that can't be written is told once; goodbye and the end still come.
TEST_F(EndScene, AFailedWriteIsToldOnceAndTheSceneStillEnds) {
    toTheScene();
    std::filesystem::remove(dir().path() / "m1.dat");
    std::filesystem::create_directory(dir().path() / "m1.dat");
    h->advance(22 * 500 + 4000);
    EXPECT_THAT(h->errorBoxes(), ElementsAre("Datei m1.dat kann nicht erstellt werden."));
    ASSERT_FALSE(h->sounds().empty());
    EXPECT_EQ(h->sounds().back(), Sync("bisbald.wav"));
    EXPECT_FALSE(h->form1().window.visible());
    EXPECT_FALSE(h->form1().Timer6.enabled());
    h->advance(5000);
    EXPECT_EQ(h->errorBoxes().size(), 1u);
    h->closeErrorBox();
    h->advance(500);
    EXPECT_EQ(exitStatus(), 0);
}

}  // namespace PN_TEST_FILE
