// A child at the controls: random clicks, drags, button releases and keys on
// every screen, with time passing between them, for hours of virtual time.
// After every step the game must hold together (see checkInvariants); every
// 40 steps the room must be reached again by exits and yes. A session that
// ends (the door, the end scene) is followed by a new one in the same
// folder, which must find on the shelf what the last one saved. Now and
// then, standing in the room, the child plays a game it hasn't won through
// to its win, so that fresh wins and the end scene come in the middle of
// random play.
//
// The short run is part of the tests; a long one, and any run again, is
// tests/reliability/monkey.sh: PN_MONKEY_MINUTES (virtual), PN_MONKEY_SEED.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/unit1.h"
#include "games/eggs/state.h"
#include "games/maze/state.h"
#include "games/module.h"
#include "games/pattern/state.h"
#include "games/shapes/state.h"
#include "harness.h"
#include "../scenario/player_fixture.h"
#include "../scenario/winning_play.h"
#include "shell/selection/player_progress.h"
#include "shell/selection/progress_file.h"
#include "ui/gauge.h"

using namespace testing_support;

namespace PN_TEST_FILE {

constexpr const char* figures[] = {"Image12", "Image13", "Image14", "Image15", "Image16", "Image17", "Image18"};

// Each game's screen with its exit, topmost screen first: a game opened
// over another one covers its exit.
std::vector<const games::Module*> gamesTopmostFirst() {
    std::vector<const games::Module*> list(games::all().begin(), games::all().end());
    std::sort(list.begin(), list.end(), [](const games::Module* a, const games::Module* b) { return a->screen.stacking > b->screen.stacking; });
    return list;
}

std::int64_t envNumber(const char* name, std::int64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoll(v, nullptr, 10) : fallback;
}

class Monkey {
public:
    Monkey(const TempDir& dir, std::uint32_t seed) : dir_(dir), random_(seed) {}

    void run(std::int64_t virtualMs) {
        while (played_ + (h_ ? h_->now() : 0) < virtualMs) {
            if (!h_ || h_->game().loop().exitStatus()) startSession();
            step();
            if (::testing::Test::HasFatalFailure()) return;
            checkInvariants();
            if (++steps_ % 40 == 0) reachTheRoom();
            if (::testing::Test::HasFailure()) return;
        }
        endSession();
    }

    std::int64_t steps() const { return steps_; }
    int sessions() const { return sessions_; }
    int rewardsWon() const { return rewardsWon_; }
    int gamesPlayedThrough() const { return playedThrough_; }
    int endScenes() const { return endScenes_; }
    const std::map<std::string, int>& errorBoxes() const { return errorBoxes_; }

private:
    int pick(int n) { return int(random_() % std::uint32_t(n)); }

    void endSession() {
        if (!h_) return;
        played_ += h_->now();
        if (h_->form1().Timer6.tag > 0) ++endScenes_;
        for (const std::string& text : h_->errorBoxes()) ++errorBoxes_[text];
        h_.reset();
    }

    std::vector<bool> onDisk(const std::string& file) {
        const auto lines = shell::progress::readFile(dir_.path(), file);
        std::vector<bool> won;
        for (int line = 1; line <= games::progressLines(); ++line) won.push_back(lines && shell::progress::recordsWon(*lines, line));
        return won;
    }

    std::vector<bool> shelf() {
        std::vector<bool> won(std::size_t(games::progressLines()), false);
        for (const games::Module* game : games::all()) won[std::size_t(game->progressLine - 1)] = game->won(h_->game().context());
        return won;
    }

    // A new run of the program: the intro skipped or sat through, a figure
    // chosen, and the shelf as that player's file says.
    void startSession() {
        endSession();
        ++sessions_;
        h_ = std::make_unique<Harness>(dir_.path());
        h_->expectAlerts();
        if (pick(4) == 0)
            h_->advance(30000);
        else
            h_->keyUp(27);
        h_->advance(2500);
        const char* figure = figures[pick(std::size(figures))];
        const std::string file = h_->element(figure).hint;
        const std::vector<bool> recorded = onDisk(file);
        h_->click(figure);
        EXPECT_EQ(shelf(), recorded) << "the shelf is not what " << file << " recorded";
        shelfBefore_ = recorded;
    }

    ui::Element* randomShownElement() {
        std::vector<ui::Element*> shown;
        collect(h_->form1().window.elements(), shown);
        return shown.empty() ? nullptr : shown[std::size_t(pick(int(shown.size())))];
    }
    ui::Element* randomShownSibling(const ui::Element& e) {
        if (!e.parent()) return randomShownElement();
        std::vector<ui::Element*> shown;
        for (const auto& child : e.parent()->children())
            if (child->visible()) shown.push_back(child.get());
        return shown[std::size_t(pick(int(shown.size())))];
    }
    static void collect(const std::vector<std::unique_ptr<ui::Element>>& list, std::vector<ui::Element*>& out) {
        for (const auto& e : list) {
            if (!e->visible()) continue;
            out.push_back(e.get());
            collect(e->children(), out);
        }
    }
    ui::Point somewhere() { return {pick(631), pick(424)}; }
    ui::Point inside(ui::Element* e) {
        if (!e) return somewhere();
        const ui::Rect r = e->windowRect();
        return {r.left + pick(std::max(1, r.width)), r.top + pick(std::max(1, r.height))};
    }

