/*
 * Turns SDL input into events for the loop, dispatches due work in short turns, and decides how
 * long to wait and which error box or key pad is wanted. The caller says which surface the pointer
 * is on; pointer() and key() then post to the loop without dispatching. An open error box takes
 * precedence over the keyboard and the pad. padKeyHeld_ links the press of a pad key to its
 * release, and box_ is the view that both painting and clicks on OK rely on.
 */
#include "platform/shared/runner_core.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/shared/sdl_input.h"
#include "ui/touch_target.h"

namespace platform {

namespace {

// Timers that keep falling due still leave the screen and the input to
// themselves this often.
constexpr std::int64_t longestBusyMs = 50;

bool isButton(const SDL_Event& ev) { return ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_MOUSEBUTTONUP; }

// SDL's mouse events that a finger on a touch screen made.
bool byTouch(const SDL_Event& ev) { return (ev.type == SDL_MOUSEMOTION ? ev.motion.which : ev.button.which) == SDL_TOUCH_MOUSEID; }

}  // namespace

// True means that the event was a mouse or key event, even if nothing came of it; false leaves it
// to the caller. locate is called for mouse events only.
bool RunnerCore::input(const SDL_Event& ev, const std::function<std::optional<PointerTarget>()>& locate, bool gameShown) {
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            pointer(ev, locate(), gameShown);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(ev);
            return true;
        default:
            return false;
    }
}

void RunnerCore::pointer(const SDL_Event& ev, const std::optional<PointerTarget>& at, bool gameShown) {
    // a key of the pad is let go wherever the finger leaves the screen
    if (ev.type == SDL_MOUSEBUTTONUP && padKeyHeld_) {
        // The held key is cleared as it is posted, so each press gets one release. This comes
        // before the target is looked at, since the finger may be over no surface by now.
        loop_.post(keyPress(std::exchange(padKeyHeld_, 0), false));
        return;
    }
    if (!at) return;
    const PointerTarget& target = *at;
    if (target.surface == Surface::Box) {
        if (answersBox(ev, target.point)) loop_.post(runtime::InputEvent::closeBox());
        return;
    }
    if (target.surface == Surface::Pad) {
        // Only a press starts a pad key; sliding on to another button doesn't change the one held.
        // With an error box open the pad does nothing.
        if (ev.type != SDL_MOUSEBUTTONDOWN || !pad_ || loop_.errorBoxes().open()) return;
        // Between buttons keyAt gives 0: nothing is posted and no key counts as held.
        if ((padKeyHeld_ = pad_->keyAt(target.point))) loop_.post(keyPress(padKeyHeld_, true));
        return;
    }
    // Before the game window is shown, a tap on the splash window stands for Esc. Press and
    // release are both posted when the finger lifts, and the touch itself isn't passed on. A real
    // mouse goes on as usual.
    if (isButton(ev) && byTouch(ev) && target.surface == Surface::Splash && !gameShown) {
        if (ev.type == SDL_MOUSEBUTTONUP) {
            loop_.post(keyPress(keys::escape, true));
            loop_.post(keyPress(keys::escape, false));
        }
        return;
    }
    runtime::InputEvent e;
    e.type = runtime::InputEvent::Type::Mouse;
    e.window = target.window;
    e.point = target.point;
    // Set for fingers only; a mouse keeps the event's default reach.
    if (byTouch(ev)) e.touchReach = ui::touchReach(target.pointsPerPixel);
    if (ev.type == SDL_MOUSEMOTION) {
        SDL_SetCursor(cursors_(cursorAt(target)));
        e.leftHeld = (ev.motion.state & SDL_BUTTON_LMASK) != 0;
        e.action = runtime::MouseAction::Move;
        e.shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
    } else {
        e.leftHeld = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
        e.action = ev.type == SDL_MOUSEBUTTONDOWN ? runtime::MouseAction::Down : runtime::MouseAction::Up;
        e.button = mouseButton(ev.button.button);
    }
    loop_.post(e);
}

