// Painting and property changes of the element kinds.
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/bevel.h"
#include "ui/canvas.h"
#include "ui/gauge.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/shape.h"

namespace ui {

namespace {
constexpr Color highlight = colors::white;
constexpr Color shadow = rgb(128, 128, 128);

// The first and one past the last column that hold any ink.
std::pair<int, int> inkColumns(const TextMask& m) {
    // A mask without ink leaves first at the mask's width and last at 0, so first >= last is how
    // fitInk() recognises blank text.
    int first = m.width, last = 0;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            if (m.alpha[std::size_t(y * m.width + x)]) {
                first = std::min(first, x);
                last = std::max(last, x + 1);
            }
    return {first, last};
}

// The inked columns alone, narrowed by area averaging where they are wider than `width`.
TextMask fitInk(const TextMask& m, int width) {
    const auto [first, last] = inkColumns(m);
    // Blank text and a label without width return the mask untouched; either would otherwise give
    // an output width of 0 or less and spoil the division for step.
    if (first >= last || width <= 0) return m;
    const int inked = last - first;
    TextMask out{std::min(inked, width), m.height, {}};
    out.alpha.resize(std::size_t(out.width * out.height));
    // Source columns per output column, 1 where the ink already fits. With ink starting at column
    // 0, 30 columns fitted into 20 give 1.5, so output column 1 spans 1.5 to 3: half of source
    // column 1 and all of column 2.
    const double step = double(inked) / out.width;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const double from = first + x * step, to = from + step;
            double sum = 0;
            for (int sx = int(from); sx < last && sx < to; ++sx)
                sum += m.alpha[std::size_t(y * m.width + sx)] * (std::min(to, sx + 1.0) - std::max(from, double(sx)));
            // Rounding in the fractional weights can push a fully inked average a hair over 255,
            // which would not fit the byte.
            out.alpha[std::size_t(y * out.width + x)] = std::uint8_t(std::lround(std::min(255.0, sum / step)));
        }
    return out;
}
}  // namespace

void Panel::setColor(Color c) {
    color_ = c;
    invalidate();
}

void Panel::paint(Canvas& canvas) const {
    canvas.fillRect({0, 0, width(), height()}, color_);
    if (!raisedEdge) return;
    canvas.hLine(0, width(), 0, highlight);
    canvas.vLine(0, 0, height(), highlight);
    canvas.hLine(0, width(), height() - 1, shadow);
    canvas.vLine(width() - 1, 0, height(), shadow);
}

void Picture::setPicture(Bitmap b) {
    // Marked before and after the change: auto-size may shrink the element, and the area it gives
    // up needs repainting as well as the one it ends up with.
    invalidate();
    picture_ = std::move(b);
    if (flags_.autoSize) setSize(picture_->width(), picture_->height());
    invalidate();
}

Bitmap& Picture::canvas() {
    // The blank is made once, at the size the element has now; resizing the element later does not
    // resize this bitmap.
    if (!picture_) picture_ = Bitmap(width(), height(), toPixel(colors::white));
    return *picture_;
}

void Picture::paint(Canvas& canvas) const {
    if (!picture_ || picture_->empty()) return;
    const Bitmap& pic = *picture_;
    const Pixel key = pic.keyColor();
    const Pixel* keyPtr = flags_.transparent ? &key : nullptr;
    // The order of the tests is the precedence of the flags: auto-size switches stretching off,
    // and stretching wins over centring.
    if (flags_.stretch && !flags_.autoSize)
        canvas.drawBitmapScaled(pic, {0, 0, width(), height()}, keyPtr);
    else if (flags_.center)
        canvas.drawBitmap(pic, (width() - pic.width()) / 2, (height() - pic.height()) / 2, keyPtr);
    else
        canvas.drawBitmap(pic, 0, 0, keyPtr);
}

bool Picture::opaque() const {
    // The answer has to follow the placement in paint(), because the window leaves out whatever an
    // opaque element covers. Claiming too much would leave stale pixels in the gaps.
    if (!picture_ || picture_->empty() || flags_.transparent) return false;
    if (flags_.stretch && !flags_.autoSize) return true;
    const int w = picture_->width(), h = picture_->height();
    const Point at = flags_.center ? Point{(width() - w) / 2, (height() - h) / 2} : Point{0, 0};
    // A centred 120 x 60 picture in a 100 x 50 element lies at -10, -5 and reaches 110, 55, so it
    // covers the element; a smaller picture leaves a border and does not.
    return at.x <= 0 && at.y <= 0 && at.x + w >= width() && at.y + h >= height();
}

void Shape::setBrush(Color c) {
    style_.brush = c;
    invalidate();
}

void Shape::setPen(Color c) {
    style_.pen = c;
    invalidate();
}

void Shape::setPenClear(bool clear) {
    style_.penClear = clear;
    invalidate();
}

