#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/web/canvas_frame.h"
#include "app/on_screen_keys.h"
#include "platform/shared/error_box_view.h"
#include "platform/shared/key_pad_view.h"
#include "platform/shared/runner_core.h"
#include "platform/web/progress_mirror.h"
#include "platform/web/web_platform.h"
#include "runtime/event_loop.h"
#include "ui/window.h"

namespace platform {

// Runs the game on the page's one canvas: the splash fills it, the game
// window lies centred over it and the error box over both, all composed into
// one picture; a pointer event goes to the topmost of them under it, in that
// window's own pixels. Between events the page is left to itself until the
// next timer is due, and after every frame at least for a moment, so that
// the frame is shown even while the game's timers keep it busy.
//
// While a sound is waited for the game stands still, as on the desktop: the
// clicks and keys that come meanwhile are dropped (a button released still
// ends a drag that was under way) and the error box can be answered.
//
// Whatever the game writes into its progress folder is written through to
// the browser's storage after the handler that wrote it.
//
// On a touch device, a screen's on-screen keys (the maze's arrows) stand as
// a pad of buttons beside the game window while that screen is shown, and a
// tap on the intro does what Esc does. While the page is out of sight the
// game stands still: its clock stops, and it goes on where it was.
class WebRunner {
public:
    WebRunner(WebPlatform& platform, runtime::EventLoop& loop, ui::Window& splash, ui::Window& game,
              const std::vector<app::OnScreenKeys>& onScreenKeys, ProgressMirror& progress);
    ~WebRunner();

    // Returns the game's exit status once it ends.
    int run();

private:
    struct Layer {
        ui::Window* ui = nullptr;
        ui::Rect place;
        bool shown = false;
    };

    void handle(const SDL_Event& ev);
    std::optional<PointerTarget> pointerTarget(const SDL_Event& ev);
    Layer* layerAt(ui::Point canvasPoint);
    void relayout();
    void syncErrorBox();
    void syncPad();
    void standStillWhileHidden();
    void present();
    int waitTimeout();
    void waitWhileSoundPlays(std::int64_t until);
    void handleWhileWaiting(const SDL_Event& ev, bool dragging);
    std::optional<ui::Point> pointInBox(const SDL_Event& ev) const;

    WebPlatform& platform_;
    runtime::EventLoop& loop_;
    const std::vector<app::OnScreenKeys>& onScreenKeys_;
    ProgressMirror& progress_;
    Layer splash_, game_, pad_, box_;
    KeyPadView padView_;
    const app::OnScreenKeys* padFor_ = nullptr;  // whose keys the pad shows
    RunnerCore core_;
    CanvasFrame frame_;
    bool wholeFrame_ = true;  // the next present draws everything anew
    std::vector<ui::Rect> damage_;  // canvas areas to draw anew
    Layer* pressed_ = nullptr;  // where the last button went down
    std::vector<SDL_Event> afterWait_;  // a drag's release, handled once the sound has ended
};

}  // namespace platform
