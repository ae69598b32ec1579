#pragma once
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
    std::string text_;
    FontSpec font_;
    Color color_;
};

}  // namespace ui
