/*
 * Keeps an element's place, visibility and order among its siblings, and tells the window which
 * area to repaint after a change. Bounds are relative to the parent, so windowRect adds up the
 * corners of all ancestors.
 */
#include "ui/element.h"

#include <algorithm>

#include "ui/window.h"

namespace ui {

Element::Element(Kind kind, std::string name, Rect bounds) : kind_(kind), name_(std::move(name)), bounds_(bounds) {}

Element::~Element() = default;

void Element::setBounds(const Rect& r) {
    if (r == bounds_) return;
    // Called before and after the change, so that both the old and the new area are repainted.
    invalidate();
    const bool sizeChanged = r.width != bounds_.width || r.height != bounds_.height;
    bounds_ = r;
    invalidate();
    if (sizeChanged) resized();
}

void Element::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    // Goes to the window directly, because invalidate() would skip an element that has just been
    // hidden.
    if (window_) window_->invalidate(windowRect());
}

void Element::bringToFront() {
    auto& list = parent_ ? parent_->children_ : window_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    // Taken out of its slot first, or erasing the slot would destroy this element.
    auto owned = std::move(*it);
    list.erase(it);
    list.push_back(std::move(owned));
    invalidate();
}

Rect Element::windowRect() const {
    Rect r = bounds_;
    for (const Element* p = parent_; p; p = p->parent_) r = r.offset(p->bounds_.left, p->bounds_.top);
    return r;
}

bool Element::showing() const {
    for (const Element* e = this; e; e = e->parent_)
        if (!e->visible_) return false;
    return true;
}

void Element::invalidate() const {
    if (window_ && showing()) window_->invalidate(windowRect());
}

}  // namespace ui