void Shape::paint(Canvas& canvas) const {
    // A visible pen is at least one pixel wide, so a penWidth of 0 still gives an outline; 0 here
    // means no outline at all.
    const int pen = style_.penClear ? 0 : std::max(style_.penWidth, 1);
    if (style_.type == ShapeType::Rectangle) {
        // The fill is inset by the pen width, so it reaches the edge of the bounds only when the
        // pen is clear. With a clear brush the inside is left as it was.
        if (!style_.brushClear) canvas.fillRect({pen, pen, width() - 2 * pen, height() - 2 * pen}, style_.brush);
        if (pen) canvas.frameRect({0, 0, width(), height()}, style_.pen, pen);
        return;
    }
    // A circle of the smaller side's diameter, centred; the outline lies inside it.
    // Pixel centres and radii are halves, so the squared distances compare exactly.
    const int d = std::min(width(), height());
    // For a 5 x 5 shape r is 2.5 and the centre 2.5, 2.5. Pixel 0, 0 has a squared distance of 8,
    // over 6.25, and stays unpainted; pixel 1, 0 has 5 and belongs to the outline.
    const double r = d / 2.0, cx = (width() - d) / 2 + r, cy = (height() - d) / 2 + r;
    const double inner = r - pen;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, squared = dx * dx + dy * dy;
            if (squared > r * r) continue;
            // A pen thicker than the radius makes inner negative, and its square would wrongly
            // open a hole in the middle; the first test makes the whole disc outline instead.
            if (pen && (inner < 0 || squared > inner * inner))
                canvas.pixel(x, y, style_.pen);
            else if (!style_.brushClear)
                canvas.pixel(x, y, style_.brush);
        }
}

void Label::setText(std::string t) {
    text_ = std::move(t);
    invalidate();
}

void Label::setColor(Color c) {
    color_ = c;
    invalidate();
}

const Label::Ink& Label::ink(Fonts& fonts) const {
    // The setters do not drop the cached ink; this comparison notices a change at the next paint.
    // Colour is not compared, since the mask holds coverage only and paint() applies the colour.
    if (ink_ && ink_->fonts == &fonts && ink_->font == font_ && ink_->text == text_ && ink_->width == width()) return *ink_;
    TextMask mask = fonts.render(font_, text_);
    int left = 0;
    // The stand-in for a font the label was sized for can be wider: text
    // that would be cut at the right edge is centred by its ink instead,
    // and narrowed where the ink alone is still too wide.
    if (inkColumns(mask).second > width()) {
        // Ink from column 5 up to 65 in a label 62 wide becomes a 60-wide mask placed at 1; ink 80
        // wide is narrowed to 62 and placed at 0.
        mask = fitInk(mask, width());
        left = (width() - mask.width) / 2;
    }
    ink_ = Ink{&fonts, font_, text_, width(), std::move(mask), left};
    return *ink_;
}

void Label::paint(Canvas& canvas) const {
    if (!transparent) canvas.fillRect({0, 0, width(), height()}, background);
    if (!canvas.fonts() || text_.empty()) return;
    const Ink& painted = ink(*canvas.fonts());
    canvas.text(painted.mask, painted.left, 0, color_);
}

void Bevel::paint(Canvas& canvas) const {
    const int w = width(), h = height();
    if (style_ == BevelStyle::RaisedBox) {
        canvas.hLine(0, w, 0, highlight);
        canvas.vLine(0, 0, h, highlight);
        canvas.hLine(0, w, h - 1, shadow);
        canvas.vLine(w - 1, 0, h, shadow);
        return;
    }
    // Both frames are a pixel smaller than the bounds and lie one pixel apart diagonally, which
    // looks like an engraved groove. The highlight comes second and wins where they cross.
    canvas.frameRect({0, 0, w - 1, h - 1}, shadow, 1);
    canvas.frameRect({1, 1, w - 1, h - 1}, highlight, 1);
}

void Gauge::setValue(int v) {
    // std::clamp needs min_ <= max_, so a gauge must be built with its limits in that order.
    v = std::clamp(v, min_, max_);
    if (v == value_) return;
    value_ = v;
    invalidate();
}

void Gauge::paint(Canvas& canvas) const {
    const int w = width(), h = height();
    if (w < 2 || h < 2) return;
    // A half ellipse standing on the bottom row, drawn row by row: the rim is
    // what lies between it and the same ellipse one pixel smaller.
    const double cx = (w - 1) / 2.0, cy = h - 1, rx = (w - 1) / 2.0, ry = h - 1;
    // Half the ellipse's width on row y, or -1 where the row misses it. In a 101 x 51 gauge row 20
    // gives 40, so the row runs from column 10 to 90.
    auto halfWidth = [cy](double radiusX, double radiusY, int y) {
        const double e = (y - cy) / radiusY;
        return e * e > 1.0 ? -1.0 : radiusX * std::sqrt(1.0 - e * e);
    };
    for (int y = 0; y < h; ++y) {
        const double outer = halfWidth(rx, ry, y);
        if (outer < 0) continue;
        const int left = int(std::ceil(cx - outer)), right = int(std::floor(cx + outer));
        const double inner = halfWidth(rx - 1, ry - 1, y);
        // The row cuts the outer ellipse but lies above the inner one, so all of it is rim.
        if (inner < 0) {
            canvas.hLine(left, right + 1, y, fore_);
            continue;
        }
        // The limits keep at least one rim pixel at either end, even where both ellipses round to
        // the same column.
        const int innerLeft = std::max(left + 1, int(std::ceil(cx - inner))), innerRight = std::min(right - 1, int(std::floor(cx + inner)));
        canvas.hLine(left, innerLeft, y, fore_);
        canvas.hLine(innerLeft, innerRight + 1, y, back_);
        canvas.hLine(innerRight + 1, right + 1, y, fore_);
    }
    canvas.hLine(0, w, h - 1, fore_);
    if (value_ == min_ || max_ == min_) return;
    // Angle 0 points left and pi right. Value 25 of 0 to 100 is 45 degrees, which in a 101 x 51
    // gauge puts the tip at 15, 15.
    const double angle = M_PI * (value_ - min_) / (max_ - min_);
    Point tip{int(std::lround(cx - rx * std::cos(angle))), int(std::lround(cy - ry * std::sin(angle)))};
    canvas.line({int(std::lround(cx)), h - 1}, tip, fore_);
}

}  // namespace ui
