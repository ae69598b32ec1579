#pragma once
#include "ui/color.h"
#include "ui/element.h"

namespace ui {

// A needle meter: a half disc in the back colour, outline, base line and
// needle in the fore colour; the needle stands at 180° × (value − min) /
// (max − min) from the left, and is left out at the minimum.
class Gauge : public Element {
public:
    Gauge(std::string name, Rect bounds, int minValue, int maxValue, Color back, Color fore)
        : Element(Kind::Gauge, std::move(name), bounds), min_(minValue), max_(maxValue), back_(back), fore_(fore) {}

    int value() const { return value_; }
    void setValue(int v);
    int minValue() const { return min_; }
    int maxValue() const { return max_; }

    void paint(Canvas& canvas) const override;

private:
    int min_, max_;
    int value_ = 0;
    Color back_, fore_;
};

// An area that paints nothing itself; code draws into the window through it.
class PaintBox : public Element {
public:
    PaintBox(std::string name, Rect bounds) : Element(Kind::PaintBox, std::move(name), bounds) {}
    void paint(Canvas&) const override {}
};

}  // namespace ui
