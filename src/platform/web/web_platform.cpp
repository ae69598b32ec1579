#include "platform/web/web_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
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
    layOut(page, browser::pixelRatio());
    touch_ = browser::hasTouch();
    fonts_ = std::make_unique<TtfFonts>(pageFontFile);
}

WebPlatform::~WebPlatform() {
    cursors_.clear();
    fonts_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// SDL's window keeps the page's CSS size, so that its pointer events come in
// CSS pixels; the canvas gets a pixel for each of the screen's.
void WebPlatform::layOut(ui::Point page, double ratio) {
    page_ = page;
    ratio_ = ratio;
    const ui::Point canvas{std::max(1, int(std::lround(page.x * ratio))), std::max(1, int(std::lround(page.y * ratio)))};
    browser::sizeCanvas(canvas, page);
    layout_ = layoutCanvas(canvas, gameSize_, pad_, ratio_);
}

bool WebPlatform::followViewport() {
    const ui::Point page = browser::viewportSize();
    const double ratio = browser::pixelRatio();
    if (page == page_ && ratio == ratio_) return false;
    if (page != page_) SDL_SetWindowSize(window_, page.x, page.y);
    layOut(page, ratio);
    return true;
}

bool WebPlatform::setPad(ui::Point size) {
    if (size == pad_) return false;
    pad_ = size;
    layout_ = layoutCanvas(layout_.canvas, gameSize_, pad_, ratio_);
    return true;
}

ui::Point WebPlatform::canvasPoint(ui::Point css) const {
    // the middle of the CSS pixel, on the canvas
    return {int(std::floor((css.x + 0.5) * ratio_)), int(std::floor((css.y + 0.5) * ratio_))};
}

void WebPlatform::registerCursor(int number, const app::CursorImage& image) {
    // the cursor grows with the game, by whole steps of CSS pixels
    cursors_.add(number, image, std::max(1, int(std::lround(cssPerGamePixel()))));
}

SDL_Cursor* WebPlatform::cursor(int number) { return cursors_.get(number); }

}  // namespace platform
