#include "platform/desktop/desktop_runner.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/first_frame.h"
#include "platform/shared/scale.h"
#include "platform/shared/sound_times.h"
#include "platform/shared/sound_wait.h"
#include "platform/desktop/wm_close.h"

namespace platform {

namespace {

SDL_Surface* iconSurface(const ui::Bitmap& icon) {
    if (icon.empty()) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < icon.height(); ++y)
        std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch, icon.row(y), std::size_t(icon.width()) * 4);
    // the icon's key colour (its bottom-left pixel) becomes see-through
    const ui::Pixel key = icon.keyColor();
    for (int y = 0; y < icon.height(); ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < icon.width(); ++x) row[x] = row[x] == key ? 0 : (row[x] | 0xFF000000u);
    }
    return s;
}

// Room left beside an error box on each side, for a window manager's frame.
constexpr int boxMargin = 16;

}  // namespace

DesktopRunner::DesktopRunner(DesktopPlatform& platform, runtime::EventLoop& loop, ui::Window& splash, ui::Window& game, const ui::Bitmap& icon,
                     std::function<void()> closeRequested)
    : platform_(platform),
      loop_(loop),
      closeRequested_(std::move(closeRequested)),
      core_(loop, platform.fonts(), [&platform](int cursor) { return platform.cursor(cursor); }),
      x11_([this] { closeRequested_(); }) {
    splash_.ui = &splash;
    game_.ui = &game;
    // the splash window came first and is already shown: it is the main window
    // and lies behind everything
    splash_.sdl = platform_.splashWindow();
    splash_.shown = splash_.sdl != nullptr;
    const Scale scale = platform_.scale();
    game_.sdl = SDL_CreateWindow("Pummelnest", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, scale.toScreen(game.width()), scale.toScreen(game.height()),
                                 SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!splash_.sdl || !game_.sdl) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    if (SDL_Surface* s = iconSurface(icon)) {
        SDL_SetWindowIcon(splash_.sdl, s);
        SDL_SetWindowIcon(game_.sdl, s);
        SDL_FreeSurface(s);
    }
    SDL_SetWindowModalFor(game_.sdl, splash_.sdl);
    splash_.blit = std::make_unique<X11Blit>(splash_.sdl);
    game_.blit = std::make_unique<X11Blit>(game_.sdl);
    x11_.watch(splash_.sdl);
    x11_.watch(game_.sdl);
    screen_ = std::make_unique<X11Screen>(splash_.sdl);
    platform_.realClock().waitUntil = [this](std::int64_t until) { waitWhileSoundPlays(until); };
    for (Native* n : {&splash_, &game_})
        n->ui->onVisibilityChanged = [this, n](ui::Window&) {
            syncWindows();
            present(*n);
        };
    syncWindows();
}

// Where another client destroyed a window SDL is not asked to take any down
// (see DesktopPlatform): it could wait for word of the lost one forever.
DesktopRunner::~DesktopRunner() {
    platform_.realClock().waitUntil = nullptr;
    splash_.ui->onVisibilityChanged = nullptr;
    game_.ui->onVisibilityChanged = nullptr;
    if (X11Watch::windowDestroyed()) return;
    for (Native* n : {&pad_, &box_, &game_, &splash_}) {
        n->blit.reset();
        if (n->sdl) SDL_DestroyWindow(n->sdl);
    }
}

// Until the next timer is due, or for as long as no event comes when no timer
// runs: an idle game is woken only by what it must answer.
int DesktopRunner::waitTimeout() const {
    const auto wait = core_.waitMs({splash_.ui, game_.ui});
    return wait ? int(*wait) : -1;
}

bool DesktopRunner::mustEnd() const { return ending_ || platform_.endSignalled() || x11_.windowLost(); }

