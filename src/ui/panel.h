#pragma once
#include "ui/color.h"
#include "ui/element.h"

namespace ui {

// A coloured area that holds other elements; optionally a raised 1-pixel edge.
class Panel : public Element {
public:
    Panel(std::string name, Rect bounds, Color color) : Element(Kind::Panel, std::move(name), bounds), color_(color) {}

    Color color() const { return color_; }
    void setColor(Color c);
    bool raisedEdge = false;
    // Runs when the panel first gets its size on a shown window.
    std::function<void(Element&)> onResize;

    void paint(Canvas& canvas) const override;
    bool opaque() const override { return true; }

private:
    Color color_;
};

}  // namespace ui
