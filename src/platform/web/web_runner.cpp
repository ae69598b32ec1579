#include "platform/web/web_runner.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "platform/shared/sdl_input.h"
#include "platform/web/browser.h"
#include "runtime/error.h"

namespace platform {

WebRunner::WebRunner(WebPlatform& platform, runtime::EventLoop& loop, ui::Window& splash, ui::Window& game,
                     const std::vector<app::OnScreenKeys>& onScreenKeys, ProgressMirror& progress)
    : platform_(platform), loop_(loop), onScreenKeys_(onScreenKeys), progress_(progress), core_(loop, platform.fonts(), [&platform](int cursor) { return platform.cursor(cursor); }) {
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
    std::optional<std::int64_t> wait = core_.waitMs({splash_.ui, game_.ui});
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
        const bool handled = core_.busyTurn();
        // only a handler writes progress
        if (handled && progress_.changed()) browser::saveStorage();
        // a write the browser's storage refused is told as the desktop
        // tells a file it can't write, once a visit
        if (auto failed = browser::takeStorageFailure()) loop_.errorBoxes().show(runtime::cannotCreateText(*failed));
        syncErrorBox();
        syncPad();
        present();
        if (loop_.exitStatus()) break;
        // The page gets its turn after every frame, also while timers are
        // already due again (a large canvas whose frames take longer than a
        // timer's interval): only then does the browser show the frame put
        // onto the canvas and take the pointer's events.
        browser::waitForInput(waitTimeout());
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

// Where a button event fell in the error box's pixels; nothing where it fell elsewhere.
std::optional<ui::Point> WebRunner::pointInBox(const SDL_Event& ev) const {
    if (ev.type != SDL_MOUSEBUTTONUP || !box_.ui) return std::nullopt;
    const ui::Point p = platform_.canvasPoint({ev.button.x, ev.button.y});
    if (!box_.place.contains(p)) return std::nullopt;
    return toWindowPixel(p, box_.place, {box_.ui->width(), box_.ui->height()});
}

void WebRunner::handle(const SDL_Event& ev) {
    if (core_.input(ev, [this, &ev] { return pointerTarget(ev); }, game_.shown)) return;
    if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_EXPOSED) wholeFrame_ = true;
}

// The layer of the canvas a pointer event fell on; a drag stays with the
// window it began in, wherever the pointer goes.
std::optional<PointerTarget> WebRunner::pointerTarget(const SDL_Event& ev) {
    const ui::Point p = platform_.canvasPoint(ev.type == SDL_MOUSEMOTION ? ui::Point{ev.motion.x, ev.motion.y}
                                                                         : ui::Point{ev.button.x, ev.button.y});
    Layer* layer = loop_.captured() && pressed_ ? pressed_ : layerAt(p);
    if (!layer) return std::nullopt;
    if (ev.type == SDL_MOUSEBUTTONDOWN) pressed_ = layer;
    return PointerTarget::on(layer == &box_ ? Surface::Box : layer == &pad_ ? Surface::Pad : layer == &splash_ ? Surface::Splash : Surface::Game,
                             layer->ui, toWindowPixel(p, layer->place, {layer->ui->width(), layer->ui->height()}), platform_.cssPerGamePixel());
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
    if (core_.answersBox(ev, pointInBox(ev))) {
        loop_.errorBoxes().close();
        return;
    }
    if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_EXPOSED) wholeFrame_ = true;
    else if (RunnerCore::keptWhileWaiting(ev, dragging)) afterWait_.push_back(ev);
}

void WebRunner::syncErrorBox() {
    if (!core_.syncErrorBox()) return;
    browser::showBox(loop_.errorBoxes().current().value_or(""));
    const ui::Rect old = box_.place;
    box_ = {};
    if (core_.boxUp()) {
        box_.ui = core_.box().window.get();
        box_.shown = true;
        box_.place = platform_.layout().centred({box_.ui->width(), box_.ui->height()});
        box_.ui->paint();
        wholeFrame_ = true;
    } else {
        damage_.push_back(old);
    }
}

// The pad stands while a screen with on-screen keys is shown on a touch device.
void WebRunner::syncPad() {
    const app::OnScreenKeys* wanted = RunnerCore::wantedPad(&onScreenKeys_, platform_.hasTouch(), game_.ui->visible());
    if (wanted == padFor_) return;
    padFor_ = wanted;
    if (wanted) {
        padView_ = buildKeyPadView(wanted->keys, platform_.fonts());
        pad_.ui = padView_.window.get();
        pad_.shown = true;
        core_.showPad(&padView_);
    } else {
        core_.showPad(nullptr);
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