    void step() {
        Harness& h = *h_;
        const int action = pick(100);
        if (action < 25) {
            h.clickAt(h.form1().window, inside(randomShownElement()));
        } else if (action < 35) {
            h.clickAt(h.form1().window, somewhere());
        } else if (action < 50) {
            // a drag from one shown element to another, often one beside it in its panel
            ui::Element* grabbed = randomShownElement();
            ui::Element* target = pick(2) && grabbed ? randomShownSibling(*grabbed) : randomShownElement();
            const ui::Point from = inside(grabbed), to = inside(target);
            h.mouseDown(from);
            const int moves = 1 + pick(6);
            for (int m = 1; m <= moves; ++m) h.mouseMove({from.x + (to.x - from.x) * m / moves, from.y + (to.y - from.y) * m / moves});
            if (pick(5) == 0) h.advance(pick(400));
            h.mouseUp(to);
        } else if (action < 56) {
            const ui::MouseButton button = pick(2) ? ui::MouseButton::Right : ui::MouseButton::Middle;
            const ui::Point p = inside(randomShownElement());
            h.mouseDown(p, button);
            h.mouseUp(p, button);
        } else if (action < 62) {
            h.mouseMove(inside(randomShownElement()));
        } else if (action < 75) {
            static constexpr int keys[] = {37, 38, 39, 40, 37, 38, 39, 40, 27, 13, 32, 65, 16};
            const int key = keys[pick(std::size(keys))];
            h.keyDown(key);
            if (pick(3)) h.advance(pick(300));
            h.keyUp(key);
        } else if (action < 78) {
            h.clickAt(h.form2().window, {pick(h.form2().window.width()), pick(h.form2().window.height())});
        } else if (action < 80) {
            if (h.game().loop().errorBoxes().open()) h.closeErrorBox();
        } else if (action < 81) {
            playAGameThrough();
        } else if (action < 98) {
            h.advance(pick(2500));
        } else {
            h.advance(20000 + pick(60000));
        }
    }

    // A game not won yet, opened from the room and played to its win.
    void playAGameThrough() {
        Harness& h = *h_;
        if (!inTheRoom() || !h.element("Panel1").enabled() || h.form1().Timer6.enabled() || h.form1().Timer6.tag > 0) return;
        std::vector<const games::Module*> open;
        for (const games::Module* game : games::all())
            if (!game->won(h.game().context())) open.push_back(game);
        if (open.empty()) return;
        const games::Module& game = *open[std::size_t(pick(int(open.size())))];
        const testing_support::winning::Play play = testing_support::winning::byGameName(game.name);
        ASSERT_NE(play, nullptr) << "no way to win " << game.name;
        play(h);
        EXPECT_TRUE(game.won(h.game().context())) << game.name << " played through is not won: " << describe();
        ++playedThrough_;
    }

    void checkInvariants() {
        Harness& h = *h_;
        app::Context& ctx = h.game().context();
        app::TForm1& form = h.form1();
        EXPECT_TRUE(games::pattern::stage(ctx) >= 0 && games::pattern::stage(ctx) <= 5) << "pattern stage " << games::pattern::stage(ctx);
        const auto& gauge = h.get<ui::Gauge>("Gauge1");
        EXPECT_TRUE(gauge.value() >= gauge.minValue() && gauge.value() <= gauge.maxValue()) << "gauge " << gauge.value();
        EXPECT_GE(games::pattern::roundsPlayed(ctx), 0);
        EXPECT_GE(games::eggs::eggCounter(ctx), 0);
        EXPECT_LE(games::maze::values(ctx).level, 3u);
        for (const char* piece : {"Z1", "Z2", "Z3", "Z4"}) {
            const int left = games::shapes::remaining(ctx, h.element(piece));
            EXPECT_TRUE(left >= 0 && left <= 9) << piece << " has " << left << " targets left";
        }
        const int leaveCode = h.element("Panel1").tag;
        EXPECT_TRUE(leaveCode == 0 || leaveCode == 2 || games::byLeaveCode(leaveCode)) << "leave code " << leaveCode;
        EXPECT_TRUE(h.element("Panel3").tag >= 0 && h.element("Panel3").tag <= 2);
        EXPECT_TRUE(form.Timer6.tag >= 0 && form.Timer6.tag <= 2);
        // the beetle timer runs only while the maze is shown; the room timer stops for the end scene
        EXPECT_TRUE(!form.timer("Timer4").enabled() || h.element("Panel8").visible()) << "the beetle timer runs without the maze";
        EXPECT_TRUE(!(form.Timer6.enabled() || form.Timer6.tag > 0) || !form.Timer1.enabled()) << "the room timer runs in the end scene";

        // nothing won is lost: not from the shelf, not from the disk
        const std::vector<bool> now = shelf();
        for (std::size_t n = 0; n < now.size(); ++n) {
            EXPECT_FALSE(shelfBefore_[n] && !now[n]) << "reward " << n + 1 << " left the shelf";
            if (now[n] && !shelfBefore_[n]) ++rewardsWon_;
        }
        shelfBefore_ = now;
        if (shell::selection::progressKept(ctx)) {
            const std::vector<bool> saved = onDisk(h.element("Panel4").hint);
            for (std::size_t n = 0; n < now.size(); ++n) EXPECT_FALSE(now[n] && !saved[n]) << "reward " << n + 1 << " is not on the disk";
        }
    }

