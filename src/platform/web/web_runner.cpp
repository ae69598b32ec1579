#include "platform/web/web_runner.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "platform/sdl_input.h"
#include "platform/web/browser.h"

namespace platform {

namespace {

// While a sound plays the loop looks at the mixer this often, to rest the
// device once it has gone quiet.
constexpr int playingCheckMs = 250;
// Timers that keep falling due still leave the page to itself this often.
constexpr std::int64_t longestBusyMs = 50;

}  // namespace

WebRunner::WebRunner(WebPlatform& platform, runtime::EventLoop& loop, ui::Window& splash, ui::Window& game,
                     const std::vector<app::OnScreenKeys>& onScreenKeys, ProgressMirror& progress)
    : platform_(platform), loop_(loop), onScreenKeys_(onScreenKeys), progress_(progress) {
    splash_.ui = &splash;
    game_.ui = &game;
    platform_.realClock().waitUntil = [this](std::int64_t until) { waitWhileSoundPlays(until); };
    for (Layer* l : {&splash_, &game_}) l->ui->onVisibilityChanged = [this](ui::Window&) { present(); };
    relayout();
}

WebRunner::~WebRunner() {
    platform_.setPad({});
    platform_.realClock().waitUntil = nullptr;
    splash_.ui->onVisibilityChanged = nullptr;
    game_.ui->onVisibilityChanged = nullptr;
}

void WebRunner::relayout() {
    const CanvasLayout& layout = platform_.layout();
    const ui::Point splashSize = layout.splashSize();
    if (splash_.ui->width() != splashSize.x || splash_.ui->height() != splashSize.y) splash_.ui->resize(splashSize.x, splashSize.y);
    splash_.place = {0, 0, splashSize.x * layout.splashScale, splashSize.y * layout.splashScale};
    game_.place = layout.game;
    pad_.place = layout.pad;
    if (box_.ui) box_.place = layout.centred({box_.ui->width(), box_.ui->height()});
    frame_.resize(layout.canvas);
    wholeFrame_ = true;
    browser::showLayout(layout.game, layout.pad);
}

int WebRunner::waitTimeout() {
    for (const Layer* l : {&splash_, &game_})
        if (l->ui->needsPaint() || l->ui->touched()) return 0;
    std::optional<std::int64_t> wait;
    if (auto due = loop_.nextDue()) wait = std::max<std::int64_t>(loop_.clock().realMs(*due - loop_.clock().now()), 0);
    SdlAudio& audio = platform_.sdlAudio();
    if (auto rest = audio.rest(SDL_GetTicks64())) wait = std::min<std::int64_t>(wait.value_or(*rest), std::int64_t(*rest));
    else if (audio.open()) wait = std::min<std::int64_t>(wait.value_or(playingCheckMs), playingCheckMs);
    if (!wait) return -1;
    return int(std::min<std::int64_t>(*wait, std::numeric_limits<int>::max()));
}

int WebRunner::run() {
    while (!loop_.exitStatus()) {
        standStillWhileHidden();
        for (const SDL_Event& ev : std::exchange(afterWait_, {})) handle(ev);
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) handle(ev);
        if (platform_.followViewport()) relayout();
        const std::int64_t started = loop_.clock().now();
        bool handled = false;
        while (!loop_.exitStatus() && loop_.dispatchOne()) {
            handled = true;
            if (loop_.clock().realMs(loop_.clock().now() - started) > longestBusyMs) break;
        }
        // only a handler writes progress
        if (handled && progress_.changed()) browser::saveStorage();
        syncErrorBox();
        syncPad();
        present();
        if (loop_.exitStatus()) break;
        if (const int timeout = waitTimeout(); timeout != 0) browser::waitForInput(timeout);
    }
    return *loop_.exitStatus();
}

// The page's sound was stopped when it went out of sight (game.js); the
// game's time stops too, and both go on where they were.
void WebRunner::standStillWhileHidden() {
    if (!browser::pageHidden()) return;
    platform_.realClock().pause();
    while (browser::pageHidden()) browser::waitForInput(-1);
    platform_.realClock().resume();
    wholeFrame_ = true;
}

