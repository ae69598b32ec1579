#pragma once
#include <optional>
#include <string>

#include "ui/color.h"
#include "ui/element.h"
#include "ui/fonts.h"

namespace ui {

// A text label; a transparent one lets what is beneath show around the text.
class Label : public Element {
public:
    Label(std::string name, Rect bounds, std::string text, FontSpec font, Color color)
        : Element(Kind::Label, std::move(name), bounds), text_(std::move(text)), font_(std::move(font)), color_(color) {}

    const std::string& text() const { return text_; }
    void setText(std::string t);
    Color color() const { return color_; }
    void setColor(Color c);
    const FontSpec& font() const { return font_; }
    void setFont(FontSpec f) {
        font_ = std::move(f);
        invalidate();
    }
    bool transparent = true;
    Color background = colors::white;

    void paint(Canvas& canvas) const override;

private:
    // The text as it is painted, rendered once and kept while the fonts, the
    // font, the text and the width stay as they were.
    struct Ink {
        const Fonts* fonts;
        FontSpec font;
        std::string text;
        int width;
        TextMask mask;
        int left;
    };
    const Ink& ink(Fonts& fonts) const;

    std::string text_;
    FontSpec font_;
    Color color_;
    mutable std::optional<Ink> ink_;
};

}  // namespace ui
