/*
 * Keeps a window's tree of elements, finds them by name or by point, and repaints what has
 * changed. Marked areas gather in one dirty rectangle; paint() takes it and passes it to
 * paintArea(), which fills the background and has paintList() walk the tree, each step clipped to
 * what later opaque elements leave visible. The tree owns the elements, while all_ holds plain
 * pointers to them in the order they were added, for lookup by name.
 */
#include "ui/window.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "ui/canvas.h"
#include "ui/panel.h"

namespace ui {

namespace {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a plain char can hold, hence
               // the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

using Elements = std::vector<std::unique_ptr<Element>>;

// What is left of `area` once `cover` is painted over it, where that is a
// rectangle; otherwise all of `area`.
Rect uncovered(Rect area, const Rect& cover) {
    if (cover.empty() || intersect(area, cover).empty()) return area;
    const bool acrossWidth = cover.left <= area.left && cover.right() >= area.right();
    const bool acrossHeight = cover.top <= area.top && cover.bottom() >= area.bottom();
    if (acrossWidth && acrossHeight) return {area.left, area.top, 0, 0};
    // An area of 100 x 50 at 0, 0 under a cover of 100 x 20 at the same corner leaves 100 x 30 at
    // 0, 20.
    if (acrossWidth && cover.top <= area.top) return {area.left, cover.bottom(), area.width, area.bottom() - cover.bottom()};
    if (acrossWidth && cover.bottom() >= area.bottom()) return {area.left, area.top, area.width, cover.top - area.top};
    if (acrossHeight && cover.left <= area.left) return {cover.right(), area.top, area.right() - cover.right(), area.height};
    if (acrossHeight && cover.right() >= area.right()) return {area.left, area.top, cover.left - area.left, area.height};
    // A covered corner, a hole or a band through the middle leaves no single rectangle. Keeping
    // the whole area costs some extra painting but loses no pixel.
    return area;
}

// The part of `clip` that no opaque element of [from, end) paints over;
// `origin` places their bounds on the surface.
Rect notCovered(Rect clip, Point origin, Elements::const_iterator from, Elements::const_iterator end) {
    for (; from != end && !clip.empty(); ++from)
        if ((*from)->visible() && (*from)->opaque()) clip = uncovered(clip, (*from)->bounds().offset(origin.x, origin.y));
    return clip;
}

// Paints the list in order, later ones on top, leaving out what an opaque
// element later in the list, or an opaque child, paints over anyway.
void paintList(const Elements& list, const Canvas& parentCanvas) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        const Element& e = **it;
        if (!e.visible()) continue;
        const Canvas whole = parentCanvas.child(e.bounds());
        const Canvas canvas = whole.clipped(notCovered(whole.clip(), parentCanvas.origin(), std::next(it), list.end()));
        if (canvas.clip().empty()) continue;
        // Two clips are needed: own also leaves out what opaque children cover and serves only the
        // element's own paint(). The children get canvas, since own lacks the very area they fill.
        Canvas own = canvas.clipped(notCovered(canvas.clip(), canvas.origin(), e.children().begin(), e.children().end()));
        if (!own.clip().empty()) e.paint(own);
        paintList(e.children(), canvas);
    }
}

Element* hitTree(const std::vector<std::unique_ptr<Element>>& list, Point p) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Element& e = **it;
        if (!e.visible() || !e.bounds().contains(p)) continue;
        // Children lie above their parent, so they are tried first, with the point made relative
        // to it. They are reached only inside the parent's bounds. Being disabled plays no part:
        // such an element still hides what is beneath it.
        if (Element* inner = hitTree(e.children(), {p.x - e.left(), p.y - e.top()})) return inner;
        return &e;
    }
    return nullptr;
}

}  // namespace

Window::Window(std::string name, int width, int height, Color color)
    : name_(std::move(name)), width_(width), height_(height), color_(color), surface_(width, height, toPixel(color)) {}

void Window::resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // The new surface starts in the window's colour, so pixels drawn straight onto the old one are
    // gone.
    surface_ = Bitmap(width, height, toPixel(color_));
    invalidateAll();
}

void Window::setVisible(bool v) {
    const bool changed = v != visible_;
    visible_ = v;
    if (v) invalidateAll();
    // Called only on a real change and after visible_ is set, so the handler sees the new state.
    if (changed && onVisibilityChanged) onVisibilityChanged(*this);
}

void Window::adopt(Element* parent, std::unique_ptr<Element> e) {
    // lookup ignores letter case: a second element of the same name would
    // quietly take the first one's handlers and state
    if (!e->name().empty())
        if (const Element* taken = find(e->name()))
            throw std::logic_error("a second element named " + std::string(e->name()) + " in " + name_ + ", where " +
                                   std::string(taken->name()) + " is already");
    e->parent_ = parent;
    e->window_ = this;
    // The plain pointer is taken before the move below; it stays good when lists grow or are
    // reordered, as the element itself does not move.
    all_.push_back(e.get());
    auto& list = parent ? parent->children_ : roots_;
    list.push_back(std::move(e));
    list.back()->invalidate();
}

Element* Window::find(std::string_view name) const {
    for (Element* e : all_)
        if (sameNameIgnoringCase(e->name(), name)) return e;
    return nullptr;
}

Element& Window::require(std::string_view name) const {
    if (Element* e = find(name)) return *e;
    throw std::logic_error("no element named " + std::string(name) + " in " + name_);
}

Element* Window::hit(Point p) const { return hitTree(roots_, p); }

// One rectangle spans all marks: 10 x 10 at 0, 0 and 10 x 10 at 90, 90 make 100 x 100 dirty.
void Window::invalidate(const Rect& r) { dirty_ = unite(dirty_, intersect(r, {0, 0, width_, height_})); }

void Window::paintArea(Bitmap& target, const Rect& area) const {
    Canvas canvas(target, {0, 0}, area, fonts_);
    canvas.clipped(notCovered(canvas.clip(), {0, 0}, roots_.begin(), roots_.end())).fillRect({0, 0, width_, height_}, color_);
    paintList(roots_, canvas);
}

Rect Window::paint() {
    Rect area = dirty_;
    // Cleared before painting, so an area marked meanwhile is kept for the next call.
    dirty_ = {};
    if (area.empty()) return {};
    paintArea(surface_, area);
    return area;
}

void Window::paintAll(Bitmap& target) const { paintArea(target, {0, 0, target.width(), target.height()}); }

std::vector<Element*> Window::takeFirstDisplays() {
    std::vector<Element*> due;
    if (!visible_) return due;
    for (Element* e : all_) {
        auto* panel = dynamic_cast<Panel*>(e);
        if (!panel || !panel->onResize || !panel->showing()) continue;
        if (std::find(displayedPanels_.begin(), displayedPanels_.end(), e) != displayedPanels_.end()) continue;
        // Only showing panels with a handler are recorded, so one that is still hidden comes due
        // later. Running onResize is left to the caller.
        displayedPanels_.push_back(e);
        due.push_back(e);
    }
    return due;
}

}  // namespace ui