WebRunner::Layer* WebRunner::layerAt(ui::Point p) {
    if (box_.ui) return box_.place.contains(p) ? &box_ : nullptr;
    if (pad_.ui && pad_.place.contains(p)) return &pad_;
    if (game_.shown && game_.place.contains(p)) return &game_;
    return splash_.shown ? &splash_ : nullptr;
}

bool WebRunner::boxAnswered(const SDL_Event& ev) const {
    if (!box_.ui) return false;
    if (ev.type == SDL_KEYDOWN) {
        const int vk = virtualKey(ev.key.keysym.sym);
        return vk == 13 || vk == 27;
    }
    if (ev.type != SDL_MOUSEBUTTONUP) return false;
    const ui::Point p{ev.button.x, ev.button.y};
    return box_.place.contains(p) && boxView_.okButton.contains(toWindowPixel(p, box_.place, {box_.ui->width(), box_.ui->height()}));
}

void WebRunner::handle(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) wholeFrame_ = true;
            break;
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

void WebRunner::handleMouse(const SDL_Event& ev) {
    const bool motion = ev.type == SDL_MOUSEMOTION;
    const ui::Point p = motion ? ui::Point{ev.motion.x, ev.motion.y} : ui::Point{ev.button.x, ev.button.y};
    if (boxAnswered(ev)) return loop_.post(runtime::InputEvent::closeBox());
    if (box_.ui) return;
    // a drag stays with the window it began in, wherever the pointer goes
    Layer* layer = loop_.captured() && pressed_ ? pressed_ : layerAt(p);
    if (ev.type == SDL_MOUSEBUTTONUP && padKeyHeld_) {
        loop_.post(keyPress(std::exchange(padKeyHeld_, 0), false));
        return;
    }
    if (!layer) return;
    if (layer == &pad_) return pressPadKey(ev, p);
    const bool touch = !motion && ev.button.which == SDL_TOUCH_MOUSEID;
    if (touch && layer == &splash_ && !game_.shown) {
        // a tap on the intro, where a tablet has no Esc
        if (ev.type == SDL_MOUSEBUTTONUP) {
            loop_.post(keyPress(27, true));
            loop_.post(keyPress(27, false));
        }
        return;
    }
    if (ev.type == SDL_MOUSEBUTTONDOWN) pressed_ = layer;
    runtime::InputEvent e;
    e.type = runtime::InputEvent::Type::Mouse;
    e.window = layer->ui;
    e.point = toWindowPixel(p, layer->place, {layer->ui->width(), layer->ui->height()});
    e.leftHeld = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    if (motion) {
        e.leftHeld = (ev.motion.state & SDL_BUTTON_LMASK) != 0;
        e.action = runtime::MouseAction::Move;
        e.shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
        ui::Element* under = loop_.captured() ? loop_.captured() : layer->ui->hit(e.point);
        SDL_SetCursor(platform_.cursor(under ? under->cursor : ui::cursors::arrow));
    } else {
        e.action = ev.type == SDL_MOUSEBUTTONDOWN ? runtime::MouseAction::Down : runtime::MouseAction::Up;
        e.button = mouseButton(ev.button.button);
    }
    loop_.post(e);
}

void WebRunner::pressPadKey(const SDL_Event& ev, ui::Point p) {
    if (ev.type != SDL_MOUSEBUTTONDOWN) return;
    const int key = padView_.keyAt(toWindowPixel(p, pad_.place, {pad_.ui->width(), pad_.ui->height()}));
    if (!key) return;
    padKeyHeld_ = key;
    loop_.post(keyPress(key, true));
}

void WebRunner::handleKey(const SDL_Event& ev) {
    if (loop_.errorBoxes().open()) {
        const int vk = virtualKey(ev.key.keysym.sym);
        if (ev.type == SDL_KEYDOWN && (vk == 13 || vk == 27)) loop_.post(runtime::InputEvent::closeBox());
        return;
    }
    loop_.post(keyInput(ev.key));
}