int DesktopRunner::run() {
    while (!loop_.exitStatus()) {
        for (const SDL_Event& ev : std::exchange(afterWait_, {})) handle(ev);
        if (auto size = std::exchange(screenAfterWait_, std::nullopt)) followScreen(*size);
        SDL_Event ev;
        int timeout = waitTimeout();
        // the audio device is closed after its rest, which may come first
        if (auto rest = platform_.sdlAudio().rest(SDL_GetTicks64()))
            timeout = timeout < 0 ? int(*rest) : std::min(timeout, int(*rest));
        // what the start and the last screens needed only for a while goes
        // back to the system before a long rest
        if (trimDue_ && (timeout < 0 || timeout >= 1000)) {
            malloc_trim(0);
            trimDue_ = false;
        }
        if (SDL_WaitEventTimeout(&ev, timeout)) {
            handle(ev);
            while (SDL_PollEvent(&ev)) handle(ev);
        }
        core_.busyTurn([this] { return mustEnd(); });
        if (mustEnd() && !loop_.exitStatus()) loop_.guard(closeRequested_);
        syncWindows();
        syncErrorBox();
        syncPad();
        present(splash_);
        present(game_);
        if (pad_.sdl) present(pad_);
        if (box_.sdl) present(box_);
    }
    return *loop_.exitStatus();
}

DesktopRunner::Native* DesktopRunner::nativeFor(unsigned id) {
    for (Native* n : {&splash_, &game_, &box_, &pad_})
        if (n->sdl && SDL_GetWindowID(n->sdl) == id) return n;
    return nullptr;
}

// A click on the splash, or the splash getting the focus, brings the game
// window back over it: restored where it was minimised, raised otherwise.
void DesktopRunner::raiseGame() {
    if (game_.shown && !game_.gone) {
        if (SDL_GetWindowFlags(game_.sdl) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(game_.sdl);
        SDL_RaiseWindow(game_.sdl);
    }
    if (box_.sdl && !box_.gone) SDL_RaiseWindow(box_.sdl);
}

// The screen's new size comes from X, or as the splash's, which covers the
// screen and which a window manager resizes with it. The scale
// is chosen anew and the game window centred again at it. Stars drawn so far
// go; the frame and what the intro drew later are painted anew. A screen
// too small for the game is told once in the game's own box; the game goes
// on at 1×, centred, with nothing of the progress lost.
void DesktopRunner::followScreen(ui::Point size) {
    if (size == platform_.desktopSize() && splash_.ui->width() == platform_.scale().coveringWindow(size.x) &&
        splash_.ui->height() == platform_.scale().coveringWindow(size.y))
        return;
    // without a window manager nobody else makes the splash follow
    if (!splash_.gone) screen_->cover(splash_.sdl, size);
    platform_.rescale(size);
    const Scale scale = platform_.scale();
    splash_.ui->resize(scale.coveringWindow(size.x), scale.coveringWindow(size.y));
    splash_.exposed = true;
    for (Native* n : {&game_, &box_})
        if (n->sdl && !n->gone) placeCentred(*n);
    closePad();  // placed anew beside the game window
    syncErrorBox();  // a box too wide for the screen now is broken into more lines
    const bool tooSmall = size.x < game_.ui->width() || size.y < game_.ui->height();
    if (tooSmall && !screenTooSmall_)
        loop_.errorBoxes().show("Bildschirm zu klein: " + std::to_string(size.x) + " × " + std::to_string(size.y) + " Bildpunkte, nötig sind " +
                                std::to_string(game_.ui->width()) + " × " + std::to_string(game_.ui->height()) + ". Das Spiel geht weiter");
    screenTooSmall_ = tooSmall;
}

// The window at the platform's scale, centred on the screen.
void DesktopRunner::placeCentred(Native& n) {
    const ui::Rect place = centredPlace(n);
    SDL_SetWindowSize(n.sdl, place.width, place.height);
    SDL_SetWindowPosition(n.sdl, place.left, place.top);
    n.exposed = true;
}

// Centred on the screen as it is now (SDL's own centring goes by the screen
// it found at the start). The error box, which holds the game until it is
// answered, never reaches beyond the screen's top or left edge.
ui::Rect DesktopRunner::centredPlace(const Native& n) const {
    const Scale scale = scaleOf(n);
    const ui::Point size{scale.toScreen(n.ui->width()), scale.toScreen(n.ui->height())};
    const ui::Point screen = platform_.desktopSize();
    ui::Point at{(screen.x - size.x) / 2, (screen.y - size.y) / 2};
    if (&n == &box_) at = {std::max(0, at.x), std::max(0, at.y)};
    return {at.x, at.y, size.x, size.y};
}

// The requests to end, and the error box's window vanishing, are read the
// same way whether or not a sound is being waited for.
bool DesktopRunner::handleEnding(const SDL_Event& ev) {
    if (ev.type == SDL_QUIT) {
        ending_ = true;
        return true;
    }
    if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE) {
        Native* n = nativeFor(ev.window.windowID);
        if (!n) return true;
        if (n == &box_)
            closeBoxNow();
        else if (n != &pad_)
            ending_ = true;
        return true;
    }
    if (const unsigned long gone = X11Watch::destroyedWindow(ev)) {
        for (Native* n : {&splash_, &game_, &box_, &pad_})
            if (n->sdl && !n->gone && gone == X11Watch::windowId(n->sdl)) {
                n->gone = true;
                X11Watch::noteDestroyed();
            }
        if (box_.gone)
            closeBoxNow();
        else if (splash_.gone || game_.gone)
            ending_ = true;
        return true;
    }
    return ev.type == SDL_SYSWMEVENT;
}

