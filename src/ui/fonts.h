#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// A font as the game names it. `height` is the cell height (internal leading
// included) when `cellHeight` is set, otherwise the character height.
struct FontSpec {
    std::string family = "MS Sans Serif";
    int height = 11;
    bool cellHeight = false;
    bool bold = false;
    bool underline = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct TextSize {
    int width = 0;
    int height = 0;
};

// Coverage of a rendered text: 0 … 255 per pixel, row by row.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

// Text measurement and rendering in a named font; the platform decides which
// font file stands in for the name.
class Fonts {
public:
    virtual ~Fonts() = default;
    virtual TextSize measure(const FontSpec& font, std::string_view text) = 0;
    virtual TextMask render(const FontSpec& font, std::string_view text) = 0;
};

}  // namespace ui
