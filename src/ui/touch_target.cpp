#include "ui/touch_target.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace ui {

namespace {

bool smallerThan(const Element& e, int leastSize) { return e.width() < leastSize || e.height() < leastSize; }

Point centreOf(const Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

long long distanceSquared(Point p, const Rect& r) {
    const long long dx = std::max({r.left - p.x, 0, p.x - (r.right() - 1)});
    const long long dy = std::max({r.top - p.y, 0, p.y - (r.bottom() - 1)});
    return dx * dx + dy * dy;
}

// Every showing element of the window in the order it is painted: the
// later, the higher it lies.
void paintOrder(const std::vector<std::unique_ptr<Element>>& list, std::vector<Element*>& out) {
    for (const auto& e : list) {
        if (!e->visible()) continue;
        out.push_back(e.get());
        paintOrder(e->children(), out);
    }
}

}  // namespace

int touchReach(double pointsPerPixel) {
    if (!(pointsPerPixel > 0)) return int(leastTouchPoints);
    // a hair less, so that 48 points at 1.6 give 30 pixels, not 31
    return std::max(1, int(std::ceil(leastTouchPoints / pointsPerPixel - 1e-9)));
}

bool reactsToMouse(const Element& e) {
    for (const Element* p = &e; p; p = p->parent())
        if (!p->enabled()) return false;
    return true;
}

bool takesPointer(const Element& e) {
    return (e.onClick || e.onMouseDown || e.onMouseMove || e.onMouseUp) && reactsToMouse(e);
}

Rect touchArea(const Element& e, int leastSize) {
    const Rect r = e.windowRect();
    const int width = std::max(r.width, leastSize), height = std::max(r.height, leastSize);
    return {r.left - (width - r.width) / 2, r.top - (height - r.height) / 2, width, height};
}

Element* touchTarget(const Window& w, Point p, int leastSize) {
    Element* under = w.hit(p);
    if (leastSize <= 0 || (under && takesPointer(*under) && smallerThan(*under, leastSize))) return under;
    std::vector<Element*> painted;
    paintOrder(w.elements(), painted);
    // a small target takes the touch from what lies beneath it, never from what lies above
    const auto above = under ? std::find(painted.begin(), painted.end(), under) + 1 : painted.begin();
    Element* nearest = nullptr;
    long long nearestDistance = 0;
    for (auto it = above; it != painted.end(); ++it) {
        Element& e = **it;
        if (!takesPointer(e) || !smallerThan(e, leastSize) || !touchArea(e, leastSize).contains(p)) continue;
        const Rect own = e.windowRect();
        if (w.hit(centreOf(own)) != &e) continue;
        const long long d = distanceSquared(p, own);
        // of two as near, the one lying above
        if (!nearest || d <= nearestDistance) {
            nearest = &e;
            nearestDistance = d;
        }
    }
    return nearest ? nearest : under;
}

}  // namespace ui
