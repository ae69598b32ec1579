#include "app/unit1.h"

#include "app/cursors.h"
#include "app/platform.h"

namespace app {

namespace {

// The shell's own screens; the games' lie between and above them.
constexpr ScreenPanel shellPanels[] = {
    {"Panel1", {-24, 0, 665, 401}, 16760767, false, false, 10},                // the room
    {"Panel4", {88, 39, 497, 333}, 16760767, false, true, 30},                 // the player selection
    {"Panel3", {256, 224, 105, 57}, ui::colors::yellow, false, false, 70},     // the confirmation dialog
    {"Panel10", {216, 400, 289, 401}, ui::colors::green, false, false, 80},    // the end scene
};

}  // namespace

std::span<const ScreenPanel> TForm1::shellScreens() { return shellPanels; }

void TForm1::addScreen(const ScreenPanel& p) {
    auto& panel = window.add<ui::Panel>(nullptr, p.name, p.bounds, p.color);
    panel.raisedEdge = p.raisedEdge;
    panel.setVisible(p.shownAtStart);
}

TForm1::TForm1(runtime::EventLoop& loop)
    : window("Form1", clientWidth, clientHeight, color),
      Timer1(loop.scheduler(), "Timer1", 1000, false),
      Timer2(loop.scheduler(), "Timer2", 100, false),
      Timer3(loop.scheduler(), "Timer3", 100, false),
      Timer4(loop.scheduler(), "Timer4", 125, false),
      Timer5(loop.scheduler(), "Timer5", 2000, false),
      Timer6(loop.scheduler(), "Timer6", 500, false) {}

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
    loop.guard([this] { FormShow(); }, "the game window's first show");
}

}  // namespace app
