#include "platform/web/web_platform.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/web/browser.h"

namespace platform {

namespace {

// The page carries one font, which stands in for every family the game
// names, as the desktop's font configuration does.
std::string pageFontFile(const std::string&) { return "/fonts/DejaVuSans.ttf"; }

}  // namespace

WebPlatform::WebPlatform(ui::Point gameSize) : gameSize_(gameSize) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    const ui::Point page = browser::viewportSize();
    window_ = SDL_CreateWindow("Pummelnest", 0, 0, page.x, page.y, 0);
    if (!window_) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    browser::sizeCanvas(page);
    layout_ = layoutCanvas(page, gameSize_);
    touch_ = browser::hasTouch();
    audio_ = std::make_unique<SdlAudio>();
    fonts_ = std::make_unique<TtfFonts>(pageFontFile);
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
    layout_ = layoutCanvas(page, gameSize_, pad_);
    return true;
}

bool WebPlatform::setPad(ui::Point size) {
    if (size == pad_) return false;
    pad_ = size;
    layout_ = layoutCanvas(layout_.canvas, gameSize_, pad_);
    return true;
}

void WebPlatform::registerCursor(int number, const app::CursorImage& image) {
    // the cursor grows with the game, by whole steps
    cursors_.add(number, image, std::max(1, int(layout_.gameScale)));
}

SDL_Cursor* WebPlatform::cursor(int number) { return cursors_.get(number); }

}  // namespace platform