// While a sound is waited for only the error box is answered; a drag's
// release is kept for afterwards, every other click and key is dropped.
void WebRunner::waitWhileSoundPlays(std::int64_t until) {
    const bool dragging = loop_.captured() != nullptr;
    SDL_Event ev;
    for (;;) {
        standStillWhileHidden();
        while (SDL_PollEvent(&ev)) handleWhileWaiting(ev, dragging);
        if (platform_.followViewport()) relayout();
        syncErrorBox();
        syncPad();
        present();
        const std::int64_t left = loop_.clock().realMs(until - loop_.clock().now());
        if (left <= 0) break;
        browser::waitForInput(int(std::min<std::int64_t>(left, std::numeric_limits<int>::max())), browser::Waiting::Sound);
    }
}

void WebRunner::handleWhileWaiting(const SDL_Event& ev, bool dragging) {
    if (boxAnswered(ev)) {
        loop_.errorBoxes().close();
        return;
    }
    if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_EXPOSED) wholeFrame_ = true;
    if (ev.type == SDL_MOUSEBUTTONUP && dragging && ev.button.button == SDL_BUTTON_LEFT) afterWait_.push_back(ev);
}

void WebRunner::syncErrorBox() {
    const auto text = loop_.errorBoxes().current();
    if (text == boxText_) return;
    boxText_ = text;
    const ui::Rect old = box_.place;
    box_ = {};
    if (text) {
        boxView_ = buildErrorBoxView(*text, platform_.fonts());
        box_.ui = boxView_.window.get();
        box_.shown = true;
        box_.place = platform_.layout().centred({box_.ui->width(), box_.ui->height()});
        box_.ui->paint();
        wholeFrame_ = true;
    } else {
        boxView_ = {};
        damage_.push_back(old);
    }
}

// The pad stands while a screen with on-screen keys is shown on a touch device.
void WebRunner::syncPad() {
    const app::OnScreenKeys* wanted = nullptr;
    if (platform_.hasTouch() && game_.ui->visible())
        for (const app::OnScreenKeys& k : onScreenKeys_)
            if (k.screen && app::shownOnScreen(*k.screen)) {
                wanted = &k;
                break;
            }
    if (wanted == padFor_) return;
    padFor_ = wanted;
    padKeyHeld_ = 0;
    if (wanted) {
        padView_ = buildKeyPadView(wanted->keys, platform_.fonts());
        pad_.ui = padView_.window.get();
        pad_.shown = true;
    } else {
        padView_ = {};
        pad_.ui = nullptr;
        pad_.shown = false;
    }
    platform_.setPad(wanted ? keyPadSize() : ui::Point{});
    relayout();
}

void WebRunner::present() {
    if (pad_.ui) damage_.push_back(placedArea(pad_.ui->paint(), {pad_.ui->width(), pad_.ui->height()}, pad_.place));
    for (Layer* l : {&splash_, &game_}) {
        const ui::Rect changed = ui::unite(l->ui->paint(), l->ui->takeTouched());
        if (l->ui->visible() != l->shown) {
            l->shown = l->ui->visible();
            damage_.push_back(l->place);
        } else if (l->shown) {
            damage_.push_back(placedArea(changed, {l->ui->width(), l->ui->height()}, l->place));
        }
    }
    if (box_.ui) damage_.push_back(placedArea(box_.ui->paint(), {box_.ui->width(), box_.ui->height()}, box_.place));
    if (wholeFrame_) damage_ = {{0, 0, frame_.size().x, frame_.size().y}};
    wholeFrame_ = false;
    std::array<CanvasFrame::Layer, 4> layers{};
    std::size_t count = 0;
    for (const Layer* l : {&splash_, &game_, &pad_, &box_})
        if (l->ui && l->shown) layers[count++] = {&l->ui->surface(), l->place};
    for (const ui::Rect& area : std::exchange(damage_, {})) {
        const ui::Rect r = ui::intersect(area, {0, 0, frame_.size().x, frame_.size().y});
        if (r.empty()) continue;
        frame_.compose(r, std::span(layers.data(), count));
        browser::putPixels(frame_.data(), frame_.size(), r);
    }
}

}  // namespace platform
