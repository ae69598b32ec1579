/*
 * Opens, caches and draws with SDL_ttf fonts for the game's text. Both measure and render go
 * through open, which looks up the wanted family, size and style in the cache and loads a font on
 * the first request only. The cache owns the fonts until the destructor closes them, so callers
 * must not close what open returns.
 */
#include "platform/shared/ttf_fonts.h"

#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>

namespace platform {

TtfFonts::TtfFonts(FontFileFinder fileFor) : fileFor_(fileFor) { ok_ = TTF_WasInit() > 0 || TTF_Init() == 0; }

TtfFonts::~TtfFonts() {
    // A failed open is cached as null, hence the check.
    for (auto& [key, font] : cache_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* TtfFonts::open(const ui::FontSpec& wanted) {
    // Bold and underline belong to the key because the style is set on the font object itself, so
    // each combination needs its own.
    auto key = std::make_tuple(wanted.family, wanted.height, wanted.cellHeight, wanted.bold, wanted.underline);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    TTF_Font* font = nullptr;
    const std::string file = ok_ ? fileFor_(wanted.family) : std::string();
    if (!file.empty() && wanted.height > 0) {
        if (!wanted.cellHeight) {
            // at 72 dpi the point size is the character height in pixels
            font = TTF_OpenFont(file.c_str(), wanted.height);
        } else if (TTF_Font* probe = TTF_OpenFont(file.c_str(), 100)) {
            // Pixels of cell height per point at 72 dpi: a probe 117 pixels high gives 1.17.
            const double cellPerPoint = TTF_FontHeight(probe) / 100.0;
            TTF_CloseFont(probe);
            // walk the resolution until the cell is exactly as high as asked
            TTF_Font* closest = nullptr;
            // Larger than a real miss, so the first font that opens becomes the closest.
            int closestMiss = 1 << 20;
            for (int dpi = 72; dpi <= 288 && !font; dpi += 2) {
                // For a height of 20 and 1.17 per point, 72 dpi gives 17.09, so 17 points, and 96
                // dpi gives 12.8, so 13. Each pair rounds differently, which is what lets one of
                // them hit the height. Tiny heights still get 1 point.
                const int points = std::max(1, int(std::lround(wanted.height * 72.0 / (cellPerPoint * dpi))));
                TTF_Font* f = TTF_OpenFontDPI(file.c_str(), points, unsigned(dpi), unsigned(dpi));
                if (!f) continue;
                const int miss = std::abs(TTF_FontHeight(f) - wanted.height);
                if (miss == 0) {
                    font = f;
                } else if (miss < closestMiss) {
                    // At most one runner-up stays open; on a tie the lower resolution is kept.
                    if (closest) TTF_CloseFont(closest);
                    closest = f;
                    closestMiss = miss;
                } else {
                    TTF_CloseFont(f);
                }
            }
            if (font && closest) TTF_CloseFont(closest);
            if (!font) font = closest;
        }
    }
    if (font) TTF_SetFontStyle(font, (wanted.bold ? TTF_STYLE_BOLD : 0) | (wanted.underline ? TTF_STYLE_UNDERLINE : 0));
    // Null is stored too, so a missing or unreadable font is not searched for again.
    cache_[key] = font;
    return font;
}

ui::TextSize TtfFonts::measure(const ui::FontSpec& wanted, std::string_view text) {
    TTF_Font* font = open(wanted);
    if (!font) return {};
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
    // The height is the font's, whatever the text, so lines of one font measure alike.
    return {w, TTF_FontHeight(font)};
}

ui::TextMask TtfFonts::render(const ui::FontSpec& wanted, std::string_view text) {
    ui::TextMask mask;
    TTF_Font* font = open(wanted);
    if (!font || text.empty()) return mask;
    // Drawn in white because only the alpha, the coverage of each pixel, is kept.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return mask;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return mask;
    mask.width = argb->w;
    mask.height = argb->h;
    mask.alpha.resize(std::size_t(mask.width) * std::size_t(mask.height));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // pitch is in bytes and may exceed the width times four, while the mask is packed without
        // gaps.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) mask.alpha[std::size_t(y) * std::size_t(mask.width) + std::size_t(x)] = Uint8(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return mask;
}

}  // namespace platform
