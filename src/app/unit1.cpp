#include "app/unit1.h"

#include <stdexcept>

#include "app/cursors.h"
#include "app/platform.h"

namespace app {

namespace {

// The shell's own screens; the games' lie between and above them.
constexpr StackedRow shellPanels[] = {
    {10, screenPanel("Panel1", {-24, 0, 665, 401}, 16760767)},             // the room
    {30, shown(screenPanel("Panel4", {88, 39, 497, 333}, 16760767))},  // the player selection
    {70, screenPanel("Panel3", {256, 224, 105, 57}, ui::colors::yellow)},  // the confirmation dialog
    {80, screenPanel("Panel10", {216, 400, 289, 401}, ui::colors::green)}, // the end scene
};

// The shell's own timers; the games' are created between them.
constexpr TimerRow roomTimer{"Timer1", 1000};    // welcome, then the completion test
constexpr TimerRow endSceneTimer{"Timer6", 500};  // the end scene's phases
constexpr TimerRow shellTimerRows[] = {roomTimer, endSceneTimer};

// A deque keeps its timers in place as it grows and when it is moved, as
// the scheduler, which holds their addresses, needs.
std::deque<runtime::Timer> createTimers(runtime::EventLoop& loop, std::span<const TimerRow> rows) {
    std::deque<runtime::Timer> timers;
    for (const TimerRow& row : rows) timers.emplace_back(loop.scheduler(), std::string(row.name), row.intervalMs, false);
    return timers;
}

}  // namespace

std::span<const TimerRow> TForm1::shellTimers() { return shellTimerRows; }

std::span<const StackedRow> TForm1::shellScreens() { return shellPanels; }

TForm1::TForm1(runtime::EventLoop& loop, std::span<const TimerRow> gameTimers)
    : window("Form1", clientWidth, clientHeight, color),
      Timer1(loop.scheduler(), std::string(roomTimer.name), roomTimer.intervalMs, false),
      gameTimers_(createTimers(loop, gameTimers)),
      Timer6(loop.scheduler(), std::string(endSceneTimer.name), endSceneTimer.intervalMs, false) {}

runtime::Timer& TForm1::timer(std::string_view name) {
    for (runtime::Timer& t : gameTimers_)
        if (t.name() == name) return t;
    throw std::logic_error("no timer named " + std::string(name) + " in Form1");
}

void TForm1::FormCreate(Platform& platform) {
    panel("Panel3").bringToFront();
    registerHandCursors(platform);
    for (auto& step : createSteps) step();
}

void TForm1::FormShow() {
    for (auto& step : showSteps) step();
}

void TForm1::FormClose() { window.setVisible(false); }

void TForm1::Show(runtime::EventLoop& loop) {
    window.setVisible(true);
    loop.setKeyWindow(&window);
    if (shown_) return;
    shown_ = true;
    loop.guardVital([this] { FormShow(); }, "the game window's first show");
}

}  // namespace app
