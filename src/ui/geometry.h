/*
 * Integer points and rectangles whose right and bottom edges are exclusive, so neighbours sharing
 * an edge do not overlap; the window clips its painting with intersect() and gathers its dirty
 * area with unite().
 */
#pragma once
#include <algorithm>

namespace ui {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

// left, top, width, height
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= left && p.y >= top && p.x < right() && p.y < bottom(); }
    Rect offset(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle given by its edges, right and bottom exclusive, as the copy
// operations of the game name them.
struct Edges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

inline Rect intersect(const Rect& a, const Rect& b) {
    int l = std::max(a.left, b.left), t = std::max(a.top, b.top);
    int r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    // Rectangles that are apart or merely touch give size 0, not a negative one: columns 0 to 10
    // and 10 to 20 share nothing.
    if (r <= l || btm <= t) return {l, t, 0, 0};
    return {l, t, r - l, btm - t};
}

inline Rect unite(const Rect& a, const Rect& b) {
    // An empty rectangle adds nothing wherever it lies; otherwise a default one would stretch the
    // first dirty area to the corner at 0, 0.
    if (a.empty()) return b;
    if (b.empty()) return a;
    int l = std::min(a.left, b.left), t = std::min(a.top, b.top);
    int r = std::max(a.right(), b.right()), btm = std::max(a.bottom(), b.bottom());
    return {l, t, r - l, btm - t};
}

}  // namespace ui
