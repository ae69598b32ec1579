#include "platform/web/web_platform.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/unit1.h"
#include "platform/web/browser.h"

namespace platform {

namespace {

const ui::Point gameSize{app::TForm1::clientWidth, app::TForm1::clientHeight};

}  // namespace

WebPlatform::WebPlatform() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    const ui::Point page = browser::viewportSize();
    window_ = SDL_CreateWindow("Pummelnest", 0, 0, page.x, page.y, 0);
    if (!window_) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    browser::sizeCanvas(page);
    layout_ = layoutCanvas(page, gameSize);
    touch_ = browser::hasTouch();
    audio_ = std::make_unique<SdlAudio>();
    fonts_ = std::make_unique<TtfFonts>();
}

WebPlatform::~WebPlatform() {
    cursors_.clear();
    fonts_.reset();
    audio_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool WebPlatform::followViewport() {
    const ui::Point page = browser::viewportSize();
    if (page == layout_.canvas) return false;
    SDL_SetWindowSize(window_, page.x, page.y);
    browser::sizeCanvas(page);
    layout_ = layoutCanvas(page, gameSize, pad_);
    return true;
}

bool WebPlatform::setPad(ui::Point size) {
    if (size == pad_) return false;
    pad_ = size;
    layout_ = layoutCanvas(layout_.canvas, gameSize, pad_);
    return true;
}

void WebPlatform::registerCursor(int number, const app::CursorImage& image) {
    // the cursor grows with the game, by whole steps
    cursors_.add(number, image, std::max(1, int(layout_.gameScale)));
}

SDL_Cursor* WebPlatform::cursor(int number) { return cursors_.get(number); }

}  // namespace platform
