#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "games/module.h"
#include "harness.h"
#include "platform/shared/runner_core.h"
#include "player_fixture.h"
#include "ui/touch_target.h"

using namespace testing_support;

namespace PN_TEST_FILE {

// A tablet of 1024 × 768 CSS px shows the 631 × 424 game at about this many
// CSS px per game pixel.
constexpr double tablet = 1.62;
const int reach = ui::touchReach(tablet);

// The game window of a tablet, touched by a finger or clicked by a mouse:
// SDL's events through the runner core, as a back end hands them on.
class Pointer {
public:
    Pointer(Harness& h, bool finger)
        : h_(h), which_(finger ? SDL_TOUCH_MOUSEID : 0), core_(h.game().loop(), h.platform().fonts(), [](int) { return nullptr; }) {}

    void press(ui::Point p) { send(SDL_MOUSEBUTTONDOWN, p); }
    void move(ui::Point p) { send(SDL_MOUSEMOTION, p); }
    void lift(ui::Point p) { send(SDL_MOUSEBUTTONUP, p); }
    void tap(ui::Point p) {
        press(p);
        lift(p);
    }

private:
    void send(Uint32 type, ui::Point p) {
        SDL_Event ev{};
        ev.type = type;
        if (type == SDL_MOUSEMOTION) {
            ev.motion.which = which_;
            ev.motion.state = SDL_BUTTON_LMASK;
        } else {
            ev.button.which = which_;
            ev.button.button = SDL_BUTTON_LEFT;
        }
        core_.pointer(ev, platform::PointerTarget::on(platform::Surface::Game, &h_.form1().window, p, tablet), true);
        h_.settle();
    }

