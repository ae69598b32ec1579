#pragma once
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/screen_panel.h"
#include "app/timer_row.h"

#include "app/on_screen_keys.h"
#include "runtime/event_loop.h"
#include "runtime/timer.h"
#include "ui/panel.h"
#include "ui/window.h"

namespace app {

class Platform;

// The game window: 631 × 424, borderless, centred; every screen of the game
// is one of its panels, shown, hidden and moved into place.
class TForm1 {
public:
    static constexpr int clientWidth = 631;
    static constexpr int clientHeight = 424;
    static constexpr ui::Color color = 16760767;

    // The games' timers are created between the room's and the end scene's,
    // in the order given: timers due at the same moment tick in creation order.
    TForm1(runtime::EventLoop& loop, std::span<const TimerRow> gameTimers);

    ui::Window window;
    runtime::Timer Timer1;  // room timer: welcome, then the completion test
private:
    std::deque<runtime::Timer> gameTimers_;
public:
    runtime::Timer Timer6;  // end scene phases
    // The hidden text list holding the progress list.
    std::vector<std::string> Memo1;

    // The shell's own timers, Timer1 and Timer6.
    static std::span<const TimerRow> shellTimers();
    // The shell's screens, added in stacking order with the games' screens.
    static std::span<const StackedRow> shellScreens();

    // A timer a game declared; a name no game declared is a programming fault.
    runtime::Timer& timer(std::string_view name);

    ui::Panel& panel(std::string_view name) const { return window.get<ui::Panel>(name); }
    template <class T>
    T& get(std::string_view name) const {
        return window.get<T>(name);
    }

    // The keys screens offer as buttons on touch devices (the maze's arrows).
    std::vector<OnScreenKeys> onScreenKeys;
    // Steps that the games add to the window's creation and its first show.
    std::vector<std::function<void()>> createSteps;
    std::vector<std::function<void()>> showSteps;

    // Once, at creation: the dialog in front, the cursors, the games' own steps.
    void FormCreate(Platform& platform);
    // Once, when the intro ends and shows the window.
    void FormShow();
    // Closing the game window only hides it.
    void FormClose();
    // Shows the window; its show handler runs on the first show only.
    void Show(runtime::EventLoop& loop);

private:
    bool shown_ = false;
};

}  // namespace app
