#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "ui/bevel.h"
#include "ui/color.h"
#include "ui/element.h"
#include "ui/geometry.h"
#include "ui/picture_flags.h"
#include "ui/shape.h"
#include "ui/window.h"

// A screen is read as a table: one row per element, in creation order,
// which is painting order (later rows lie above earlier ones). Every
// screen of both windows is declared this way and added by one loop.
namespace app {

// A font as a row holds it.
struct FontRow {
    std::string_view family = "MS Sans Serif";
    int height = 11;
    bool bold = false;
    bool underline = false;
};

// One element: what it is, where it lies, how it looks. Only the fields of
// its kind are read.
struct ElementRow {
    std::string_view name;
    ui::Kind kind;
    ui::Rect bounds;  // in its parent
    bool shown = true;
    int cursor = ui::cursors::arrow;
    std::string_view hint = {};
    // A panel's fill, a label's text, a gauge's disc.
    ui::Color color = ui::colors::white;
    // Picture: its flags, or those that come with the stored picture of the same name.
    ui::PictureFlags picture = {};
    bool storedLooks = false;
    // Shape.
    ui::Shape::Style shape = {};
    // Label: the caption, its font, and an opaque label's background.
    std::string_view caption = {};
    FontRow font = {};
    bool opaque = false;
    ui::Color background = ui::colors::white;
    // Panel.
    bool raisedEdge = false;
    // Bevel.
    ui::BevelStyle bevel = ui::BevelStyle::RaisedBox;
    // Gauge: from 0 to its full value; the needle and outline in `needle`.
    int full = 100;
    ui::Color needle = ui::colors::black;
};

// A row whose place among rows from several tables (the shell's and the
// games') is given by a number: a higher place is created later and lies above.
struct StackedRow {
    int stacking;
    ElementRow row;
};

constexpr ElementRow picture(std::string_view name, ui::Rect bounds, ui::PictureFlags flags = {}) {
    return {.name = name, .kind = ui::Kind::Picture, .bounds = bounds, .picture = flags};
}
// A picture shown by the flags its stored picture comes with.
constexpr ElementRow storedPicture(std::string_view name, ui::Rect bounds) {
    return {.name = name, .kind = ui::Kind::Picture, .bounds = bounds, .storedLooks = true};
}
constexpr ElementRow shape(std::string_view name, ui::Rect bounds, ui::Shape::Style style) {
    return {.name = name, .kind = ui::Kind::Shape, .bounds = bounds, .shape = style};
}
constexpr ElementRow label(std::string_view name, ui::Rect bounds, std::string_view caption, FontRow font, ui::Color color) {
    return {.name = name, .kind = ui::Kind::Label, .bounds = bounds, .color = color, .caption = caption, .font = font};
}
constexpr ElementRow panel(std::string_view name, ui::Rect bounds, ui::Color color) {
    return {.name = name, .kind = ui::Kind::Panel, .bounds = bounds, .color = color};
}
constexpr ElementRow bevel(std::string_view name, ui::Rect bounds, ui::BevelStyle style) {
    return {.name = name, .kind = ui::Kind::Bevel, .bounds = bounds, .bevel = style};
}
constexpr ElementRow gauge(std::string_view name, ui::Rect bounds, int full, ui::Color disc, ui::Color needle) {
    return {.name = name, .kind = ui::Kind::Gauge, .bounds = bounds, .color = disc, .full = full, .needle = needle};
}
constexpr ElementRow paintBox(std::string_view name, ui::Rect bounds) {
    return {.name = name, .kind = ui::Kind::PaintBox, .bounds = bounds};
}

// Variations of a row, to be written around the makers above.
constexpr ElementRow hidden(ElementRow row) {
    row.shown = false;
    return row;
}
constexpr ElementRow shown(ElementRow row) {
    row.shown = true;
    return row;
}
constexpr ElementRow pointing(ElementRow row) {
    row.cursor = ui::cursors::handPoint;
    return row;
}
constexpr ElementRow withCursor(int cursor, ElementRow row) {
    row.cursor = cursor;
    return row;
}
constexpr ElementRow withRaisedEdge(ElementRow row) {
    row.raisedEdge = true;
    return row;
}
constexpr ElementRow withHint(std::string_view hint, ElementRow row) {
    row.hint = hint;
    return row;
}

// Adds one row's element under `parent` (the window itself where null) as
// the topmost one.
ui::Element& addElement(ui::Window& window, ui::Element* parent, const ElementRow& row);
// Adds the rows in table order.
void addElements(ui::Window& window, ui::Element* parent, std::span<const ElementRow> rows);
// The rows of several tables in the order of their stacking places.
std::vector<ElementRow> inStackingOrder(std::vector<StackedRow> rows);

}  // namespace app