    // Exits and yes lead back to the room from wherever the child got to,
    // except in the end scene, which ends the program.
    void reachTheRoom() {
        Harness& h = *h_;
        app::TForm1& form = h.form1();
        if (h.game().loop().exitStatus() || form.Timer6.enabled() || form.Timer6.tag > 0 || !h.element("Panel1").enabled()) return;
        if (h.element("Panel4").visible()) return;
        for (int tries = 0; tries < 6 && !inTheRoom(); ++tries) {
            while (h.game().loop().errorBoxes().open()) h.closeErrorBox();
            if (h.element("Panel3").visible()) {
                // yes on the door's question would end the program
                h.click(h.element("Panel1").tag == 2 ? "Image10" : "Image9");
            } else {
                for (const games::Module* game : gamesTopmostFirst())
                    if (h.element(game->screen.row.name).visible()) {
                        h.mouseDown(h.centre(game->exit));
                        h.mouseUp(h.centre(game->exit));
                        break;
                    }
            }
            h.advance(100);
            if (h.game().loop().exitStatus()) return;
        }
        EXPECT_TRUE(inTheRoom()) << "the room was not reached by exits and yes: " << describe();
    }

    std::string describe() {
        Harness& h = *h_;
        std::string text = "shown:";
        std::vector<std::string> panels = {"Panel1", "Panel3", "Panel4", "Panel10"};
        for (const games::Module* game : games::all()) panels.emplace_back(game->screen.row.name);
        for (const std::string& panel : panels)
            if (h.element(panel).visible()) text += " " + panel + (h.element(panel).enabled() ? "" : "(disabled)");
        text += ", leave code " + std::to_string(h.element("Panel1").tag) + ", step " + std::to_string(steps_) + ", t " + std::to_string(h.now());
        if (h.game().loop().errorBoxes().open()) text += ", error box open";
        return text;
    }

    bool inTheRoom() {
        Harness& h = *h_;
        if (!h.element("Panel1").visible() || h.element("Panel3").visible() || h.game().loop().errorBoxes().open()) return false;
        for (const games::Module* game : games::all())
            if (h.element(game->screen.row.name).visible()) return false;
        return true;
    }

    const TempDir& dir_;
    std::mt19937 random_;
    std::unique_ptr<Harness> h_;
    std::vector<bool> shelfBefore_;
    std::int64_t played_ = 0;
    std::int64_t steps_ = 0;
    int sessions_ = 0;
    int rewardsWon_ = 0;
    int playedThrough_ = 0;
    int endScenes_ = 0;
    std::map<std::string, int> errorBoxes_;
};

TEST(Monkey, RandomPlayOnEveryScreenKeepsTheGameWhole) {
    // the test command plays the same hour every time; the long runs by script pick their own seeds
    const std::uint32_t seed = std::uint32_t(envNumber("PN_MONKEY_SEED", 20261217));
    const std::int64_t minutes = envNumber("PN_MONKEY_MINUTES", 60);
    SCOPED_TRACE("replay with PN_MONKEY_SEED=" + std::to_string(seed));
    std::cout << "monkey seed " << seed << ", " << minutes << " virtual minutes\n";
    TempDir dir;
    linkShippedFiles(dir);
    // the players start anywhere from nothing won to all but one game
    std::mt19937 start(seed);
    for (int m = 1; m <= 7; ++m) {
        std::string won;
        for (int game = 0; game < games::progressLines(); ++game) won += start() % 3 ? '1' : '0';
        if (won == allWon()) won[start() % won.size()] = '0';
        dir.write("m" + std::to_string(m) + ".dat", savedProgress(won));
    }
    Monkey monkey(dir, seed);
    monkey.run(minutes * 60'000);
    std::cout << "monkey: " << monkey.steps() << " steps in " << monkey.sessions() << " sessions, " << monkey.rewardsWon()
              << " rewards won (" << monkey.gamesPlayedThrough() << " games played through), " << monkey.endScenes() << " end scenes\n";
    for (const auto& [text, count] : monkey.errorBoxes()) std::cout << "  error box " << count << " times: " << text << "\n";
    // the checks on fresh wins and on the sessions after an end scene have run
    EXPECT_GT(monkey.rewardsWon(), 0);
    EXPECT_GT(monkey.endScenes(), 0);
}

}  // namespace PN_TEST_FILE
