/*
 * Draws shapes, pictures and text onto a shared surface for one element. Each call moves its
 * element coordinates by origin_ and cuts them to clip_, which the constructor keeps inside the
 * surface, so the loops write through raw row pointers without testing each pixel. Frames and
 * straight lines end up in fillRect, while slanted lines go through pixel. A child canvas draws on
 * the same surface with its own origin and a clip no larger than its parent's.
 */
#include "ui/canvas.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ui {

namespace {

// Mixes each channel by alpha, where 255 gives `over` alone and 0 leaves `under` as it was. Red is
// the low byte of a Color but the third byte of a Pixel, hence the different ways of reading the
// two.
Pixel blend(Pixel under, Color over, int alpha) {
    const int r = redOf(over), g = greenOf(over), b = blueOf(over);
    const int ur = int(under >> 16 & 255), ug = int(under >> 8 & 255), ub = int(under & 255);
    // Adding 127 rounds to the nearest value: 200 over 100 at alpha 128 is 38300 / 255, which
    // gives 150.
    auto mix = [alpha](int top, int bottom) { return (top * alpha + bottom * (255 - alpha) + 127) / 255; };
    return pixelRgb(mix(r, ur), mix(g, ug), mix(b, ub));
}

}  // namespace

Canvas Canvas::child(const Rect& bounds) const {
    Rect abs = bounds.offset(origin_.x, origin_.y);
    // The origin is the child's own corner even where that is clipped away, so its contents don't
    // shift when it is partly hidden.
    return Canvas(surface_, {abs.left, abs.top}, intersect(clip_, abs), fonts_);
}

void Canvas::fillRect(const Rect& r, Color c) {
    surface_.fillRect(intersect(r.offset(origin_.x, origin_.y), clip_), toPixel(c));
}

void Canvas::frameRect(const Rect& r, Color c, int width) {
    // Draws one ring inside the other and stops when they meet in the middle: a rectangle 4 high
    // takes 2 rings, however large the width asked for.
    for (int i = 0; i < width && i * 2 < r.width && i * 2 < r.height; ++i) {
        hLine(r.left + i, r.right() - i, r.top + i, c);
        hLine(r.left + i, r.right() - i, r.bottom() - 1 - i, c);
        vLine(r.left + i, r.top + i, r.bottom() - i, c);
        vLine(r.right() - 1 - i, r.top + i, r.bottom() - i, c);
    }
}

// The end x1 is not drawn; vLine treats y1 the same way.
void Canvas::hLine(int x0, int x1, int y, Color c) { fillRect({x0, y, x1 - x0, 1}, c); }

void Canvas::vLine(int x, int y0, int y1, Color c) { fillRect({x, y0, 1, y1 - y0}, c); }

void Canvas::pixel(int x, int y, Color c) {
    Point p{x + origin_.x, y + origin_.y};
    if (clip_.contains(p)) surface_.set(p.x, p.y, toPixel(c));
}

// Bresenham's line, with both ends drawn. From (0,0) to (2,1) it starts with err = 1 and visits
// (0,0), (1,1) and (2,1).
void Canvas::line(Point a, Point b, Color c) {
    int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1, err = dx + dy;
    for (;;) {
        pixel(a.x, a.y, c);
        if (a == b) break;
        // Both tests below need the error as it was before this step, since the first one may
        // change err.
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; a.x += sx; }
        if (e2 <= dx) { err += dx; a.y += sy; }
    }
}

void Canvas::drawBitmap(const Bitmap& pic, int x, int y, const Pixel* key) {
    Rect target = intersect(Rect{x + origin_.x, y + origin_.y, pic.width(), pic.height()}, clip_);
    for (int ty = target.top; ty < target.bottom(); ++ty) {
        const Pixel* src = pic.row(ty - y - origin_.y);
        Pixel* dst = surface_.row(ty);
        // Subtracting this turns a surface column into a column of the picture.
        const int shift = x + origin_.x;
        if (!key) {
            std::memcpy(dst + target.left, src + target.left - shift, std::size_t(target.width) * sizeof(Pixel));
            continue;
        }
        // runs of pixels between the key-coloured ones are copied whole
        for (int tx = target.left; tx < target.right();) {
            while (tx < target.right() && src[tx - shift] == *key) ++tx;
            const int from = tx;
            while (tx < target.right() && src[tx - shift] != *key) ++tx;
            // The run is empty when the row ends in key-coloured pixels; then nothing is copied.
            std::memcpy(dst + from, src + from - shift, std::size_t(tx - from) * sizeof(Pixel));
        }
    }
}

void Canvas::drawBitmapScaled(const Bitmap& pic, const Rect& dst, const Pixel* key) {
    if (pic.empty() || dst.empty()) return;
    // drawBitmap adds the origin itself, so it gets dst as it came, not the moved rectangle.
    if (dst.width == pic.width() && dst.height == pic.height()) return drawBitmap(pic, dst.left, dst.top, key);
    Rect abs = dst.offset(origin_.x, origin_.y);
    Rect target = intersect(abs, clip_);
    for (int ty = target.top; ty < target.bottom(); ++ty) {
        // Counted from the unclipped top, so that clipping doesn't change the scale. The empty
        // check above keeps the divisor from being 0.
        const Pixel* src = pic.row(int((long long)(ty - abs.top) * pic.height() / dst.height));
        Pixel* out = surface_.row(ty);
        for (int tx = target.left; tx < target.right(); ++tx) {
            Pixel p = src[(long long)(tx - abs.left) * pic.width() / dst.width];
            if (!key || p != *key) out[tx] = p;
        }
    }
}

void Canvas::text(const FontSpec& font, std::string_view s, int x, int y, Color c) {
    if (!fonts_ || s.empty()) return;
    text(fonts_->render(font, s), x, y, c);
}

// The mask holds one alpha byte per pixel, row after row without padding. Pixels with alpha 0 are
// left untouched.
void Canvas::text(const TextMask& mask, int x, int y, Color c) {
    const int ox = x + origin_.x, oy = y + origin_.y;
    Rect target = intersect(Rect{ox, oy, mask.width, mask.height}, clip_);
    for (int ty = target.top; ty < target.bottom(); ++ty) {
        const std::uint8_t* a = mask.alpha.data() + std::size_t(ty - oy) * std::size_t(mask.width);
        Pixel* dst = surface_.row(ty);
        for (int tx = target.left; tx < target.right(); ++tx)
            if (const int alpha = a[tx - ox]) dst[tx] = blend(dst[tx], c, alpha);
    }
}

}  // namespace ui
