#include "platform/web/canvas_frame.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr std::uint32_t opaqueBlack = 0xFF000000u;

// 0x00RRGGBB to the bytes R, G, B, A of a little-endian word.
constexpr std::uint32_t toCanvas(ui::Pixel p) { return opaqueBlack | (p & 0xFFu) << 16 | (p & 0xFF00u) | (p >> 16 & 0xFFu); }

ui::Pixel smoothAt(const ui::Bitmap& b, double x, double y) {
    x = std::clamp(x, 0.0, double(b.width() - 1));
    y = std::clamp(y, 0.0, double(b.height() - 1));
    const int x0 = int(x), y0 = int(y);
    const int x1 = std::min(x0 + 1, b.width() - 1), y1 = std::min(y0 + 1, b.height() - 1);
    const double fx = x - x0, fy = y - y0;
    ui::Pixel out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const auto c = [&](int px, int py) { return double(b.at(px, py) >> shift & 0xFFu); };
        const double top = c(x0, y0) + (c(x1, y0) - c(x0, y0)) * fx;
        const double bottom = c(x0, y1) + (c(x1, y1) - c(x0, y1)) * fx;
        out |= ui::Pixel(std::lround(top + (bottom - top) * fy)) << shift;
    }
    return out;
}

void drawLayer(std::vector<std::uint32_t>& frame, int stride, ui::Rect area, const CanvasFrame::Layer& layer) {
    const ui::Bitmap& b = *layer.bitmap;
    const ui::Rect& place = layer.place;
    const ui::Rect r = ui::intersect(area, place);
    if (r.empty() || b.empty()) return;
    const bool repeated = place.width % b.width() == 0 && place.height % b.height() == 0 &&
                          place.width / b.width() == place.height / b.height();
    const double sx = double(b.width()) / place.width, sy = double(b.height()) / place.height;
    for (int y = r.top; y < r.bottom(); ++y) {
        std::uint32_t* out = frame.data() + std::size_t(y) * std::size_t(stride);
        const int oy = y - place.top;
        if (repeated) {
            const int k = place.width / b.width();
            const ui::Pixel* in = b.row(oy / k);
            for (int x = r.left; x < r.right(); ++x) out[x] = toCanvas(in[(x - place.left) / k]);
        } else {
            const double fy = (oy + 0.5) * sy - 0.5;
            for (int x = r.left; x < r.right(); ++x) out[x] = toCanvas(smoothAt(b, (x - place.left + 0.5) * sx - 0.5, fy));
        }
    }
}

}  // namespace

void CanvasFrame::resize(ui::Point size) {
    size_ = {std::max(0, size.x), std::max(0, size.y)};
    pixels_.assign(std::size_t(size_.x) * std::size_t(size_.y), opaqueBlack);
}

void CanvasFrame::compose(ui::Rect area, std::span<const Layer> layers) {
    area = ui::intersect(area, {0, 0, size_.x, size_.y});
    if (area.empty()) return;
    for (int y = area.top; y < area.bottom(); ++y)
        std::fill_n(pixels_.data() + std::size_t(y) * std::size_t(size_.x) + std::size_t(area.left), area.width, opaqueBlack);
    for (const Layer& layer : layers)
        if (layer.bitmap) drawLayer(pixels_, size_.x, area, layer);
}

ui::Pixel CanvasFrame::at(int x, int y) const {
    const std::uint32_t c = pixels_[std::size_t(y) * std::size_t(size_.x) + std::size_t(x)];
    return (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

ui::Rect placedArea(ui::Rect a, ui::Point size, const ui::Rect& place) {
    if (a.empty() || size.x <= 0 || size.y <= 0) return {};
    // one pixel more on each side: smoothing reaches into the neighbours
    const auto from = [](int v, int placed, int own) { return int(std::floor(double(v) * placed / own)) - 1; };
    const auto to = [](int v, int placed, int own) { return int(std::ceil(double(v) * placed / own)) + 1; };
    const int left = place.left + from(a.left, place.width, size.x), top = place.top + from(a.top, place.height, size.y);
    const int right = place.left + to(a.right(), place.width, size.x), bottom = place.top + to(a.bottom(), place.height, size.y);
    return ui::intersect({left, top, right - left, bottom - top}, place);
}

}  // namespace platform
