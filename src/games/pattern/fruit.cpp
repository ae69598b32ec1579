// Painting fruits into tiles.
#include <array>
#include <string>

#include "games/pattern/handlers.h"

namespace games::pattern {

namespace {

// Fruit numbers 1 … 5.
constexpr std::array<const char*, 5> fruitSources{"Apfel", "Kirsche", "Birne", "Traube", "Banane"};

}  // namespace

ui::Picture* tile(app::Context& ctx, std::string_view prefix, int number) {
    // The cast gives null both when the name isn't found and when the element isn't a picture, so
    // callers must check.
    return dynamic_cast<ui::Picture*>(ctx.form1.window.find(std::string(prefix) + std::to_string(number)));
}

ui::Picture& tile(app::Context& ctx, int number) { return ctx.form1.get<ui::Picture>("x" + std::to_string(number)); }

void copyArea(ui::Picture& to, const ui::Picture& from, const ui::Edges& area) {
    ui::Bitmap& target = to.canvas();
    // One rectangle serves both sides, so pixels keep their position; with no source picture
    // nothing is copied.
    if (const ui::Bitmap* source = from.picture()) ui::copyRect(target, area, *source, area);
    to.changed();
}

void DrawFruit(app::Context& ctx, int fruit, int tileNumber, std::string_view prefix) {
    // A slot without a fruit arrives as 0 and stops here; fruit 4 passes and reads index 3,
    // "Traube".
    if (fruit < 1 || fruit > int(fruitSources.size())) return;
    const auto& source = ctx.form1.get<ui::Picture>(fruitSources[std::size_t(fruit - 1)]);
    if (ui::Picture* target = tile(ctx, prefix, tileNumber)) copyArea(*target, source, innerSquare);
}

}  // namespace games::pattern
