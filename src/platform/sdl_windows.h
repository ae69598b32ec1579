#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/error_box_view.h"
#include "platform/sdl_platform.h"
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
class SdlRunner {
public:
    SdlRunner(SdlPlatform& platform, runtime::EventLoop& loop, ui::Window& splash, ui::Window& game, const ui::Bitmap& icon,
              std::function<void()> closeRequested);
    ~SdlRunner();

    // Returns the program's exit status.
    int run();

private:
    struct Native {
        ui::Window* ui = nullptr;
        SDL_Window* sdl = nullptr;
        bool shown = false;
        bool exposed = true;
    };

    void handle(const SDL_Event& ev);
    void handleMouse(const SDL_Event& ev);
    void handleKey(const SDL_Event& ev);
    Native* nativeFor(unsigned windowId);
    void syncWindows();
    void syncErrorBox();
    void present(Native& n);
    void updateCursor(Native& n, ui::Point p);
    void raiseGame();
    int waitTimeout() const;

    SdlPlatform& platform_;
    runtime::EventLoop& loop_;
    std::function<void()> closeRequested_;
    Native splash_, game_, box_;
    ErrorBoxView boxView_;
    std::optional<std::string> boxText_;
    std::vector<ui::Pixel> scaled_;
};

// Maps an SDL key to the game's virtual key code (27 Esc, 37 … 40 the arrows,
// 16 … 18 Shift, Ctrl, Alt); never 0: a key without a code of its own gets 255.
int virtualKey(int sdlKeycode);

}  // namespace platform
