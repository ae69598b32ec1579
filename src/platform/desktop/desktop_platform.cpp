#include "platform/desktop/desktop_platform.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/desktop/alsa_quiet.h"
#include "platform/desktop/first_frame.h"
#include "platform/desktop/fontconfig_fonts.h"
#include "platform/shared/scale.h"
#include "platform/desktop/screen_check.h"
#include "platform/desktop/x11_blit.h"
#include "platform/desktop/x11_watch.h"
#include "ui/element.h"

namespace platform {

namespace {

std::string environment(const char* name) {
    const char* v = SDL_getenv(name);
    return v ? v : "";
}

ScreenFacts currentScreen() {
    ScreenFacts facts;
    const char* driver = SDL_GetCurrentVideoDriver();
    facts.driver = driver ? driver : "";
    facts.driverAsked = !environment("SDL_VIDEODRIVER").empty();
    facts.display = environment("DISPLAY");
    facts.waylandDisplay = environment("WAYLAND_DISPLAY");
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) facts.size = ui::Point{mode.w, mode.h};
    return facts;
}

// The splash window as large as the screen, black, on the screen. It stands
// there at once without a window manager; under one, on its own full screen.
SDL_Window* showBlackSplash(ui::Point desktop) {
    SDL_Window* w = SDL_CreateWindow("Pummelnest", 0, 0, desktop.x, desktop.y, SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!w) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    if (X11Blit blit(w); blit.usable()) {
        blit.fillBlack(desktop);
        tellFirstFrame();
    } else if (SDL_Surface* s = SDL_GetWindowSurface(w)) {
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
        SDL_UpdateWindowSurface(w);
        tellFirstFrame();
    }
    return w;
}

}  // namespace

DesktopPlatform::DesktopPlatform(ui::Point gameSize, std::optional<Scale> forcedScale) : gameSize_(gameSize), forcedScale_(forcedScale) {
    // the window class lets the window manager and tests find our windows
    setenv("SDL_VIDEO_X11_WMCLASS", "pummelnest", 1);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // SDL would turn only SIGTERM and SIGINT into a quit; the watch takes SIGHUP too
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    X11Watch::installHandlers();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    // without a display SDL falls back to drawing into memory, and the game would run unseen
    if (auto problem = screenProblem(currentScreen(), gameSize_)) {
        SDL_Quit();
        throw std::runtime_error(*problem);
    }
    scale_ = forcedScale ? *forcedScale : fittingScale(desktopSize(), gameSize_);
    signals_.start([] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    splash_ = showBlackSplash(desktopSize());
    silenceAlsaMessages();
    audio_ = std::make_unique<SdlAudio>();
    fonts_ = std::make_unique<TtfFonts>(fontconfigFileFor);
}

DesktopPlatform::~DesktopPlatform() {
    signals_.stop();
    cursors_.clear();
    fonts_.reset();
    audio_.reset();
    // after a window was destroyed by another client SDL's shutting down can
    // hang, waiting for an X event about that window; the end of the process
    // closes the connection all the same
    if (X11Watch::windowDestroyed()) return;
    SDL_Quit();
}

ui::Point DesktopPlatform::desktopSize() const {
    if (screen_) return *screen_;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {1024, 768};
    return {mode.w, mode.h};
}

ui::Point DesktopPlatform::screenSize() {
    const ui::Point desktop = desktopSize();
    return {scale_.coveringWindow(desktop.x), scale_.coveringWindow(desktop.y)};
}

bool DesktopPlatform::rescale(ui::Point desktop) {
    screen_ = desktop;
    const ui::Point game = gameSize_;
    Scale wanted = fittingScale(desktop, game);
    if (forcedScale_ && forcedScale_->toScreen(game.x) <= desktop.x && forcedScale_->toScreen(game.y) <= desktop.y)
        wanted = *forcedScale_;
    if (wanted == scale_) return false;
    scale_ = wanted;
    for (const auto& [number, image] : cursorImages_) cursors_.add(number, image, scale_.nearestWhole());
    return true;
}

void DesktopPlatform::registerCursor(int number, const app::CursorImage& image) {
    // the cursor grows with the windows, by whole steps
    cursorImages_.insert_or_assign(number, image);
    cursors_.add(number, image, scale_.nearestWhole());
}

SDL_Cursor* DesktopPlatform::cursor(int number) { return cursors_.get(number); }

std::optional<Scale> scaleFromEnvironment() {
    const char* text = std::getenv("PUMMELNEST_SCALE");
    return text ? parseScale(text) : std::nullopt;
}

namespace {

pid_t boxOwner = 0;

// In a child just forked: it is killed when the program ends, and ends at
// once where the program already has (between the fork and this).
void endWithOwner() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != boxOwner) _exit(1);
}

}  // namespace

// On X11 SDL shows the box from a child process of its own, which keeps the
// box's locale apart from the program, and waits for it. The program ended
// meanwhile (SIGTERM, a logout) takes the child, and with it the box, along.
void showFatalError(const std::string& text) {
    static const bool childrenEndWithOwner = [] {
        boxOwner = getpid();
        return pthread_atfork(nullptr, nullptr, endWithOwner) == 0;
    }();
    (void)childrenEndWithOwner;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pummelnest", text.c_str(), nullptr);
}

}  // namespace platform
