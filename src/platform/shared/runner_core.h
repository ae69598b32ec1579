#pragma once
#include <climits>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/on_screen_keys.h"
#include "platform/shared/error_box_view.h"
#include "platform/shared/key_pad_view.h"
#include "runtime/event_loop.h"
#include "ui/fonts.h"
#include "ui/window.h"

struct SDL_Cursor;
union SDL_Event;

namespace platform {

// The windows a pointer can fall on, on the desktop (each a window of its
// own) as in the browser (each a layer of the one canvas).
enum class Surface { Splash, Game, Pad, Box };

// Where a pointer event fell: the surface, the game's window it shows (none
// for the pad and the box) and the point in that window's own pixels, and
// how many of the screen's points (CSS px in the browser) one of those
// pixels covers, which tells how far a finger reaches.
struct PointerTarget {
    Surface surface;
    ui::Window* window = nullptr;
    ui::Point point;
    double pointsPerPixel = 1;

    // On `surface`, which shows `shown` (the game's own windows are handed on).
    static PointerTarget on(Surface surface, ui::Window* shown, ui::Point point, double pointsPerPixel = 1) {
        return {surface, surface == Surface::Splash || surface == Surface::Game ? shown : nullptr, point, pointsPerPixel};
    }
};

// What the desktop's and the browser's loops decide alike, written once:
// SDL's mouse and key events turned into the game's input, a tap on the
// intro taken as Esc, Enter, Esc and the OK button answering the error box,
// the pad of on-screen keys, which input a waited-for sound lets through,
// the busy turn and how long the loop may wait. Each back end finds the
// target of a pointer event, keeps its windows or its canvas, and shows
// what the core builds.
class RunnerCore {
public:
    // `cursors`: the back end's cursor for a cursor number.
    RunnerCore(runtime::EventLoop& loop, ui::Fonts& fonts, std::function<SDL_Cursor*(int)> cursors)
        : loop_(loop), fonts_(fonts), cursors_(std::move(cursors)) {}

    // A mouse or key event of SDL's, handled as pointer() and key() say:
    // `locate` tells where a pointer event fell (nothing: on none of the
    // windows). Returns false for any other event, which the back end reads.
    bool input(const SDL_Event& ev, const std::function<std::optional<PointerTarget>()>& locate, bool gameShown);

    // A button or motion event of SDL's at `target`; one a finger made
    // reaches the game's small targets around them too (ui::touchTarget).
    // With the error box up
    // only its OK button answers, and a release still reaches the game to
    // end a drag; a tap on the splash before the game window shows skips
    // the intro as Esc does (a touch screen may have no keyboard); the pad
    // presses its key while the finger is down.
    // A pointer event that fell on none of them (nothing) only lets go of a
    // key of the pad.
    void pointer(const SDL_Event& ev, const std::optional<PointerTarget>& target, bool gameShown);
    // A key event of SDL's: with the error box up Enter and Esc answer it
    // and nothing reaches the game.
    void key(const SDL_Event& ev);
    // Whether the event answers the error box that is up: Enter, Esc, or a
    // release on its OK button (`pointInBox`: where it fell in the box's
    // pixels, nothing where it fell outside the box).
    bool answersBox(const SDL_Event& ev, std::optional<ui::Point> pointInBox) const;
    // While a sound is waited for, clicks, keys and moves are dropped; a
    // drag's release (`dragging`: a drag was under way when the wait began)
    // and the windows' own events are kept to be handled afterwards.
    static bool keptWhileWaiting(const SDL_Event& ev, bool dragging);

    // Handles what is due, but comes back to the screen and the input after
    // 50 ms of real time, even if timers keep falling due, and as soon as
    // `stop` says so. Returns whether anything was handled.
    bool busyTurn(const std::function<bool()>& stop = {});
    // The real milliseconds the loop may wait for input: none while one of
    // the windows has something to paint, until the next timer is due, or
    // nothing where no timer runs.
    std::optional<std::int64_t> waitMs(std::initializer_list<const ui::Window*> windows) const;

    // Builds the error box's view anew when its text changed since the last
    // call, or the widest it may be (see buildErrorBoxView) while it is up,
    // and tells whether it did; box() then shows it (no window: none).
    bool syncErrorBox(int maxWidth = INT_MAX);
    const ErrorBoxView& box() const { return box_; }
    bool boxUp() const { return box_.window != nullptr; }

    // The on-screen keys wanted now: those of the first shown screen that
    // offers some, on a device with touch while the game window is shown.
    static const app::OnScreenKeys* wantedPad(const std::vector<app::OnScreenKeys>* offered, bool touch, bool gameShown);
    // The pad whose buttons a press on Surface::Pad is looked up in (none:
    // no pad); a key held on the one before is forgotten.
    void showPad(const KeyPadView* pad) {
        pad_ = pad;
        padKeyHeld_ = 0;
    }

private:
    // The cursor the pointer shows over `target`: the captured element's
    // while a drag is under way, else the one of the element under it.
    int cursorAt(const PointerTarget& target) const;

    runtime::EventLoop& loop_;
    ui::Fonts& fonts_;
    std::function<SDL_Cursor*(int)> cursors_;
    std::optional<std::string> boxText_;
    int boxMaxWidth_ = INT_MAX;
    ErrorBoxView box_;
    const KeyPadView* pad_ = nullptr;
    int padKeyHeld_ = 0;
};

}  // namespace platform
