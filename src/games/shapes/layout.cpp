// The puzzle's screen Panel5: the exit, the play area and its shapes.
#include "app/element_table.h"
#include "games/shapes/handlers.h"
#include "games/shapes/rules.h"
#include "ui/panel.h"

namespace games::shapes {

namespace {

constexpr ui::ShapeType circle = ui::ShapeType::Circle;
constexpr ui::ShapeType rectangle = ui::ShapeType::Rectangle;

constexpr ui::Color green = 57600;
constexpr ui::Rect playAreaBounds{playAreaLeft, 8, 473, 281};
constexpr ui::Shape::Style exitCircle{.type = circle, .brush = ui::colors::blue};

// Every part carries its kind in its hint: a piece fits the targets of its kind.
constexpr app::ElementRow target(std::string_view name, ui::ShapeType form, ui::Rect bounds, std::string_view kind) {
    return app::withHint(kind, app::shape(name, bounds, {.type = form, .brush = ui::colors::yellow, .penClear = true}));
}
constexpr app::ElementRow piece(std::string_view name, ui::ShapeType form, ui::Rect bounds, std::string_view kind) {
    return app::withHint(kind, app::shape(name, bounds, {.type = form, .brush = ui::colors::red, .pen = ui::colors::black}));
}

constexpr app::ElementRow exitAndPlayArea[] = {
    app::pointing(app::shape("Shape8", {485, 256, 33, 33}, exitCircle)),
    // A panel of its own: the shapes drive off with it and are cut off at its edges.
    app::panel("Panel6", playAreaBounds, green),
};

// In creation order, which is painting order: every piece lies above every target.
constexpr app::ElementRow parts[] = {
    target("L7", circle, {52, 209, 65, 65}, "3"),
    target("L8", circle, {166, 209, 65, 65}, "3"),
    target("L9", circle, {268, 208, 65, 66}, "3"),
    target("L4", rectangle, {11, 124, 113, 105}, "4"),
    target("l10", rectangle, {39, 25, 55, 100}, "1"),
    target("L5", rectangle, {123, 124, 113, 105}, "4"),
    target("L2", rectangle, {148, 97, 60, 28}, "2"),
    target("L6", rectangle, {227, 124, 113, 105}, "4"),
    target("L3", rectangle, {227, 20, 113, 105}, "4"),
    piece("Z2", circle, {408, 28, 65, 65}, "3"),
    piece("Z1", rectangle, {345, 2, 55, 100}, "1"),
    piece("Z3", rectangle, {344, 104, 113, 105}, "4"),
    piece("Z4", rectangle, {345, 210, 60, 28}, "2"),
};

}  // namespace

void buildPuzzle(app::Context& ctx) {
    ui::Window& window = ctx.form1.window;
    app::addElements(window, &puzzleScreen(ctx), exitAndPlayArea);
    app::addElements(window, &ctx.form1.panel("Panel6"), parts);
    resetCounts(ctx);
}

}  // namespace games::shapes
