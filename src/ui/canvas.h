#pragma once
#include <string_view>

#include "ui/bitmap.h"
#include "ui/fonts.h"

namespace ui {

// Where an element paints: the window's surface, an origin (the element's
// top-left in surface coordinates) and a clip rectangle in surface
// coordinates. All drawing calls take element coordinates.
class Canvas {
public:
    Canvas(Bitmap& surface, Point origin, Rect clip, Fonts* fonts)
        : surface_(surface), origin_(origin), clip_(intersect(clip, {0, 0, surface.width(), surface.height()})), fonts_(fonts) {}

    Canvas child(const Rect& bounds) const;
    // The same canvas with its clip narrowed to `clip` (surface coordinates).
    Canvas clipped(const Rect& clip) const { return Canvas(surface_, origin_, intersect(clip_, clip), fonts_); }
    const Rect& clip() const { return clip_; }
    Point origin() const { return origin_; }
    Bitmap& surface() { return surface_; }
    Fonts* fonts() const { return fonts_; }

    void fillRect(const Rect& r, Color c);
    void frameRect(const Rect& r, Color c, int width);
    void hLine(int x0, int x1, int y, Color c);
    void vLine(int x, int y0, int y1, Color c);
    void pixel(int x, int y, Color c);
    void line(Point a, Point b, Color c);
    // Draws `pic` with its top-left at (x, y); `key` pixels left out when given.
    void drawBitmap(const Bitmap& pic, int x, int y, const Pixel* key);
    // Draws `pic` scaled to `dst`.
    void drawBitmapScaled(const Bitmap& pic, const Rect& dst, const Pixel* key);
    // Text with its cell's top-left at (x, y), blended onto what lies beneath.
    void text(const FontSpec& font, std::string_view s, int x, int y, Color c);
    // A text already rendered, with its top-left at (x, y).
    void text(const TextMask& mask, int x, int y, Color c);

private:
    Bitmap& surface_;
    Point origin_;
    Rect clip_;
    Fonts* fonts_;
};

}  // namespace ui