// The box is answered at once, also in the middle of a handler: nothing of
// the game depends on the moment it goes.
void DesktopRunner::closeBoxNow() {
    loop_.errorBoxes().close();
    syncErrorBox();
}

// Where a button event fell in the error box's pixels; nothing where it fell elsewhere.
std::optional<ui::Point> DesktopRunner::pointInBox(const SDL_Event& ev) {
    if (ev.type != SDL_MOUSEBUTTONUP || !box_.sdl || nativeFor(ev.button.windowID) != &box_) return std::nullopt;
    return ui::Point{scaleOf(box_).toWindow(ev.button.x), scaleOf(box_).toWindow(ev.button.y)};
}

// With an error box up the window events are read at once, so that the box
// can be answered; otherwise none are read until the sound has ended, and the
// game stands still for the desktop too (it answers no ping meanwhile). An
// end asked for by a signal or by the window manager's close cuts the wait
// short. What came meanwhile is read afterwards: clicks and keys are
// dropped, a drag's release and window events kept. A stop of the whole
// program in the middle of the sound lengthens the wait by as long (see
// SoundWait).
void DesktopRunner::waitWhileSoundPlays(std::int64_t until) {
    const bool dragging = loop_.captured() != nullptr;
    const std::int64_t start = std::int64_t(SDL_GetTicks64());
    const std::int64_t end = start + loop_.clock().realMs(until - loop_.clock().now());
    SoundWait sound(start, platform_.sdlAudio().progress());
    SDL_Event ev;
    for (;;) {
        const std::int64_t now = std::int64_t(SDL_GetTicks64());
        sound.look(now, platform_.sdlAudio().progress());
        const std::int64_t left = end + sound.stoppedMs() - now;
        if (left <= 0 || mustEnd()) break;
        const int slice = int(std::min<std::int64_t>(left, 20));
        if (!box_.sdl) {
            SDL_Delay(Uint32(slice));
            if (takeCloseRequest({splash_.sdl, game_.sdl})) ending_ = true;
        } else if (SDL_WaitEventTimeout(&ev, slice))
            handleWhileWaiting(ev, dragging);
    }
    while (!mustEnd() && SDL_PollEvent(&ev)) handleWhileWaiting(ev, dragging);
}

void DesktopRunner::handleWhileWaiting(const SDL_Event& ev, bool dragging) {
    if (auto size = screen_->resized(ev)) {
        screenAfterWait_ = size;
        return;
    }
    if (handleEnding(ev)) return;
    if (core_.answersBox(ev, pointInBox(ev))) return closeBoxNow();
    if (ev.type == SDL_MOUSEBUTTONUP) SDL_CaptureMouse(SDL_FALSE);
    if (RunnerCore::keptWhileWaiting(ev, dragging)) afterWait_.push_back(ev);
}

void DesktopRunner::handle(const SDL_Event& ev) {
    if (auto size = screen_->resized(ev)) return followScreen(*size);
    if (handleEnding(ev)) return;
    if (ev.type == SDL_MOUSEBUTTONUP || ev.type == SDL_KEYUP) trimDue_ = true;
    if (core_.input(ev, [this, &ev] { return pointerTarget(ev); }, game_.shown) || ev.type != SDL_WINDOWEVENT) return;
    Native* n = nativeFor(ev.window.windowID);
    if (!n) return;
    if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) {
        n->exposed = true;
    } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && n == &splash_) {
        raiseGame();
    } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && n == &splash_) {
        followScreen({ev.window.data1, ev.window.data2});
    }
}

