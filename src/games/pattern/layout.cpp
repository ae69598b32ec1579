// The board Panel2 and the fruit pictures the tiles are painted from.
#include "app/element_table.h"
#include "games/pattern/handlers.h"
#include "games/pattern/rules.h"
#include "ui/panel.h"

namespace games::pattern {

namespace {

// Tiles start hidden; the board's first display shows the row and two choices.
// White is their key colour: their white ring and ground are see-through.
constexpr app::ElementRow tile(std::string_view name, ui::Point at) {
    return app::hidden(app::picture(name, {at.x, at.y, 41, 41}, {.transparent = true}));
}
constexpr app::ElementRow choice(std::string_view name, ui::Point at) { return app::pointing(tile(name, at)); }
// A hidden holder of a stored picture that tiles are painted from.
constexpr app::ElementRow source(std::string_view name, ui::Rect bounds) { return app::hidden(app::storedPicture(name, bounds)); }

constexpr ui::Shape::Style bar(ui::Color fill) { return {.brush = fill, .penClear = true}; }
constexpr ui::Shape::Style pathLine{.brush = ui::colors::white, .pen = ui::colors::black};
constexpr ui::Shape::Style ball{.type = ui::ShapeType::Circle, .brush = ui::colors::yellow, .pen = ui::colors::red, .penWidth = 2};
constexpr ui::Shape::Style exitCircle{.type = ui::ShapeType::Circle, .brush = ui::colors::red};

// In creation order: later pieces are painted over earlier ones.
constexpr app::ElementRow board[] = {
    app::shape("Shape4", {48, 19, 337, 54}, bar(ui::rgb(0, 128, 255))),
    app::shape("Shape1", {136, 97, 249, 59}, bar(ui::rgb(128, 0, 255))),
    app::bevel("Bevel2", {324, 19, 50, 50}, ui::BevelStyle::RaisedBox),
    app::hidden(app::bevel("Bevel1", {144, 100, 97, 50}, ui::BevelStyle::Frame)),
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
    app::shape("l1", {38, 40, 3, 89}, pathLine),
    app::shape("Shape2", {39, 126, 104, 3}, pathLine),
    app::shape("Shape3", {40, 40, 8, 3}, pathLine),
    app::gauge("Gauge1", {88, 160, 249, 100}, gaugeFull, ui::colors::blue, ui::colors::yellow),
    app::shape("Shape5", {ballHome.x, ballHome.y, 9, 10}, ball),
    tile("kontrollim", {40, 176}),
    app::pointing(app::shape("Shape6", {344, 232, 33, 33}, exitCircle)),
    source("frage", {32, 136, 40, 40}),
};

// Directly on the game window, outside every screen.
constexpr app::ElementRow fruitSources[] = {
    source("leer", {0, 0, 300, 200}),
    source("Kirsche", {0, 0, 40, 40}),
    source("Birne", {0, 0, 40, 40}),
    source("Apfel", {0, 0, 40, 40}),
    source("Banane", {0, 0, 40, 40}),
    source("Traube", {0, 0, 40, 40}),
};

}  // namespace

void buildBoard(app::Context& ctx) {
    ui::Window& window = ctx.form1.window;
    app::addElements(window, nullptr, fruitSources);
    app::addElements(window, &ctx.form1.panel("Panel2"), board);
}

}  // namespace games::pattern
