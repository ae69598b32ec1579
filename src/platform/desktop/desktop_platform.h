#pragma once
#include <map>
#include <memory>
#include <string>
#include <optional>

#include "app/platform.h"
#include "platform/shared/scale.h"
#include "platform/shared/sdl_audio.h"
#include "platform/shared/sdl_cursors.h"
#include "platform/desktop/signal_watch.h"
#include "platform/shared/ttf_fonts.h"
#include "runtime/clock.h"

struct SDL_Cursor;
struct SDL_Window;

namespace platform {

// The real machine: SDL2 video and audio, fontconfig fonts, the real clock.
// Every window is shown `scale()` times larger than the game draws it; the
// game sees a screen that much smaller. The splash window is made and shown
// black as soon as the screen is known to fit, before the sound and the fonts
// are opened: that is all its first frame needs.
class DesktopPlatform : public app::Platform {
public:
    // `gameSize`: the game window's own size. Without a forced scale, the
    // largest that fits the game window on the screen.
    explicit DesktopPlatform(ui::Point gameSize, std::optional<Scale> forcedScale = std::nullopt);
    ~DesktopPlatform() override;

    runtime::Clock& clock() override { return clock_; }
    runtime::RealClock& realClock() { return clock_; }
    sound::AudioOut& audio() override { return *audio_; }
    SdlAudio& sdlAudio() { return *audio_; }
    ui::Fonts& fonts() override { return *fonts_; }
    // The screen as the game sees it, at the scale.
    ui::Point screenSize() override;
    // The screen in its own pixels: as last told to rescale(), or as SDL knows it.
    ui::Point desktopSize() const;
    void registerCursor(int number, const app::CursorImage& image) override;

    // The cursor for a cursor number: the game's own, the system's hand, or the arrow.
    SDL_Cursor* cursor(int number);
    Scale scale() const { return scale_; }
    // The screen changed its size: the scale that fits it now (a forced one
    // as long as the game window still fits on the screen at it). Returns
    // whether it changed; the cursors then grow or shrink with it.
    bool rescale(ui::Point screen);
    // The splash window, already on the screen; the runner takes it over.
    SDL_Window* splashWindow() const { return splash_; }
    // Whether SIGTERM, SIGINT or SIGHUP asked the program to end.
    bool endSignalled() const { return signals_.endRequested(); }

private:
    SignalWatch signals_;  // first, before SDL starts a thread
    ui::Point gameSize_;
    runtime::RealClock clock_{runtime::RealClock::rateFromEnvironment()};
    SDL_Window* splash_ = nullptr;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<TtfFonts> fonts_;
    SdlCursors cursors_;
    std::map<int, app::CursorImage> cursorImages_;  // to make the cursors anew at another scale
    std::optional<Scale> forcedScale_;
    std::optional<ui::Point> screen_;
    Scale scale_;
};

// The scale PUMMELNEST_SCALE asks for, if it names one.
std::optional<Scale> scaleFromEnvironment();

// A message box for an error that stops the program before or while it
// starts; where no display can be reached it shows nothing.
void showFatalError(const std::string& text);

}  // namespace platform
