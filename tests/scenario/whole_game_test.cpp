// The whole game played through headless, as a child would play it: the
// intro to its end, a figure, every game won by clicks, drags and keys, the
// end scene, and the program ending by itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/unit1.h"
#include "games/module.h"
#include "harness.h"
#include "player_fixture.h"
#include "winning_play.h"

using namespace testing_support;
using testing::IsEmpty;

namespace PN_TEST_FILE {

class WholeGame {
public:
    WholeGame() {
        linkShippedFiles(dir);
        dir.write("m1.dat", "");
    }

    TempDir dir;
    Harness h{dir.path()};

    bool shown(std::string_view name) { return h.element(name).showing(); }

    void watchTheIntro() {
        for (int s = 0; s < 120 && !h.form1().window.visible(); ++s) h.advance(1000);
        h.advance(3000);  // the title sound
        ASSERT_TRUE(h.form1().window.visible());
        ASSERT_TRUE(shown("Panel4"));
    }

    void chooseAFigure() {
        h.click("Image17");
        h.advance(1000);  // the welcome
        ASSERT_TRUE(shown("Panel1"));
    }
};

TEST(WholeGame, PlayedFromTheIntroToTheEndScene) {
    WholeGame game;
    Harness& h = game.h;
    game.watchTheIntro();
    game.chooseAFigure();
    for (const games::Module* m : games::all()) {
        const winning::Play play = winning::byGameName(m->name);
        ASSERT_NE(play, nullptr) << "no way to win " << m->name;
        play(h);
    }
    EXPECT_FALSE(h.element("Panel10").visible());

    h.clearSounds();
    for (int s = 0; s < 60 && !h.game().loop().exitStatus(); ++s) h.advance(1000);
    EXPECT_EQ(h.game().loop().exitStatus(), 0);
    EXPECT_THAT(h.sounds(), testing::ElementsAre(Sync("uberrasch"), Sync("oh.wav"), Async("piep.wav"), Sync("bisbald.wav")));
    EXPECT_EQ(h.element("Image31").top(), 11);
    EXPECT_EQ(game.dir.read("m1.dat"), savedProgress(noneWon()));
    EXPECT_THAT(h.errorBoxes(), IsEmpty());
}

}  // namespace PN_TEST_FILE
