#include "ui/bitmap.h"

#include <algorithm>

namespace ui {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), fill) {}

void Bitmap::fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }

void Bitmap::fillRect(const Rect& r, Pixel p) {
    Rect c = intersect(r, {0, 0, width_, height_});
    if (c.empty()) return;
    for (int y = c.top; y < c.bottom(); ++y) std::fill_n(row(y) + c.left, c.width, p);
}

void copyRect(Bitmap& dst, const Edges& to, const Bitmap& src, const Edges& from) {
    copyRect(dst, to, src, from, {0, 0, dst.width(), dst.height()});
}

void copyRect(Bitmap& dst, const Edges& to, const Bitmap& src, const Edges& from, const Rect& clip) {
    const int dw = to.width(), dh = to.height(), sw = from.width(), sh = from.height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    Rect target = intersect(intersect({to.left, to.top, dw, dh}, clip), {0, 0, dst.width(), dst.height()});
    if (target.empty()) return;
    for (int y = target.top; y < target.bottom(); ++y) {
        // nearest source row for this destination row
        const int sy = from.top + int((long long)(y - to.top) * sh / dh);
        if (sy < 0 || sy >= src.height()) continue;
        const Pixel* srow = src.row(sy);
        Pixel* drow = dst.row(y);
        for (int x = target.left; x < target.right(); ++x) {
            const int sx = from.left + int((long long)(x - to.left) * sw / dw);
            if (sx < 0 || sx >= src.width()) continue;
            drow[x] = srow[sx];
        }
    }
}

}  // namespace ui