void RunnerCore::key(const SDL_Event& ev) {
    // While a box is open the other keys are swallowed, even the release of a key pressed before
    // it appeared.
    if (loop_.errorBoxes().open()) {
        if (answersBox(ev, std::nullopt)) loop_.post(runtime::InputEvent::closeBox());
        return;
    }
    loop_.post(keyInput(ev.key));
}

bool RunnerCore::answersBox(const SDL_Event& ev, std::optional<ui::Point> pointInBox) const {
    if (!loop_.errorBoxes().open()) return false;
    if (ev.type == SDL_KEYDOWN) {
        const int vk = virtualKey(ev.key.keysym.sym);
        return vk == keys::enter || vk == keys::escape;
    }
    // The loop may have a box open before syncErrorBox has built its view, so the window is
    // checked before the button's rectangle counts.
    return ev.type == SDL_MOUSEBUTTONUP && pointInBox && box_.window && box_.okButton.contains(*pointInBox);
}

// Window events are kept, and so is the left button's release during a drag, without which the
// drag wouldn't end. The rest isn't kept.
bool RunnerCore::keptWhileWaiting(const SDL_Event& ev, bool dragging) {
    if (ev.type == SDL_WINDOWEVENT) return true;
    return ev.type == SDL_MOUSEBUTTONUP && dragging && ev.button.button == SDL_BUTTON_LEFT;
}

bool RunnerCore::busyTurn(const std::function<bool()>& stop) {
    runtime::Clock& clock = loop_.clock();
    const std::int64_t started = clock.now();
    bool handled = false;
    // An empty stop means no extra condition. Exit and stop are asked before each dispatch, the
    // time after it, so a slow event still gets its turn.
    while (!loop_.exitStatus() && !(stop && stop()) && loop_.dispatchOne()) {
        handled = true;
        if (clock.realMs(clock.now() - started) > longestBusyMs) break;
    }
    return handled;
}

// Nothing returned means that no event is due at all, so only input can end the wait; 0 means
// painting to do or an overdue event. Clock time is converted to real milliseconds and capped to
// fit an int.
std::optional<std::int64_t> RunnerCore::waitMs(std::initializer_list<const ui::Window*> windows) const {
    for (const ui::Window* w : windows)
        if (w->needsPaint() || w->touched()) return 0;
    const auto due = loop_.nextDue();
    if (!due) return std::nullopt;
    runtime::Clock& clock = loop_.clock();
    return std::clamp<std::int64_t>(clock.realMs(*due - clock.now()), 0, std::numeric_limits<int>::max());
}

bool RunnerCore::syncErrorBox(int maxWidth) {
    auto text = loop_.errorBoxes().current();
    // A new width matters only while a box is open, as its lines may break elsewhere; with no text
    // it changes nothing.
    if (text == boxText_ && (!text || maxWidth == boxMaxWidth_)) return false;
    boxText_ = std::move(text);
    boxMaxWidth_ = maxWidth;
    // Replacing the view destroys the previous box's window, so true also tells the caller to let
    // go of pointers to it.
    box_ = boxText_ ? buildErrorBoxView(*boxText_, fonts_, maxWidth) : ErrorBoxView{};
    return true;
}

// The first entry whose screen is showing wins. The result points into the offered list and is
// good only while that list stays unchanged.
const app::OnScreenKeys* RunnerCore::wantedPad(const std::vector<app::OnScreenKeys>* offered, bool touch, bool gameShown) {
    if (!offered || !touch || !gameShown) return nullptr;
    for (const app::OnScreenKeys& k : *offered)
        if (k.screen && app::shownOnScreen(*k.screen)) return &k;
    return nullptr;
}

// A captured element keeps its cursor wherever the pointer goes; with no window or no element
// there, it is the arrow.
int RunnerCore::cursorAt(const PointerTarget& target) const {
    const ui::Element* under = loop_.captured() ? loop_.captured() : target.window ? target.window->hit(target.point) : nullptr;
    return under ? under->cursor : ui::cursors::arrow;
}

}  // namespace platform
