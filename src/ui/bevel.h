#pragma once
#include "ui/element.h"

namespace ui {

enum class BevelStyle { RaisedBox, Frame };

// A drawn frame: a raised box or an etched frame line.
class Bevel : public Element {
public:
    Bevel(std::string name, Rect bounds, BevelStyle style) : Element(Kind::Bevel, std::move(name), bounds), style_(style) {}
    BevelStyle style() const { return style_; }
    void paint(Canvas& canvas) const override;

private:
    BevelStyle style_;
};

}  // namespace ui
