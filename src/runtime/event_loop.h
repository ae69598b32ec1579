#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clock.h"
#include "runtime/error_boxes.h"
#include "runtime/random.h"
#include "runtime/timer.h"
#include "ui/window.h"

namespace runtime {

enum class MouseAction { Down, Move, Up };

struct InputEvent {
    enum class Type { Mouse, KeyDown, KeyUp, CloseBox };
    Type type = Type::Mouse;
    ui::Window* window = nullptr;
    MouseAction action = MouseAction::Move;
    ui::Point point;
    ui::MouseButton button = ui::MouseButton::Left;
    bool shift = false;
    bool leftHeld = false;
    // A touch's least target size in the window's pixels (ui::touchReach):
    // smaller targets are reached around them too. 0 for the mouse.
    int touchReach = 0;
    ui::KeyEvent key;

    // OK, Return or Escape on the error box.
    static InputEvent closeBox() {
        InputEvent e;
        e.type = Type::CloseBox;
        return e;
    }
};

// The one thread's loop: input events first, then the timer that is due
// first; every handler runs to its end inside the error-box boundary.
class EventLoop {
public:
    explicit EventLoop(Clock& clock) : clock_(clock), scheduler_(clock) {}

    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    ErrorBoxes& errorBoxes() { return errorBoxes_; }
    Random& random() { return random_; }
    void seedFromClock() { random_.seed(clock_.msSinceMidnightUtc()); }

    void addWindow(ui::Window& w) { windows_.push_back(&w); }
    const std::vector<ui::Window*>& windows() const { return windows_; }
    // Where key events go; the game decides as its state changes.
    void setKeyWindow(ui::Window* w) { keyWindow_ = w; }
    ui::Window* keyWindow() const { return keyWindow_; }

    // The handler boundary. The game's own error escaping `handler` opens the
    // error box (as does a lack of memory); any other exception is a
    // programming mistake, which no child should see: it is written to
    // standard error with what the game was `doing` and kept in mistakes().
    // Either way the program goes on as if the handler had ended there.
    // Returns false after a programming mistake.
    bool guard(const std::function<void()>& handler, std::string_view doing = "a step of the game");
    // For a step the game can't go on without (building its windows): a
    // programming mistake in it ends the game through cannotGoOn.
    void guardVital(const std::function<void()>& handler, std::string_view doing);
    // How the game ends after a programming mistake it can't go on from: in
    // a step it needs, or in every tick of a timer (twice in a row).
    std::function<void()> cannotGoOn;
    // Every programming mistake caught so far, in order: what the game was doing and the exception's text.
    const std::vector<std::string>& mistakes() const { return mistakes_; }

    void post(const InputEvent& e) { queue_.push_back(e); }
    bool hasInput() const { return !queue_.empty(); }
    // Handles one queued input event or, with none queued, one timer that is
    // due now. Returns false when there was nothing to do.
    bool dispatchOne();
    // The earliest time a timer falls due, if any runs.
    std::optional<std::int64_t> nextDue() const;

    // Runs after every handler, inside the error-box boundary too.
    std::function<void()> afterEachHandler;

    // The element the mouse is captured by while a button is held.
    ui::Element* captured() const { return captured_; }

    void quit(int status) { exitStatus_ = status; }
    std::optional<int> exitStatus() const { return exitStatus_; }

private:
    void handleMouse(const InputEvent& e);
    void handleKey(const InputEvent& e);
    void fireTimer(Timer& t);
    void afterHandler();
    void endForMistake(std::string_view why);

    Clock& clock_;
    Scheduler scheduler_;
    ErrorBoxes errorBoxes_;
    Random random_;
    std::vector<ui::Window*> windows_;
    ui::Window* keyWindow_ = nullptr;
    std::deque<InputEvent> queue_;
    ui::Element* captured_ = nullptr;
    ui::Window* capturedWindow_ = nullptr;
    std::optional<int> exitStatus_;
    std::vector<std::string> mistakes_;
    // Each timer's ticks in a row that ended in a programming mistake.
    std::map<const Timer*, int> failedTicks_;
};

}  // namespace runtime
