#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/on_screen_keys.h"
#include "platform/shared/error_box_view.h"
#include "platform/shared/key_pad_view.h"
#include "platform/shared/runner_core.h"
#include "platform/shared/sdl_input.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/x11_blit.h"
#include "platform/desktop/x11_screen.h"
#include "platform/desktop/x11_watch.h"
#include "runtime/event_loop.h"
#include "ui/bitmap.h"
#include "ui/window.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// Gives the game's two windows (and the error box) real SDL windows, feeds
// them input, presents what the painter drew, and runs the loop until the
// program ends. The splash window covers the screen; the game window is kept
// above it at all times. Every window is shown at the platform's scale and
// mouse positions are mapped back to the window's own pixels.
//
// Every way the session can end takes the same road: the window manager's
// close, SIGTERM, SIGINT, SIGHUP and a game window destroyed by another
// client all save the chosen player's progress (`closeRequested`) and end
// the program with status 0; a lost X server saves and ends with status 1.
//
// While a sound is waited for the game stands still: the runner takes over
// the waiting, drops the clicks and keys that come meanwhile (a button
// released still ends a drag that was under way), lets the error box be
// answered, and cuts the wait short when the program must end.
class DesktopRunner {
public:
    DesktopRunner(DesktopPlatform& platform, runtime::EventLoop& loop, ui::Window& splash, ui::Window& game, const ui::Bitmap& icon,
              std::function<void()> closeRequested);
    ~DesktopRunner();

    // On a machine with a touch screen, the keys screens offer (the maze's
    // arrows) stand as a pad of buttons in a window of their own beside the
    // game window while their screen is shown.
    void offerOnScreenKeys(const std::vector<app::OnScreenKeys>& keys) { onScreenKeys_ = &keys; }

    // Returns the program's exit status.
    int run();

private:
    struct Native {
        ui::Window* ui = nullptr;
        SDL_Window* sdl = nullptr;
        bool shown = false;
        bool exposed = true;
        bool gone = false;  // destroyed by another client
        int ownScale = 0;   // shown at this scale instead of the platform's
        std::unique_ptr<X11Blit> blit;
    };

    void handle(const SDL_Event& ev);
    std::optional<PointerTarget> pointerTarget(const SDL_Event& ev);
    Native* nativeFor(unsigned windowId);
    void syncWindows();
    void syncErrorBox();
    void syncPad();
    void closePad();
    void present(Native& n);
    Scale scaleOf(const Native& n) const;
    void raiseGame();
    void followScreen(ui::Point size);
    void placeCentred(Native& n);
    ui::Rect centredPlace(const Native& n) const;
    int waitTimeout() const;
    void waitWhileSoundPlays(std::int64_t until);
    void handleWhileWaiting(const SDL_Event& ev, bool dragging);
    bool handleEnding(const SDL_Event& ev);
    std::optional<ui::Point> pointInBox(const SDL_Event& ev);
    void closeBoxNow();
    bool mustEnd() const;

    DesktopPlatform& platform_;
    runtime::EventLoop& loop_;
    std::function<void()> closeRequested_;
    Native splash_, game_, box_, pad_;
    RunnerCore core_;
    const std::vector<app::OnScreenKeys>* onScreenKeys_ = nullptr;
    const app::OnScreenKeys* padFor_ = nullptr;  // whose keys the pad shows
    KeyPadView padView_;
    std::vector<ui::Pixel> scaled_;  // where the frames go through SDL's window surface
    X11Watch x11_;
    std::unique_ptr<X11Screen> screen_;
    bool ending_ = false;
    bool trimDue_ = true;  // input came since the heap was last trimmed
    bool screenTooSmall_ = false;
    std::optional<ui::Point> screenAfterWait_;  // the screen's new size, told while a sound was waited for
    std::vector<SDL_Event> afterWait_;  // window events and a drag's release, handled once the sound has ended
};

}  // namespace platform