// The window a pointer event fell on, and the desktop's own part of a
// button on the game's windows: the splash raises the game, the game takes
// the keyboard back, the pointer stays with the window while a button is held.
std::optional<PointerTarget> DesktopRunner::pointerTarget(const SDL_Event& ev) {
    const bool motion = ev.type == SDL_MOUSEMOTION;
    if (ev.type == SDL_MOUSEBUTTONUP) sound_times::click(ev.button.timestamp);
    Native* n = nativeFor(motion ? ev.motion.windowID : ev.button.windowID);
    if (!n) return std::nullopt;
    const ui::Point screen = motion ? ui::Point{ev.motion.x, ev.motion.y} : ui::Point{ev.button.x, ev.button.y};
    const Scale scale = scaleOf(*n);
    const PointerTarget target = PointerTarget::on(
        n == &box_ ? Surface::Box : n == &pad_ ? Surface::Pad : n == &splash_ ? Surface::Splash : Surface::Game, n->ui,
        {scale.toWindow(screen.x), scale.toWindow(screen.y)}, scale.quarters() / 4.0);
    if (target.window && !motion) {
        const bool introTap = ev.button.which == SDL_TOUCH_MOUSEID && n == &splash_ && !game_.shown;
        if (n == &splash_ && ev.type == SDL_MOUSEBUTTONDOWN && !introTap) raiseGame();
        // without a window manager a window that took the keyboard keeps it
        // until someone takes it back: a click on the game does
        if (n == &game_ && ev.type == SDL_MOUSEBUTTONDOWN && SDL_GetKeyboardFocus() != game_.sdl) SDL_SetWindowInputFocus(game_.sdl);
        if (!introTap) SDL_CaptureMouse(ev.type == SDL_MOUSEBUTTONDOWN ? SDL_TRUE : SDL_FALSE);
    }
    return target;
}

// Whether the machine has a touch screen; PUMMELNEST_TOUCH=1 says so where
// none is attached (the tests' virtual screens).
static bool touchScreen() {
    const char* asked = SDL_getenv("PUMMELNEST_TOUCH");
    return (asked && SDL_strcmp(asked, "1") == 0) || SDL_GetNumTouchDevices() > 0;
}

