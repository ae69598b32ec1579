// The board Panel2 and the fruit pictures the tiles are painted from.
#include <span>
#include <stdexcept>

#include "assets/catalogue.h"
#include "games/pattern/handlers.h"
#include "games/pattern/rules.h"
#include "ui/bevel.h"
#include "ui/gauge.h"
#include "ui/panel.h"
#include "ui/shape.h"

namespace games::pattern {

namespace {

enum class Kind { Shape, Bevel, Tile, Gauge, Source };

struct Piece {
    const char* name;
    Kind kind;
    ui::Rect bounds;
    bool shown = true;
    ui::Shape::Style style{};
    ui::BevelStyle bevel = ui::BevelStyle::RaisedBox;
    int cursor = ui::cursors::arrow;
};

constexpr bool shown = true;
constexpr bool hidden = false;

constexpr Piece shape(const char* name, ui::Rect bounds, ui::Shape::Style style, int cursor = ui::cursors::arrow) {
    return {name, Kind::Shape, bounds, shown, style, {}, cursor};
}
constexpr Piece bevel(const char* name, ui::Rect bounds, ui::BevelStyle style, bool visible) {
    return {name, Kind::Bevel, bounds, visible, {}, style};
}
// Tiles start hidden; the board's first display shows the row and two choices.
constexpr Piece tile(const char* name, ui::Point at, int cursor = ui::cursors::arrow) {
    return {name, Kind::Tile, {at.x, at.y, 41, 41}, hidden, {}, {}, cursor};
}
constexpr Piece choice(const char* name, ui::Point at) { return tile(name, at, ui::cursors::handPoint); }
constexpr Piece gauge(const char* name, ui::Rect bounds) { return {name, Kind::Gauge, bounds}; }
// A hidden holder of a stored picture that tiles are painted from.
constexpr Piece source(const char* name, ui::Rect bounds) { return {name, Kind::Source, bounds, hidden}; }

constexpr ui::Shape::Style bar(ui::Color fill) { return {.brush = fill, .penClear = true}; }
constexpr ui::Shape::Style pathLine{.brush = ui::colors::white, .pen = ui::colors::black};
constexpr ui::Shape::Style ball{.type = ui::ShapeType::Circle, .brush = ui::colors::yellow, .pen = ui::colors::red, .penWidth = 2};
constexpr ui::Shape::Style exitCircle{.type = ui::ShapeType::Circle, .brush = ui::colors::red};

// In creation order: later pieces are painted over earlier ones.
constexpr Piece board[] = {
    shape("Shape4", {48, 19, 337, 54}, bar(ui::rgb(0, 128, 255))),
    shape("Shape1", {136, 97, 249, 59}, bar(ui::rgb(128, 0, 255))),
    bevel("Bevel2", {324, 19, 50, 50}, ui::BevelStyle::RaisedBox, shown),
    bevel("Bevel1", {144, 100, 97, 50}, ui::BevelStyle::Frame, hidden),
    choice("x11", {232, 104}),
    choice("x10", {192, 104}),
    choice("x9", {152, 104}),
    tile("x1", {48, 24}),
    tile("x2", {88, 24}),
    tile("x3", {128, 24}),
    tile("x4", {168, 24}),
    tile("x5", {208, 24}),
    tile("x6", {248, 24}),
    tile("x7", {288, 24}),
    tile("x8", {328, 24}),
    shape("l1", {38, 40, 3, 89}, pathLine),
    shape("Shape2", {39, 126, 104, 3}, pathLine),
    shape("Shape3", {40, 40, 8, 3}, pathLine),
    gauge("Gauge1", {88, 160, 249, 100}),
    shape("Shape5", {ballHome.x, ballHome.y, 9, 10}, ball),
    tile("kontrollim", {40, 176}),
    shape("Shape6", {344, 232, 33, 33}, exitCircle, ui::cursors::handPoint),
    source("frage", {32, 136, 40, 40}),
};

// Directly on the game window, outside every screen.
constexpr Piece fruitSources[] = {
    source("leer", {0, 0, 300, 200}),
    source("Kirsche", {0, 0, 40, 40}),
    source("Birne", {0, 0, 40, 40}),
    source("Apfel", {0, 0, 40, 40}),
    source("Banane", {0, 0, 40, 40}),
    source("Traube", {0, 0, 40, 40}),
};

ui::PictureFlags storedPictureFlags(const char* name) {
    const assets::ResourcePicture* stored = assets::findResourcePicture(name);
    return stored ? stored->flags : ui::PictureFlags{};
}

ui::Element& add(ui::Window& window, ui::Element* parent, const Piece& p) {
    switch (p.kind) {
        case Kind::Shape:
            return window.add<ui::Shape>(parent, p.name, p.bounds, p.style);
        case Kind::Bevel:
            return window.add<ui::Bevel>(parent, p.name, p.bounds, p.bevel);
        case Kind::Tile:
            // White is the tiles' key colour: their white ring and ground are see-through.
            return window.add<ui::Picture>(parent, p.name, p.bounds, ui::PictureFlags{.transparent = true});
        case Kind::Gauge:
            return window.add<ui::Gauge>(parent, p.name, p.bounds, 0, gaugeFull, ui::colors::blue, ui::colors::yellow);
        case Kind::Source:
            return window.add<ui::Picture>(parent, p.name, p.bounds, storedPictureFlags(p.name));
    }
    throw std::logic_error("unknown board piece");
}

void addAll(ui::Window& window, ui::Element* parent, std::span<const Piece> pieces) {
    for (const Piece& p : pieces) {
        ui::Element& e = add(window, parent, p);
        e.setVisible(p.shown);
        e.cursor = p.cursor;
    }
}

}  // namespace

void buildBoard(app::Context& ctx) {
    ui::Window& window = ctx.form1.window;
    addAll(window, nullptr, fruitSources);
    addAll(window, &ctx.form1.panel("Panel2"), board);
}

}  // namespace games::pattern
