/*
 * Ties the game's own windows to SDL windows and drives the program's main loop. Each turn of
 * run() waits for input, turns it into posted events, dispatches what is due, brings the SDL
 * windows in line with the game's, and copies freshly painted areas to the screen. Input is mostly
 * posted to the loop rather than acted on at once, so its effects show when the loop dispatches
 * it. The Native records hold what is shared between these steps: whether a window is shown, and
 * whether it needs a full copy. The error box is a third window that comes and goes with the
 * loop's current error text.
 */
#include "platform/sdl_windows.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// The caller owns the surface and must free it. Null means that there is no icon or that SDL
// couldn't make the surface, and the windows then go without one.
SDL_Surface* iconSurface(const ui::Bitmap& icon) {
    if (icon.empty()) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < icon.height(); ++y)
        std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch, icon.row(y), std::size_t(icon.width()) * 4);
    // the icon's key colour (its bottom-left pixel) becomes see-through
    const ui::Pixel key = icon.keyColor();
    // Rows are found through the surface's pitch, which may be larger than width × 4. Pixels other
    // than the key colour get full alpha, because with a top byte of 0 they would vanish as well.
    for (int y = 0; y < icon.height(); ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < icon.width(); ++x) row[x] = row[x] == key ? 0 : (row[x] | 0xFF000000u);
    }
    return s;
}

ui::MouseButton buttonOf(Uint8 b) {
    if (b == SDL_BUTTON_RIGHT) return ui::MouseButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return ui::MouseButton::Middle;
    return ui::MouseButton::Left;
}

}  // namespace

// SDL's codes for letters are lower case, the game's are upper case: 'a' (97) becomes 65. Digits
// keep their codes. A key that isn't listed gives 0, which handleKey drops.
int virtualKey(int k) {
    switch (k) {
        case SDLK_ESCAPE: return 27;
        case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
        case SDLK_SPACE: return 32;
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_TAB: return 9;
        case SDLK_BACKSPACE: return 8;
        default: break;
    }
    if (k >= 'a' && k <= 'z') return k - 'a' + 'A';
    if (k >= '0' && k <= '9') return k;
    return 0;
}

// Both ui windows must outlive the runner: it keeps pointers to them and its destructor still
// writes to them. Throws when SDL can't create either window.
SdlRunner::SdlRunner(SdlPlatform& platform, runtime::EventLoop& loop, ui::Window& splash, ui::Window& game, const ui::Bitmap& icon,
                     std::function<void()> closeRequested)
    : platform_(platform), loop_(loop), closeRequested_(std::move(closeRequested)) {
    splash_.ui = &splash;
    game_.ui = &game;
    // the splash window first: it is the main window and lies behind everything
    splash_.sdl = SDL_CreateWindow("Pummelnest", 0, 0, splash.width(), splash.height(),
                                   SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_HIDDEN);
    game_.sdl = SDL_CreateWindow("Pummelnest", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, game.width(), game.height(),
                                 SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!splash_.sdl || !game_.sdl) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    if (SDL_Surface* s = iconSurface(icon)) {
        SDL_SetWindowIcon(splash_.sdl, s);
        SDL_SetWindowIcon(game_.sdl, s);
        SDL_FreeSurface(s);
    }
    SDL_SetWindowModalFor(game_.sdl, splash_.sdl);
    // A window shown or hidden in the middle of a dispatch reaches the screen at once, without
    // waiting for the end of the turn. syncWindows goes first because present looks at the shown
    // flag it sets.
    for (Native* n : {&splash_, &game_})
        n->ui->onVisibilityChanged = [this, n](ui::Window&) {
            syncWindows();
            present(*n);
        };
    // Takes up windows that were already visible before the handlers were set.
    syncWindows();
}

// The handlers hold this runner's address, so they are removed before it goes. The SDL windows are
// then destroyed front to back, the modal ones before the splash window they belong to.
SdlRunner::~SdlRunner() {
    splash_.ui->onVisibilityChanged = nullptr;
    game_.ui->onVisibilityChanged = nullptr;
    for (Native* n : {&box_, &game_, &splash_})
        if (n->sdl) SDL_DestroyWindow(n->sdl);
}

// Milliseconds that run() may sleep: 0 when a window has something to paint or copy, otherwise the
// time to the next due event, held between 0 and 500. With the clock at 1000, an event due at 1200
// gives 200, one overdue since 950 gives 0, and one due at 9000 gives 500.
int SdlRunner::waitTimeout() const {
    for (const Native* n : {&splash_, &game_})
        if (n->ui->needsPaint() || n->ui->touched()) return 0;
    auto due = loop_.nextDue();
    if (!due) return 500;
    return int(std::clamp<std::int64_t>(*due - loop_.clock().now(), 0, 500));
}

