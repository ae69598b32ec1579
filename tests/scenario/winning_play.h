#pragma once
// Each game played from the room to its win, as a child who knows it plays:
// the whole-game test plays them one after the other, the monkey now and then
// plays one through in the middle of its random play.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "games/pattern/state.h"
#include "harness.h"
#include "ui/label.h"

namespace testing_support::winning {

inline bool shown(Harness& h, std::string_view name) { return h.element(name).showing(); }

// Drags `piece` with the left button so that its top-left ends where
// `target`'s top-left is, and lets go there.
inline void dragOnto(Harness& h, std::string_view piece, std::string_view target) {
    const ui::Rect from = h.element(piece).windowRect();
    const ui::Rect to = h.element(target).windowRect();
    const ui::Point grab{from.width / 2, from.height / 2};
    h.mouseDown({from.left + grab.x, from.top + grab.y});
    h.mouseMove({(from.left + to.left) / 2 + grab.x, (from.top + to.top) / 2 + grab.y});
    h.mouseMove({to.left + grab.x, to.top + grab.y});
    h.mouseUp({to.left + grab.x, to.top + grab.y});
}

// The missing fruit is the one whose slot the gap has.
inline void patternGame(Harness& h) {
    h.click("Image4");
    ASSERT_TRUE(shown(h, "Panel2"));
    for (int answer = 0; answer < 40 && shown(h, "Panel2"); ++answer) {
        for (int n = 9; n <= 11; ++n) {
            const std::string choice = "x" + std::to_string(n);
            if (shown(h, choice) &&
                games::pattern::fruitSlot(h.game().context(), n) == games::pattern::fruitSlot(h.game().context(), 8)) {
                h.click(choice);
                break;
            }
        }
        h.advance(6900);  // the ball carries the answer into the gap
    }
    EXPECT_TRUE(shown(h, "Image8"));
}

// Each yellow part gets the red piece of its form.
inline void shapePuzzle(Harness& h) {
    h.click("Image20");
    ASSERT_TRUE(shown(h, "Panel5"));
    const std::pair<const char*, const char*> drops[] = {
        {"Z1", "l10"}, {"Z4", "L2"}, {"Z2", "L7"}, {"Z2", "L8"}, {"Z2", "L9"},
        {"Z3", "L3"},  {"Z3", "L4"}, {"Z3", "L5"}, {"Z3", "L6"},
    };
    for (auto [piece, target] : drops) dragOnto(h, piece, target);
    h.advance(83 * 100);  // the locomotive drives off
    EXPECT_TRUE(shown(h, "Image21"));
    EXPECT_FALSE(shown(h, "Panel5"));
}

// Seven eggs a visit; the twentieth is found on the third at the latest.
inline void eggHunt(Harness& h) {
    const char* markers[] = {"Shape12", "Shape20", "Shape21", "Shape26", "Shape27", "Shape28", "Shape29"};
    for (int visit = 0; visit < 3; ++visit) {
        h.click("Image23");
        ASSERT_TRUE(shown(h, "Panel7"));
        for (const char* marker : markers)
            if (shown(h, "Panel7")) h.click(marker);
        if (!shown(h, "Panel7")) break;
        h.click("Shape30");
        h.click("Image9");
    }
    EXPECT_TRUE(shown(h, "Image24"));
    EXPECT_FALSE(shown(h, "Panel7"));
}

// Level 1, the way along the bottom: each key moves the beetle until a wall stops it.
inline void maze(Harness& h) {
    constexpr int left = 37, up = 38, right = 39, down = 40;
    h.click("Image25");
    ASSERT_TRUE(shown(h, "Panel8"));
    h.click("Label1");
    for (int key : {up, right, down, right, up, left, down, right, down, left, down, right}) {
        h.keyDown(key);
        for (int tick = 0; tick < 200 && shown(h, "Panel8"); ++tick) {
            const ui::Rect before = h.element("kafer").bounds();
            h.advance(125);
            if (h.element("kafer").bounds() == before) break;
        }
    }
    EXPECT_EQ(h.element("Image25").left(), 56);
    EXPECT_FALSE(shown(h, "Panel8"));
}

// Every loose letter onto a white letter of the same kind.
inline void wordPuzzle(Harness& h) {
    h.click("Image26");
    ASSERT_TRUE(shown(h, "Panel9"));
    for (int n = 5; n <= 20; ++n) {
        const std::string letter = "Label" + std::to_string(n);
        for (int t = 1; t <= 16; ++t) {
            const std::string target = "f" + std::to_string(t);
            const auto& f = h.get<ui::Label>(target);
            if (f.text() == h.get<ui::Label>(letter).text() && f.color() == ui::colors::white) {
                dragOnto(h, letter, target);
                break;
            }
        }
    }
    h.advance(2000);  // the finish
    EXPECT_TRUE(shown(h, "Image28"));
    EXPECT_TRUE(shown(h, "Image29"));
    EXPECT_FALSE(shown(h, "Panel9"));
}

// The way to win each game, by the game's name in the table of games.
using Play = void (*)(Harness&);
inline Play byGameName(std::string_view name) {
    constexpr std::pair<std::string_view, Play> plays[] = {
        {"pattern", patternGame}, {"shapes", shapePuzzle}, {"eggs", eggHunt}, {"maze", maze}, {"words", wordPuzzle}};
    for (auto [game, play] : plays)
        if (game == name) return play;
    return nullptr;
}

}  // namespace testing_support::winning
