// The puzzle's screen Panel5: the exit, the play area and its shapes.
#include "games/shapes/handlers.h"
#include "games/shapes/rules.h"
#include "ui/panel.h"

namespace games::shapes {

namespace {

enum class Role { Target, Piece };

struct Part {
    const char* name;
    Role role;
    ui::ShapeType form;
    ui::Rect bounds;
    const char* kind;
};

constexpr ui::ShapeType circle = ui::ShapeType::Circle;
constexpr ui::ShapeType rectangle = ui::ShapeType::Rectangle;

constexpr ui::Color green = 57600;
constexpr ui::Rect playAreaBounds{playAreaLeft, 8, 473, 281};
constexpr ui::Shape::Style exitCircle{.type = circle, .brush = ui::colors::blue};

constexpr ui::Shape::Style style(const Part& p) {
    if (p.role == Role::Target) return {.type = p.form, .brush = ui::colors::yellow, .penClear = true};
    return {.type = p.form, .brush = ui::colors::red, .pen = ui::colors::black};
}

// In creation order, which is painting order: every piece lies above every target.
constexpr Part parts[] = {
    {"L7", Role::Target, circle, {52, 209, 65, 65}, "3"},
    {"L8", Role::Target, circle, {166, 209, 65, 65}, "3"},
    {"L9", Role::Target, circle, {268, 208, 65, 66}, "3"},
    {"L4", Role::Target, rectangle, {11, 124, 113, 105}, "4"},
    {"l10", Role::Target, rectangle, {39, 25, 55, 100}, "1"},
    {"L5", Role::Target, rectangle, {123, 124, 113, 105}, "4"},
    {"L2", Role::Target, rectangle, {148, 97, 60, 28}, "2"},
    {"L6", Role::Target, rectangle, {227, 124, 113, 105}, "4"},
    {"L3", Role::Target, rectangle, {227, 20, 113, 105}, "4"},
    {"Z2", Role::Piece, circle, {408, 28, 65, 65}, "3"},
    {"Z1", Role::Piece, rectangle, {345, 2, 55, 100}, "1"},
    {"Z3", Role::Piece, rectangle, {344, 104, 113, 105}, "4"},
    {"Z4", Role::Piece, rectangle, {345, 210, 60, 28}, "2"},
};

}  // namespace

void buildPuzzle(app::Context& ctx) {
    ui::Window& window = ctx.form1.window;
    ui::Panel& screen = puzzleScreen(ctx);
    window.add<ui::Shape>(&screen, "Shape8", ui::Rect{485, 256, 33, 33}, exitCircle).cursor = ui::cursors::handPoint;
    // A panel of its own: the shapes drive off with it and are cut off at its edges.
    auto& area = window.add<ui::Panel>(&screen, "Panel6", playAreaBounds, green);
    for (const Part& p : parts) window.add<ui::Shape>(&area, p.name, p.bounds, style(p)).hint = p.kind;
    resetCounts(ctx);
}

}  // namespace games::shapes