    Harness& h_;
    Uint32 which_;
    platform::RunnerCore core_;
};

// From the room: the game's screen, through the first of its room objects
// that is shown.
void enter(Harness& h, const games::Module& game) {
    for (const games::RoomEntry& entry : game.roomEntries)
        if (h.element(entry.picture.name).showing()) {
            h.click(entry.picture.name);
            h.clearSounds();
            return;
        }
    ADD_FAILURE() << "no room object of " << game.name << " is shown";
}

long long distanceSquared(ui::Point p, const ui::Rect& r) {
    const long long dx = std::max({r.left - p.x, 0, p.x - (r.right() - 1)});
    const long long dy = std::max({r.top - p.y, 0, p.y - (r.bottom() - 1)});
    return dx * dx + dy * dy;
}

// The window's shown targets: those that take the mouse, sorted into those
// that lie topmost at their centre and those covered there.
struct Targets {
    std::vector<ui::Element*> reachable, covered;
};

void collectTargets(const ui::Window& w, const std::vector<std::unique_ptr<ui::Element>>& list, Targets& out) {
    for (const auto& e : list) {
        if (!e->visible()) continue;
        const ui::Rect r = e->windowRect();
        if (ui::takesPointer(*e))
            (w.hit({r.left + r.width / 2, r.top + r.height / 2}) == e.get() ? out.reachable : out.covered).push_back(e.get());
        collectTargets(w, e->children(), out);
    }
}

// A screen as the child sees it: the panel that must be showing, and the
// way there from the player selection.
struct TouchScreen {
    std::string name;
    std::string panel;
    std::function<void(PlayerInTheRoom&)> reach;
};

void PrintTo(const TouchScreen& s, std::ostream* os) { *os << s.name; }

// The selection, the room, the door's question, and each game of the table
// with the question its exit asks.
std::vector<TouchScreen> touchScreens() {
    std::vector<TouchScreen> list = {
        {"selection", "Panel4", [](PlayerInTheRoom&) {}},
        {"room", "Panel1", [](PlayerInTheRoom& p) { p.choose(); }},
        {"door_question", "Panel3",
         [](PlayerInTheRoom& p) {
             p.choose();
             p.h.click("Image3");
         }},
    };
    for (const games::Module* game : games::all()) {
        list.push_back({std::string(game->name), std::string(game->screen.row.name), [game](PlayerInTheRoom& p) {
                            p.choose();
                            enter(p.h, *game);
                        }});
        list.push_back({std::string(game->name) + "_question", "Panel3", [game](PlayerInTheRoom& p) {
                            p.choose();
                            enter(p.h, *game);
                            p.h.click(game->exit);
                        }});
    }
    return list;
}

class TouchAreas : public testing::TestWithParam<TouchScreen> {};

// Every target of the screen is at least 48 CSS px on each side for a
// finger, and a tap anywhere in that area reaches it or a target nearer to
// the tap; never a farther one, nor the ground beneath. A target covered at
// its centre (the game beneath a question) takes no tap off its own bounds.
TEST_P(TouchAreas, EveryTargetIsReachedAllOverItsTouchArea) {
    PlayerInTheRoom player(noneWon(), {}, PlayerInTheRoom::Until::Selection);
    GetParam().reach(player);
    ASSERT_TRUE(player.h.element(GetParam().panel).showing());
    const ui::Window& w = player.h.form1().window;
    Targets targets;
    collectTargets(w, w.elements(), targets);
    ASSERT_FALSE(targets.reachable.empty());
    const ui::Rect window{0, 0, w.width(), w.height()};
    for (ui::Element* covered : targets.covered) {
        const ui::Rect own = covered->windowRect();
        const ui::Rect tapped = ui::intersect(ui::touchArea(*covered, reach), window);
        for (int y = tapped.top; y < tapped.bottom(); ++y)
            for (int x = tapped.left; x < tapped.right(); ++x) {
                if (own.contains({x, y})) continue;
                ASSERT_NE(ui::touchTarget(w, {x, y}, reach), covered) << "a tap at " << x << "," << y;
            }
    }
    for (ui::Element* target : targets.reachable) {
        const ui::Rect area = ui::touchArea(*target, reach);
        EXPECT_GE(area.width * tablet, ui::leastTouchPoints) << target->name();
        EXPECT_GE(area.height * tablet, ui::leastTouchPoints) << target->name();
        const ui::Rect own = target->windowRect();
        const ui::Rect tapped = ui::intersect(area, window);
        for (int y = tapped.top; y < tapped.bottom(); ++y)
            for (int x = tapped.left; x < tapped.right(); ++x) {
                const ui::Element* taker = ui::touchTarget(w, {x, y}, reach);
                if (taker == target) continue;
                const bool nearer = taker && ui::takesPointer(*taker) && distanceSquared({x, y}, taker->windowRect()) <= distanceSquared({x, y}, own);
                if (nearer) continue;
                ADD_FAILURE() << "a tap at " << x << "," << y << " in the touch area of " << target->name() << " goes to "
                              << (taker ? taker->name() : "nothing");
                x = tapped.right();
                y = tapped.bottom();
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchAreas, testing::ValuesIn(touchScreens()),
                         [](const testing::TestParamInfo<TouchScreen>& info) { return info.param.name; });

bool asksToLeave(Harness& h, const games::Module& game) {
    return h.element("Panel3").showing() && h.element("Panel1").tag == game.leaveCode;
}

// A finger lands 20 CSS px left of the centre of each game's exit: off the
// small circles' own bounds, which the mouse needs, but within their touch
// area. The finger leaves every game there; the mouse only where the point
// still lies on the exit.
TEST(TouchExit, ATapBesideEachGamesExitAsksToLeaveAsAClickOnItDoes) {
    const int beside = int(std::ceil(20 / tablet));
    int offItsBounds = 0;
    for (const games::Module* game : games::all()) {
        for (bool finger : {true, false}) {
            SCOPED_TRACE(std::string(game->name) + (finger ? " by finger" : " by mouse"));
            PlayerInTheRoom player;
            enter(player.h, *game);
            const ui::Point centre = player.h.centre(game->exit);
            const ui::Point p{centre.x - beside, centre.y};
            const bool onIt = player.h.element(game->exit).windowRect().contains(p);
            offItsBounds += !onIt;
            Pointer(player.h, finger).tap(p);
            EXPECT_EQ(asksToLeave(player.h, *game), finger || onIt);
        }
    }
    EXPECT_GT(offItsBounds, 0) << "every tap fell on the exit itself";
}

// The narrowest letter, "i", pressed by a finger 8 game px (13 CSS px) left
// of it, where the mouse presses the green panel: the letter follows the
// finger and goes home when it is lifted over no target.
TEST(TouchDrag, AFingerPressedBesideALooseLetterDragsIt) {
    const games::Module& words = **std::find_if(games::all().begin(), games::all().end(), [](const games::Module* g) { return g->name == "words"; });
    for (bool finger : {true, false}) {
        SCOPED_TRACE(finger ? "by finger" : "by mouse");
        PlayerInTheRoom player;
        enter(player.h, words);
        ui::Element& letter = player.h.element("Label18");
        const ui::Rect home = letter.bounds();
        const ui::Rect r = letter.windowRect();
        const ui::Point press{r.left - 8, r.top + 18};
        ASSERT_NE(player.h.form1().window.hit(press), &letter);
        Pointer pointer(player.h, finger);
        pointer.press(press);
        pointer.move({press.x - 30, press.y + 20});
        pointer.move({press.x - 60, press.y + 40});
        if (finger) {
            EXPECT_EQ(letter.bounds(), home.offset(-60, 40));
        } else {
            EXPECT_EQ(letter.bounds(), home);
        }
        pointer.lift({press.x - 60, press.y + 40});
        EXPECT_EQ(letter.bounds(), home);
        EXPECT_TRUE(letter.visible());
    }
}

}  // namespace PN_TEST_FILE