int SdlRunner::run() {
    while (!loop_.exitStatus()) {
        SDL_Event ev;
        // Sleeps for the first event only; the rest of the queue is then emptied without waiting,
        // so input that came together is posted before the dispatching below.
        if (SDL_WaitEventTimeout(&ev, waitTimeout())) {
            handle(ev);
            while (SDL_PollEvent(&ev)) handle(ev);
        }
        // handle what is due, but come back to the screen and the input at
        // least every 50 ms even if timers keep falling due
        const std::int64_t started = loop_.clock().now();
        // The time is checked after a dispatch, so at least one due event is handled per turn
        // however slow it is. The exit status is asked before each one, so nothing more runs once
        // the program has ended.
        while (!loop_.exitStatus() && loop_.dispatchOne())
            if (loop_.clock().now() - started > 50) break;
        // Windows are shown, hidden or replaced before presenting, so that a window which has just
        // appeared gets its picture in the same turn.
        syncWindows();
        syncErrorBox();
        present(splash_);
        present(game_);
        if (box_.sdl) present(box_);
    }
    return *loop_.exitStatus();
}

// Null for an id that belongs to none of the windows, such as a late event for an error box
// already destroyed. The callers ignore such events.
SdlRunner::Native* SdlRunner::nativeFor(unsigned id) {
    for (Native* n : {&splash_, &game_, &box_})
        if (n->sdl && SDL_GetWindowID(n->sdl) == id) return n;
    return nullptr;
}

// The box is raised last so that it ends up in front of the game window.
void SdlRunner::raiseGame() {
    if (game_.shown) SDL_RaiseWindow(game_.sdl);
    if (box_.sdl) SDL_RaiseWindow(box_.sdl);
}

void SdlRunner::handle(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_QUIT:
            loop_.guard(closeRequested_);
            break;
        case SDL_WINDOWEVENT: {
            Native* n = nativeFor(ev.window.windowID);
            if (!n) break;
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                // Closing the error box only dismisses the message; closing either of the other
                // windows asks for the program to end.
                if (n == &box_) {
                    loop_.post(runtime::InputEvent::closeBox());
                } else {
                    loop_.guard(closeRequested_);
                }
            } else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) {
                // Only noted here; the next present then copies the whole window instead of just
                // the changed part.
                n->exposed = true;
            } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && n == &splash_) {
                // The splash window fills the screen and would cover the game window if it came to
                // the front with the focus.
                raiseGame();
            } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && n == &splash_) {
                // stars drawn so far go; the frame and what the intro drew later are painted anew
                n->ui->resize(ev.window.data1, ev.window.data2);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(ev);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(ev);
            break;
        default:
            break;
    }
}

void SdlRunner::handleMouse(const SDL_Event& ev) {
    const unsigned id = ev.type == SDL_MOUSEMOTION ? ev.motion.windowID : ev.button.windowID;
    Native* n = nativeFor(id);
    if (!n) return;
    const ui::Point p = ev.type == SDL_MOUSEMOTION ? ui::Point{ev.motion.x, ev.motion.y} : ui::Point{ev.button.x, ev.button.y};
    // The box takes its mouse events for itself: releasing a button over OK closes it, and the
    // rest goes no further.
    if (n == &box_) {
        if (ev.type == SDL_MOUSEBUTTONUP && boxView_.okButton.contains(p)) loop_.post(runtime::InputEvent::closeBox());
        return;
    }
    if (n == &splash_ && ev.type == SDL_MOUSEBUTTONDOWN) raiseGame();
    runtime::InputEvent e;
    e.type = runtime::InputEvent::Type::Mouse;
    e.window = n->ui;
    e.point = p;
    e.leftHeld = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    // A motion event carries the button state of its own moment, which replaces the current state
    // read above.
    if (ev.type == SDL_MOUSEMOTION) {
        e.leftHeld = (ev.motion.state & SDL_BUTTON_LMASK) != 0;
        e.action = runtime::MouseAction::Move;
        e.shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
        updateCursor(*n, p);
    } else {
        e.action = ev.type == SDL_MOUSEBUTTONDOWN ? runtime::MouseAction::Down : runtime::MouseAction::Up;
        e.button = buttonOf(ev.button.button);
        // the pointer stays with the window while a button is held
        SDL_CaptureMouse(ev.type == SDL_MOUSEBUTTONDOWN ? SDL_TRUE : SDL_FALSE);
    }
    // The element under the pointer isn't told here; that waits until the loop dispatches the
    // event.
    loop_.post(e);
}

// While an element has captured the mouse its cursor stays, even when the pointer has left it.
// Over no element the arrow is shown.
void SdlRunner::updateCursor(Native& n, ui::Point p) {
    ui::Element* e = loop_.captured() ? loop_.captured() : n.ui->hit(p);
    SDL_SetCursor(platform_.cursor(e ? e->cursor : ui::cursors::arrow));
}

