#pragma once
#include <string>
#include <map>
#include <memory>

#include "app/platform.h"
#include "platform/sdl_audio.h"
#include "platform/signal_watch.h"
#include "platform/ttf_fonts.h"
#include "runtime/clock.h"

struct SDL_Cursor;

namespace platform {

// The real machine: SDL2 video and audio, fontconfig fonts, the real clock.
class SdlPlatform : public app::Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;

    runtime::Clock& clock() override { return clock_; }
    runtime::RealClock& realClock() { return clock_; }
    sound::AudioOut& audio() override { return *audio_; }
    ui::Fonts& fonts() override { return *fonts_; }
    ui::Point screenSize() override;
    void registerCursor(int number, const app::CursorImage& image) override;

    // The cursor for a cursor number: the game's own, the system's hand, or the arrow.
    SDL_Cursor* cursor(int number);
    // Whether SIGTERM, SIGINT or SIGHUP asked the program to end.
    bool endSignalled() const { return signals_.endRequested(); }

private:
    SignalWatch signals_;  // first, before SDL starts a thread
    runtime::RealClock clock_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<TtfFonts> fonts_;
    std::map<int, SDL_Cursor*> cursors_;
};

// A message box for an error that stops the program before or while it
// starts; where no display can be reached it shows nothing.
void showFatalError(const std::string& text);

}  // namespace platform
