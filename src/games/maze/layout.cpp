// The maze panel Panel8: the beetle, the house, the walls, the birds, the
// level buttons and the exit.
#include <iterator>

#include "app/element_table.h"
#include "games/maze/handlers.h"
#include "games/maze/state.h"

namespace games::maze {

namespace {

constexpr ui::Shape::Style wallLook{.brush = ui::rgb(128, 64, 0), .pen = ui::colors::black};
constexpr ui::Shape::Style exitLook{.type = ui::ShapeType::Circle, .brush = ui::colors::red, .pen = ui::colors::black};

constexpr app::ElementRow wall(std::string_view name, ui::Rect bounds) { return app::shape(name, bounds, wallLook); }

// In creation order; the beetle timer tests them in the order of their numbers.
constexpr app::ElementRow walls[] = {
    wall("B5", {55, 43, 17, 129}),    wall("B14", {71, 155, 113, 17}),  wall("B1", {-16, -112, 18, 534}), wall("B16", {303, 171, 57, 17}),
    wall("B8", {143, 67, 17, 105}),   wall("B6", {120, 51, 401, 17}),   wall("B18", {335, 179, 17, 73}),  wall("B24", {55, 379, 369, 17}),
    wall("B2", {-144, -1, 767, 4}),   wall("B3", {624, -96, 3, 535}),   wall("B17", {410, 179, 110, 17}), wall("B10", {295, 115, 209, 17}),
    wall("B21", {24, 240, 9, 17}),    wall("B12", {624, 440, 9, 81}),   wall("B4", {-144, 425, 745, 3}),  wall("B19", {55, 172, 17, 184}),
    wall("B29", {335, 243, 210, 9}),  wall("B11", {447, 123, 17, 65}),  wall("B7", {584, 0, 24, 68}),     wall("B13", {591, 59, 17, 353}),
    wall("B28", {527, 395, 65, 17}),  wall("B27", {511, 243, 17, 166}), wall("B26", {511, 328, 34, 12}),  wall("B20", {167, 171, 17, 134}),
    wall("B23", {119, 291, 65, 17}),  wall("B22", {111, 211, 17, 97}),  wall("B15", {239, 131, 17, 249}), wall("B9", {239, 107, 73, 25}),
    wall("B25", {327, 307, 193, 9}),
};
static_assert(std::size(walls) == wallCount);

// The beetle is created first: everything else is painted over it.
constexpr app::ElementRow beneathTheWalls[] = {
    app::storedPicture("kafer", {beetleHome.x, beetleHome.y, 42, 27}),
    app::storedPicture("ziel", {432, 326, 64, 99}),
};
constexpr app::ElementRow birds[] = {
    app::storedPicture("feind", {526, 148, 43, 34}),
    app::storedPicture("feind2", {334, 268, 43, 34}),
};

constexpr app::ElementRow levelButton(std::string_view name, ui::Rect bounds, std::string_view caption, ui::Color color, bool underlined) {
    return app::pointing(app::label(name, bounds, caption, {.height = 16, .bold = true, .underline = underlined}, color));
}
// They stand on the wall B9, and the exit in the corner.
constexpr app::ElementRow buttonsAndExit[] = {
    levelButton("Label1", {247, 110, 11, 20}, "1", ui::rgb(0, 255, 0), false),
    levelButton("Label2", {271, 110, 11, 20}, "2", ui::rgb(255, 0, 255), false),
    levelButton("Label3", {295, 110, 11, 20}, "3", ui::rgb(255, 0, 0), true),
    app::pointing(app::shape("KL", {592, 392, 25, 25}, exitLook)),
};

// Without a keyboard at hand (a tablet), the arrow keys and Shift as a pad
// of buttons beside the field: a cross of arrows around the stop.
constexpr app::OnScreenKey touchKeys[] = {
    {38, "↑", {1, 0}}, {37, "←", {0, 1}}, {16, "■", {1, 1}}, {39, "→", {2, 1}}, {40, "↓", {1, 2}},
};

}  // namespace

void buildField(app::Context& ctx) {
    ui::Window& window = ctx.form1.window;
    ui::Panel& panel = mazeScreen(ctx);
    app::addElements(window, &panel, beneathTheWalls);
    app::addElements(window, &panel, walls);
    app::addElements(window, &panel, birds);
    app::addElements(window, &panel, buttonsAndExit);
    ctx.form1.onScreenKeys.push_back({&panel, touchKeys});
}

}  // namespace games::maze
