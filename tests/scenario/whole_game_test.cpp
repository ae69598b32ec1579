// The whole game played through headless, as a child would play it: the
// intro to its end, a figure, every game won by clicks, drags and keys, the
// end scene, and the program ending by itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/unit1.h"
#include "games/pattern/state.h"
#include "harness.h"
#include "player_fixture.h"
#include "ui/label.h"
#include "ui/shape.h"

using namespace testing_support;
using testing::IsEmpty;

namespace {

constexpr int left = 37, up = 38, right = 39, down = 40;

class WholeGame {
public:
    WholeGame() {
        linkShippedFiles(dir);
        dir.write("m1.dat", "");
    }

    TempDir dir;
    Harness h{dir.path()};

    bool shown(std::string_view name) { return h.element(name).showing(); }

    // Drags `piece` with the left button so that its top-left ends where
    // `target`'s top-left is, and lets go there.
    void dragOnto(std::string_view piece, std::string_view target) {
        const ui::Rect from = h.element(piece).windowRect();
        const ui::Rect to = h.element(target).windowRect();
        const ui::Point grab{from.width / 2, from.height / 2};
        h.mouseDown({from.left + grab.x, from.top + grab.y});
        h.mouseMove({(from.left + to.left) / 2 + grab.x, (from.top + to.top) / 2 + grab.y});
        h.mouseMove({to.left + grab.x, to.top + grab.y});
        h.mouseUp({to.left + grab.x, to.top + grab.y});
    }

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

    // The missing fruit is the one whose slot the gap has.
    void playThePatternGame() {
        h.click("Image4");
        ASSERT_TRUE(shown("Panel2"));
        for (int answer = 0; answer < 40 && shown("Panel2"); ++answer) {
            for (int n = 9; n <= 11; ++n) {
                const std::string choice = "x" + std::to_string(n);
                if (shown(choice) && games::pattern::fruitSlot(h.game().context(), n) == games::pattern::fruitSlot(h.game().context(), 8)) {
                    h.click(choice);
                    break;
                }
            }
            h.advance(6900);  // the ball carries the answer into the gap
        }
        EXPECT_TRUE(shown("Image8"));
    }

    // Each yellow part gets the red piece of its form.
    void playTheShapePuzzle() {
        h.click("Image20");
        ASSERT_TRUE(shown("Panel5"));
        const std::pair<const char*, const char*> drops[] = {
            {"Z1", "l10"}, {"Z4", "L2"}, {"Z2", "L7"}, {"Z2", "L8"}, {"Z2", "L9"},
            {"Z3", "L3"},  {"Z3", "L4"}, {"Z3", "L5"}, {"Z3", "L6"},
        };
        for (auto [piece, target] : drops) dragOnto(piece, target);
        h.advance(83 * 100);  // the locomotive drives off
        EXPECT_TRUE(shown("Image21"));
        EXPECT_FALSE(shown("Panel5"));
    }

    // Seven eggs a visit; the twentieth is found on the third.
    void playTheEggHunt() {
        const char* markers[] = {"Shape12", "Shape20", "Shape21", "Shape26", "Shape27", "Shape28", "Shape29"};
        for (int visit = 0; visit < 3; ++visit) {
            h.click("Image23");
            ASSERT_TRUE(shown("Panel7"));
            for (const char* marker : markers)
                if (shown("Panel7")) h.click(marker);
            if (!shown("Panel7")) break;
            h.click("Shape30");
            h.click("Image9");
        }
        EXPECT_TRUE(shown("Image24"));
        EXPECT_FALSE(shown("Panel7"));
    }

    // Level 1, the way along the bottom: each key moves the beetle until a wall stops it.
    void playTheMaze() {
        h.click("Image25");
        ASSERT_TRUE(shown("Panel8"));
        h.click("Label1");
        for (int key : {up, right, down, right, up, left, down, right, down, left, down, right}) {
            h.keyDown(key);
            for (int tick = 0; tick < 200 && shown("Panel8"); ++tick) {
                const ui::Rect before = h.element("kafer").bounds();
                h.advance(125);
                if (h.element("kafer").bounds() == before) break;
            }
        }
        EXPECT_EQ(h.element("Image25").left(), 56);
        EXPECT_FALSE(shown("Panel8"));
    }

    // Every loose letter onto a white letter of the same kind.
    void playTheWordPuzzle() {
        h.click("Image26");
        ASSERT_TRUE(shown("Panel9"));
        for (int n = 5; n <= 20; ++n) {
            const std::string letter = "Label" + std::to_string(n);
            for (int t = 1; t <= 16; ++t) {
                const std::string target = "f" + std::to_string(t);
                const auto& f = h.get<ui::Label>(target);
                if (f.text() == h.get<ui::Label>(letter).text() && f.color() == ui::colors::white) {
                    dragOnto(letter, target);
                    break;
                }
            }
        }
        h.advance(2000);  // the finish
        EXPECT_TRUE(shown("Image28"));
        EXPECT_TRUE(shown("Image29"));
        EXPECT_FALSE(shown("Panel9"));
    }
};

}  // namespace

TEST(WholeGame, PlayedFromTheIntroToTheEndScene) {
    WholeGame game;
    Harness& h = game.h;
    game.watchTheIntro();
    game.chooseAFigure();
    game.playThePatternGame();
    game.playTheShapePuzzle();
    game.playTheEggHunt();
    game.playTheMaze();
    game.playTheWordPuzzle();
    EXPECT_FALSE(h.element("Panel10").visible());

    h.clearSounds();
    for (int s = 0; s < 60 && !h.game().loop().exitStatus(); ++s) h.advance(1000);
    EXPECT_EQ(h.game().loop().exitStatus(), 0);
    EXPECT_THAT(h.sounds(), testing::ElementsAre(Sync("uberrasch"), Sync("oh.wav"), Async("piep.wav"), Sync("bisbald.wav")));
    EXPECT_EQ(h.element("Image31").top(), 11);
    EXPECT_EQ(game.dir.read("m1.dat"), savedProgress("00000"));
    EXPECT_THAT(h.errorBoxes(), IsEmpty());
}
