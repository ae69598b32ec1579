#pragma once
#include <map>
#include <string>
#include <tuple>

#include "ui/fonts.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The font file to draw a family with: the family's own, or the stand-in
// where it is absent; empty when there is none. Each back end has its own.
using FontFileFinder = std::string (*)(const std::string& family);

// Fonts by family name (the file the back end's finder gives) rendered with SDL_ttf.
// A cell height is met exactly by choosing the point size and resolution
// together.
class TtfFonts : public ui::Fonts {
public:
    explicit TtfFonts(FontFileFinder fileFor);
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    ui::TextSize measure(const ui::FontSpec& font, std::string_view text) override;
    ui::TextMask render(const ui::FontSpec& font, std::string_view text) override;

private:
    TTF_Font* open(const ui::FontSpec& font);
    std::map<std::tuple<std::string, int, bool, bool, bool>, TTF_Font*> cache_;
    FontFileFinder fileFor_;
    bool ok_ = false;
};

}  // namespace platform
