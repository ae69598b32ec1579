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
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void paintTree(const Element& e, Canvas& parentCanvas) {
    if (!e.visible()) return;
    Canvas canvas = parentCanvas.child(e.bounds());
    if (canvas.clip().empty()) return;
    e.paint(canvas);
    for (const auto& child : e.children()) paintTree(*child, canvas);
}

Element* hitTree(const std::vector<std::unique_ptr<Element>>& list, Point p) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Element& e = **it;
        if (!e.visible() || !e.bounds().contains(p)) continue;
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
    surface_ = Bitmap(width, height, toPixel(color_));
    invalidateAll();
}

void Window::setVisible(bool v) {
    const bool changed = v != visible_;
    visible_ = v;
    if (v) invalidateAll();
    if (changed && onVisibilityChanged) onVisibilityChanged(*this);
}

void Window::adopt(Element* parent, std::unique_ptr<Element> e) {
    e->parent_ = parent;
    e->window_ = this;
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

void Window::invalidate(const Rect& r) { dirty_ = unite(dirty_, intersect(r, {0, 0, width_, height_})); }

void Window::paintArea(Bitmap& target, const Rect& area) const {
    Canvas canvas(target, {0, 0}, area, fonts_);
    canvas.fillRect({0, 0, width_, height_}, color_);
    for (const auto& e : roots_) paintTree(*e, canvas);
}

Rect Window::paint() {
    Rect area = dirty_;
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
        displayedPanels_.push_back(e);
        due.push_back(e);
    }
    return due;
}

}  // namespace ui