void SdlRunner::handleKey(const SDL_Event& ev) {
    const int vk = virtualKey(ev.key.keysym.sym);
    // An open error box takes the whole keyboard: Enter (13) or Esc (27) closes it when pressed,
    // and other keys, releases included, are swallowed.
    if (loop_.errorBoxes().open()) {
        if (ev.type == SDL_KEYDOWN && (vk == 13 || vk == 27)) loop_.post(runtime::InputEvent::closeBox());
        return;
    }
    if (vk == 0) return;
    runtime::InputEvent e;
    e.type = ev.type == SDL_KEYDOWN ? runtime::InputEvent::Type::KeyDown : runtime::InputEvent::Type::KeyUp;
    e.key.key = vk;
    e.key.shift = (ev.key.keysym.mod & KMOD_SHIFT) != 0;
    e.key.ctrl = (ev.key.keysym.mod & KMOD_CTRL) != 0;
    e.key.alt = (ev.key.keysym.mod & KMOD_ALT) != 0;
    loop_.post(e);
}

// Acts only where the game's visibility differs from the shown flag, so calling it each turn costs
// little. The error box isn't handled here.
void SdlRunner::syncWindows() {
    for (Native* n : {&splash_, &game_}) {
        if (n->ui->visible() == n->shown) continue;
        n->shown = n->ui->visible();
        if (n->shown) {
            SDL_ShowWindow(n->sdl);
            // A newly shown SDL window has none of the picture yet, so the next present must copy
            // all of it.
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

void SdlRunner::syncErrorBox() {
    const auto text = loop_.errorBoxes().current();
    // The text tells one box from another: as long as it stays the same, the window is left
    // standing.
    if (text == boxText_) return;
    if (box_.sdl) SDL_DestroyWindow(box_.sdl);
    // Clears the pointer to the destroyed window, so that nativeFor, raiseGame and run() no longer
    // touch it.
    box_ = {};
    boxText_ = text;
    if (!text) {
        // without a window manager nobody else gives the keyboard back
        Native& front = game_.shown ? game_ : splash_;
        SDL_RaiseWindow(front.sdl);
        SDL_SetWindowInputFocus(front.sdl);
        return;
    }
    boxView_ = buildErrorBoxView(*text, platform_.fonts());
    // box_.ui points into boxView_, so the view must stay in place as long as the box is up.
    box_.ui = boxView_.window.get();
    box_.sdl = SDL_CreateWindow("Pummelnest", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, box_.ui->width(), box_.ui->height(),
                                SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
    SDL_SetWindowModalFor(box_.sdl, game_.shown ? game_.sdl : splash_.sdl);
    // syncWindows doesn't look after the box, so the flag is set here; without it present would
    // never copy the picture. exposed is still true from the reset, which makes the first copy a
    // full one.
    box_.shown = true;
    SDL_RaiseWindow(box_.sdl);
    SDL_SetWindowInputFocus(box_.sdl);
}

void SdlRunner::present(Native& n) {
    // Hidden windows are painted and their touched area is dropped too, because waitTimeout asks
    // them as well and would return 0 as long as either had work left.
    if (!n.shown) {
        n.ui->paint();
        n.ui->takeTouched();
        return;
    }
    // paint gives what it has just redrawn, takeTouched what was drawn on the surface otherwise;
    // both have to reach the screen.
    ui::Rect area = ui::unite(n.ui->paint(), n.ui->takeTouched());
    if (n.exposed) area = {0, 0, n.ui->width(), n.ui->height()};
    if (area.empty()) return;
    n.exposed = false;
    SDL_Surface* target = SDL_GetWindowSurface(n.sdl);
    if (!target) return;
    const ui::Bitmap& src = n.ui->surface();
    // Surface and SDL window can differ in size, for instance until a size change has been
    // handled. An 800 × 600 bitmap on a 1024 × 768 target is copied as 800 × 600, so neither side
    // is read or written past its edge.
    area = ui::intersect(area, {0, 0, std::min(src.width(), target->w), std::min(src.height(), target->h)});
    if (area.empty()) return;
    SDL_LockSurface(target);
    // Both pointers start at the area's top-left corner, while the pitches are those of the full
    // rows. The source has 4 bytes a pixel; the target has whatever format the window's surface
    // uses, hence the conversion.
    SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_RGB888, src.row(area.top) + area.left, src.width() * 4,
                      target->format->format, static_cast<Uint8*>(target->pixels) + area.top * target->pitch + area.left * target->format->BytesPerPixel,
                      target->pitch);
    SDL_UnlockSurface(target);
    SDL_Rect r{area.left, area.top, area.width, area.height};
    SDL_UpdateWindowSurfaceRects(n.sdl, &r, 1);
}

}  // namespace platform
