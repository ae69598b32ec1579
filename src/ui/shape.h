#pragma once
#include "ui/color.h"
#include "ui/element.h"

namespace ui {

enum class ShapeType { Rectangle, Circle };

// A rectangle or circle with a fill and an outline drawn inside its bounds.
class Shape : public Element {
public:
    struct Style {
        ShapeType type = ShapeType::Rectangle;
        Color brush = colors::white;
        bool brushClear = false;
        Color pen = colors::black;
        int penWidth = 1;
        bool penClear = false;
    };
    Shape(std::string name, Rect bounds, Style style) : Element(Kind::Shape, std::move(name), bounds), style_(style) {}

    const Style& style() const { return style_; }
    void setBrush(Color c);
    void setPen(Color c);
    void setPenClear(bool clear);

    void paint(Canvas& canvas) const override;

private:
    Style style_;
};

}  // namespace ui
