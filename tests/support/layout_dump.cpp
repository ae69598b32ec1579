/*
 * Turns windows, elements and timers into plain text, one line each, so that two states of a
 * screen can be compared as strings. A window's header line is followed by its top-level elements,
 * and dumpElement descends from there, parent before children. For each element the shared
 * attributes come first, then what look() adds for its kind, then the handlers that are set.
 * Bitmaps enter only as a size and a hash, and several settings at their default leave no trace,
 * which keeps the lines short.
 */
#include "layout_dump.h"

#include <cstdio>
#include <stdexcept>

#include "ui/bevel.h"
#include "ui/canvas.h"
#include "ui/gauge.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/shape.h"

namespace testing_support {

namespace {

// Nine bytes hold eight digits and the terminator. Zero padding keeps the width fixed: 0x1f
// becomes "0000001f".
std::string hex8(std::uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", unsigned(v));
    return buf;
}

std::string colour(ui::Color c) {
    return "rgb(" + std::to_string(ui::redOf(c)) + "," + std::to_string(ui::greenOf(c)) + "," + std::to_string(ui::blueOf(c)) + ")";
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string bounds(const ui::Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) + "," + std::to_string(r.height) + ")";
}

std::string cursorName(int cursor) {
    switch (cursor) {
        case ui::cursors::arrow: return "arrow";
        case ui::cursors::handPoint: return "handPoint";
        case ui::cursors::hand: return "hand";
        case ui::cursors::hand2: return "hand2";
        default: return std::to_string(cursor);
    }
}

// The size is printed beside the hash because pixelHash() sees only the run of pixels: a blank 2x8
// and a blank 4x4 picture hash alike.
std::string picture(const ui::Bitmap* b) {
    if (!b) return "none";
    return std::to_string(b->width()) + "x" + std::to_string(b->height()) + "#" + hex8(pixelHash(*b));
}

// Names are joined by "+" in a fixed order, so equal flags give equal text: transparent and center
// together give "transparent+center", no flag at all gives "none".
std::string flags(const ui::PictureFlags& f) {
    std::string out;
    auto add = [&out](bool on, const char* name) {
        if (on) out += (out.empty() ? "" : "+") + std::string(name);
    };
    add(f.transparent, "transparent");
    add(f.stretch, "stretch");
    add(f.autoSize, "autoSize");
    add(f.center, "center");
    return out.empty() ? "none" : out;
}

std::string font(const ui::FontSpec& f) {
    std::string out = quoted(f.family) + "," + std::to_string(f.height);
    if (f.cellHeight) out += ",cellHeight";
    if (f.bold) out += ",bold";
    if (f.underline) out += ",underline";
    return out;
}

// The gauge keeps its colours to itself: its painting at the value it has
// stands in for them.
std::string painted(const ui::Element& e) {
    // The bitmap has the element's own size and a fixed ground, so neither the element's place nor
    // what lies behind it enters the hash. The canvas is given no fonts.
    ui::Bitmap b(e.width(), e.height(), 0x00FFFFFF);
    ui::Canvas canvas(b, {0, 0}, {0, 0, b.width(), b.height()}, nullptr);
    e.paint(canvas);
    return hex8(pixelHash(b));
}

// Each cast relies on kind() naming the element's real class. Every piece begins with a blank, so
// line() can append the result as it is. A kind without a case here ends in the exception, so a
// new one needs a case both here and in kindName().
std::string look(const ui::Element& e) {
    switch (e.kind()) {
        case ui::Kind::Panel: {
            const auto& p = static_cast<const ui::Panel&>(e);
            return " color=" + colour(p.color()) + (p.raisedEdge ? " raisedEdge" : "") + (p.onResize ? " onResize" : "");
        }
        case ui::Kind::Picture: {
            const auto& p = static_cast<const ui::Picture&>(e);
            return " flags=" + flags(p.flags()) + " picture=" + picture(p.picture());
        }
        case ui::Kind::Shape: {
            const ui::Shape::Style& s = static_cast<const ui::Shape&>(e).style();
            // The first literal is made a std::string because two plain literals cannot be joined
            // with +.
            return std::string(" type=") + (s.type == ui::ShapeType::Circle ? "circle" : "rectangle") + " brush=" + colour(s.brush) +
                   (s.brushClear ? " brushClear" : "") + " pen=" + colour(s.pen) + " penWidth=" + std::to_string(s.penWidth) +
                   (s.penClear ? " penClear" : "");
        }
        case ui::Kind::Label: {
            const auto& l = static_cast<const ui::Label&>(e);
            // The background colour is printed only for a label that is not transparent.
            return " caption=" + quoted(l.text()) + " font=" + font(l.font()) + " color=" + colour(l.color()) +
                   (l.transparent ? " transparent" : " background=" + colour(l.background));
        }
        case ui::Kind::Bevel:
            return std::string(" style=") + (static_cast<const ui::Bevel&>(e).style() == ui::BevelStyle::Frame ? "frame" : "raisedBox");
        case ui::Kind::Gauge: {
            const auto& g = static_cast<const ui::Gauge&>(e);
            return " range=" + std::to_string(g.minValue()) + ".." + std::to_string(g.maxValue()) + " value=" + std::to_string(g.value()) +
                   " painted=#" + painted(e);
        }
        case ui::Kind::PaintBox:
            return "";
    }
    throw std::logic_error("an element kind the layout dump does not know");
}

const char* kindName(ui::Kind k) {
    switch (k) {
        case ui::Kind::Panel: return "panel";
        case ui::Kind::Picture: return "picture";
        case ui::Kind::Shape: return "shape";
        case ui::Kind::Label: return "label";
        case ui::Kind::Bevel: return "bevel";
        case ui::Kind::Gauge: return "gauge";
        case ui::Kind::PaintBox: return "paintBox";
    }
    return "?";
}

// Tells only which handlers are set, not what they do: click and up give " events=click,up", and
// an element without handlers adds nothing.
std::string events(const ui::Element& e) {
    std::string out;
    auto add = [&out](bool set, const char* name) {
        if (set) out += (out.empty() ? " events=" : ",") + std::string(name);
    };
    add(bool(e.onClick), "click");
    add(bool(e.onMouseDown), "down");
    add(bool(e.onMouseMove), "move");
    add(bool(e.onMouseUp), "up");
    return out;
}

std::string line(const ui::Element& e, int depth) {
    // Two blanks per level; depth must not be negative, since the cast would turn it into a huge
    // length.
    std::string out(std::size_t(depth) * 2, ' ');
    out += e.name() + " " + kindName(e.kind()) + " bounds=" + bounds(e.bounds()) + (e.visible() ? " shown" : " hidden");
    if (!e.enabled()) out += " disabled";
    out += " cursor=" + cursorName(e.cursor);
    if (e.tag != 0) out += " tag=" + std::to_string(e.tag);
    if (!e.hint.empty()) out += " hint=" + quoted(e.hint);
    return out + look(e) + events(e) + "\n";
}

}  // namespace

// Each pixel is fed in as four bytes, lowest first, by shifting, so the result does not depend on
// the machine's byte order. The unsigned product wraps at 32 bits, as the hash requires. A bitmap
// without pixels yields the start value, 811c9dc5.
std::uint32_t pixelHash(const ui::Bitmap& b) {
    std::uint32_t h = 2166136261u;
    for (ui::Pixel p : b.pixels())
        for (int shift = 0; shift < 32; shift += 8) {
            h ^= (p >> shift) & 0xFF;
            h *= 16777619u;
        }
    return h;
}

std::string dumpElement(const ui::Element& e, int depth) {
    std::string out = line(e, depth);
    for (const auto& child : e.children()) out += dumpElement(*child, depth + 1);
    return out;
}

std::string dumpWindow(const ui::Window& w, bool children) {
    std::string out = "window " + w.name() + " size=" + std::to_string(w.width()) + "x" + std::to_string(w.height()) +
                      " color=" + colour(w.color()) + (w.visible() ? " shown" : " hidden") + (w.enabled() ? "" : " disabled") +
                      (w.onKeyDown ? " keyDown" : "") + (w.onKeyUp ? " keyUp" : "") + "\n";
    // Top-level elements start at depth 1, which indents them under the window's own line.
    for (const auto& e : w.elements()) out += children ? dumpElement(*e, 1) : line(*e, 1);
    return out;
}

// A tag of 0 is left out, as it is for elements.
std::string dumpTimer(const runtime::Timer& t) {
    return "timer " + t.name() + " interval=" + std::to_string(t.interval()) + (t.enabled() ? " enabled" : " disabled") +
           (t.tag != 0 ? " tag=" + std::to_string(t.tag) : "") + (t.onTimer ? " onTimer" : "") + "\n";
}

}  // namespace testing_support
