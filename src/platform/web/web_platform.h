#pragma once
#include <memory>

#include "app/platform.h"
#include "platform/web/canvas_layout.h"
#include "platform/shared/sdl_cursors.h"
#include "platform/shared/ttf_fonts.h"
#include "platform/web/web_audio.h"
#include "runtime/clock.h"

struct SDL_Cursor;
struct SDL_Window;

namespace platform {

// The browser: SDL2 on the page's one canvas, sound through the page's own
// audio, the one font the page carries, the real clock. The game
// sees a screen as large as the page at the splash's scale.
class WebPlatform : public app::Platform {
public:
    // `gameSize`: the game window's own size, which the layout places.
    explicit WebPlatform(ui::Point gameSize);
    ~WebPlatform() override;

    runtime::Clock& clock() override { return clock_; }
    runtime::RealClock& realClock() { return clock_; }
    sound::AudioOut& audio() override { return audio_; }
    ui::Fonts& fonts() override { return *fonts_; }
    ui::Point screenSize() override { return layout_.splashSize(); }
    void registerCursor(int number, const app::CursorImage& image) override;

    SDL_Window* window() const { return window_; }
    const CanvasLayout& layout() const { return layout_; }
    // Fits the canvas to the page anew (its CSS size and its device pixels
    // per CSS pixel); true when either changed.
    bool followViewport();
    // Device pixels (the canvas's own) per CSS pixel (SDL's pointer events').
    double pixelRatio() const { return ratio_; }
    // The canvas pixel under a point of SDL's pointer events (CSS pixels).
    ui::Point canvasPoint(ui::Point css) const;
    // CSS pixels one of the game's pixels covers: what a finger meets.
    double cssPerGamePixel() const { return layout_.gameScale / ratio_; }
    // Makes room beside the game for a pad of on-screen keys of this size
    // (none for {}); true when the layout changed.
    bool setPad(ui::Point size);
    // Whether the device takes touches, as the page said at the start.
    bool hasTouch() const { return touch_; }
    // The cursor for a cursor number: the game's own, the system's hand, or the arrow.
    SDL_Cursor* cursor(int number);

private:
    ui::Point gameSize_;
    runtime::RealClock clock_{runtime::RealClock::rateFromEnvironment()};
    SDL_Window* window_ = nullptr;
    void layOut(ui::Point page, double ratio);

    CanvasLayout layout_;
    ui::Point page_;
    double ratio_ = 1;
    ui::Point pad_;
    bool touch_ = false;
    WebAudio audio_;
    std::unique_ptr<TtfFonts> fonts_;
    SdlCursors cursors_;
};

}  // namespace platform