// The pad stands beside the game window, on the side with room, while a
// screen with on-screen keys is shown.
void DesktopRunner::syncPad() {
    const app::OnScreenKeys* wanted = RunnerCore::wantedPad(onScreenKeys_, touchScreen(), game_.shown && !game_.gone);
    if (wanted == padFor_) return;
    closePad();
    padFor_ = wanted;
    if (!wanted) return;
    // in the screen's own pixels, as large as the room beside the game window
    // allows, and never smaller than a fingertip
    ui::Point at, game;
    SDL_GetWindowPosition(game_.sdl, &at.x, &at.y);
    SDL_GetWindowSize(game_.sdl, &game.x, &game.y);
    const ui::Point screen = platform_.desktopSize();
    const int side = std::max(at.x, screen.x - at.x - game.x) - 2 * padMargin;
    const int cell = std::clamp(side * 4 / 14, 32, keyPadCell);
    padView_ = buildKeyPadView(wanted->keys, platform_.fonts(), cell);
    pad_.ui = padView_.window.get();
    pad_.ownScale = 1;
    const ui::Point size{pad_.ui->width(), pad_.ui->height()};
    int x = at.x + game.x + padMargin;
    if (x + size.x > screen.x) x = at.x - padMargin - size.x;
    if (x < 0) x = screen.x - size.x;
    const int y = std::clamp(at.y + (game.y - size.y) / 2, 0, std::max(0, screen.y - size.y));
    pad_.sdl = SDL_CreateWindow("Pummelnest", x, y, size.x, size.y, SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
    if (!pad_.sdl) return;
    SDL_SetWindowModalFor(pad_.sdl, game_.sdl);
    pad_.blit = std::make_unique<X11Blit>(pad_.sdl);
    screen_->listen();
    pad_.shown = true;
    pad_.exposed = true;
    core_.showPad(&padView_);
}

void DesktopRunner::closePad() {
    pad_.blit.reset();
    if (pad_.sdl && !pad_.gone) SDL_DestroyWindow(pad_.sdl);
    pad_ = {};
    padView_ = {};
    padFor_ = nullptr;
    core_.showPad(nullptr);
}

void DesktopRunner::syncWindows() {
    for (Native* n : {&splash_, &game_}) {
        if (n->ui->visible() == n->shown || n->gone) continue;
        n->shown = n->ui->visible();
        if (n->shown) {
            SDL_ShowWindow(n->sdl);
            n->exposed = true;
            if (n == &game_) {
                SDL_RaiseWindow(game_.sdl);
                SDL_SetWindowInputFocus(game_.sdl);
                // an error box already open stays in front and keeps the keyboard
                if (box_.sdl) {
                    SDL_RaiseWindow(box_.sdl);
                    SDL_SetWindowInputFocus(box_.sdl);
                }
            }
        } else {
            SDL_HideWindow(n->sdl);
        }
    }
}

// A box is never wider than the screen, with room for a window manager's frame.
void DesktopRunner::syncErrorBox() {
    if (!core_.syncErrorBox(platform_.scale().toWindow(platform_.desktopSize().x - 2 * boxMargin))) return;
    box_.blit.reset();
    if (box_.sdl && !box_.gone) SDL_DestroyWindow(box_.sdl);
    box_ = {};
    if (!core_.boxUp()) {
        // without a window manager nobody else gives the keyboard back
        Native& front = game_.shown ? game_ : splash_;
        if (front.gone) return;
        SDL_RaiseWindow(front.sdl);
        SDL_SetWindowInputFocus(front.sdl);
        return;
    }
    box_.ui = core_.box().window.get();
    const ui::Rect place = centredPlace(box_);
    box_.sdl = SDL_CreateWindow("Pummelnest", place.left, place.top, place.width, place.height, SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
    SDL_SetWindowModalFor(box_.sdl, game_.shown ? game_.sdl : splash_.sdl);
    box_.blit = std::make_unique<X11Blit>(box_.sdl);
    box_.shown = true;
    screen_->listen();
    SDL_RaiseWindow(box_.sdl);
    SDL_SetWindowInputFocus(box_.sdl);
}

Scale DesktopRunner::scaleOf(const Native& n) const { return n.ownScale ? Scale::whole(n.ownScale) : platform_.scale(); }

void DesktopRunner::present(Native& n) {
    if (!n.shown || n.gone) {
        n.ui->paint();
        n.ui->takeTouched();
        return;
    }
    ui::Rect area = ui::unite(n.ui->paint(), n.ui->takeTouched());
    if (n.exposed) area = {0, 0, n.ui->width(), n.ui->height()};
    if (area.empty()) return;
    n.exposed = false;
    const ui::Bitmap& src = n.ui->surface();
    const Scale scale = scaleOf(n);
    if (n.blit && n.blit->usable()) {
        ui::Point size;
        SDL_GetWindowSize(n.sdl, &size.x, &size.y);
        area = ui::intersect(area, {0, 0, std::min(src.width(), scale.coveringWindow(size.x)), std::min(src.height(), scale.coveringWindow(size.y))});
        if (!area.empty()) n.blit->put(src, area, scale, size);
        return;
    }
    SDL_Surface* target = SDL_GetWindowSurface(n.sdl);
    if (!target) return;
    area = ui::intersect(area, {0, 0, std::min(src.width(), scale.coveringWindow(target->w)), std::min(src.height(), scale.coveringWindow(target->h))});
    // the last row and column may show only part of their blocks
    const ui::Rect dest = screenArea(area, scale, {std::min(target->w, scale.toScreen(src.width())), std::min(target->h, scale.toScreen(src.height()))});
    if (dest.empty()) return;
    const void* pixels = src.row(area.top) + area.left;
    int pitch = src.width() * 4;
    if (scale != Scale::whole(1)) {
        scaleArea(src, dest, scale, scaled_);
        pixels = scaled_.data();
        pitch = dest.width * 4;
    }
    const SDL_Rect r{dest.left, dest.top, dest.width, dest.height};
    SDL_LockSurface(target);
    SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, pixels, pitch, target->format->format,
                      static_cast<Uint8*>(target->pixels) + r.y * target->pitch + r.x * target->format->BytesPerPixel, target->pitch);
    SDL_UnlockSurface(target);
    SDL_UpdateWindowSurfaceRects(n.sdl, &r, 1);
    tellFirstFrame();
}

}  // namespace platform
