#include "app/unit1.h"

#include "app/cursors.h"
#include "app/platform.h"

namespace app {

namespace {

struct ScreenPanel {
    const char* name;
    ui::Rect bounds;  // design bounds: where a hidden panel lies parked
    ui::Color color;
    bool raisedEdge;
    bool shownAtStart;
};

// In creation order: later panels lie above earlier ones.
constexpr ScreenPanel screenPanels[] = {
    {"Panel1", {-24, 0, 665, 401}, 16760767, false, false},
    {"Panel2", {-104, 97, 433, 273}, 16713993, false, false},
    {"Panel4", {88, 39, 497, 333}, 16760767, false, true},
    {"Panel5", {-416, 72, 521, 297}, 57600, false, false},
    {"Panel7", {-168, 210, 525, 464}, ui::colors::buttonFace, true, false},
    {"Panel9", {158, 401, 489, 321}, ui::colors::green, false, false},
    {"Panel3", {256, 224, 105, 57}, ui::colors::yellow, false, false},
    {"Panel10", {216, 400, 289, 401}, ui::colors::green, false, false},
    {"Panel8", {-525, 269, 627, 445}, ui::colors::buttonFace, false, false},
};

}  // namespace

TForm1::TForm1(runtime::EventLoop& loop)
    : window("Form1", clientWidth, clientHeight, color),
      Timer1(loop.scheduler(), "Timer1", 1000, false),
      Timer2(loop.scheduler(), "Timer2", 100, false),
      Timer3(loop.scheduler(), "Timer3", 100, false),
      Timer4(loop.scheduler(), "Timer4", 125, false),
      Timer5(loop.scheduler(), "Timer5", 2000, false),
      Timer6(loop.scheduler(), "Timer6", 500, false) {
    for (const ScreenPanel& p : screenPanels) {
        auto& panel = window.add<ui::Panel>(nullptr, p.name, p.bounds, p.color);
        panel.raisedEdge = p.raisedEdge;
        panel.setVisible(p.shownAtStart);
    }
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
    loop.guard([this] { FormShow(); }, "the game window's first show");
}

}  // namespace app
