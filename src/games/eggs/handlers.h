#pragma once
#include <string_view>

#include "app/context.h"
#include "app/element_table.h"
#include "app/unit1.h"
#include "ui/element.h"
#include "ui/geometry.h"
#include "ui/shape.h"

// The egg hunt's handlers and what they share.
namespace games::eggs {

// Where the hunt stands while it is played: its top 38 rows above the
// window, its bottom 2 rows below it.
inline constexpr ui::Point huntPlace{45, -38};
// The find that wins the hunt; later finds go on counting past it.
inline constexpr int winningFind = 20;

// A place where a click counts as a found egg, in the hunt panel: its red
// frame is drawn once the egg is found. Every frame starts hidden (its pen
// clear): a frame shown from the start would keep that egg from ever counting.
constexpr app::ElementRow markerRow(std::string_view name, ui::Rect bounds) {
    return app::pointing(app::shape(name, bounds, {.brushClear = true, .pen = ui::rgb(255, 0, 0), .penWidth = 3, .penClear = true}));
}
// From the bottom of the stacking order up, all above the hunt picture.
inline constexpr app::ElementRow markers[] = {
    markerRow("Shape12", {25, 308, 21, 25}),  markerRow("Shape20", {224, 416, 25, 25}), markerRow("Shape21", {230, 270, 23, 22}),
    markerRow("Shape26", {363, 319, 25, 25}), markerRow("Shape27", {387, 437, 25, 25}), markerRow("Shape28", {470, 233, 25, 24}),
    markerRow("Shape29", {427, 193, 25, 25}),
};

// Adds the hunt picture, the markers and the exit circle to Panel7.
void buildHunt(app::Context& ctx);
// The window's first show: the hunt picture from its file.
void loadHuntPicture(app::Context& ctx);

ui::Panel& huntPanel(app::Context& ctx);
ui::Shape& marker(app::Context& ctx, std::string_view name);
void hideAllFrames(app::Context& ctx);
// The hunt won, now or in a saved game: its reward on the shelf in place of the room's eggs.
void putEggsOnTheShelf(app::Context& ctx);

void Image23MouseUp(app::Context& ctx, ui::Element& sender);
void Image22MouseUp(app::Context& ctx);
void Shape12MouseUp(app::Context& ctx, ui::Element& marker);
void Shape30MouseUp(app::Context& ctx);

}  // namespace games::eggs
