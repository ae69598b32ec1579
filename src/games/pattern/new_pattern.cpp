// New boards: the pattern generator and the first board of a fresh game.
#include <span>

#include "games/pattern/handlers.h"
#include "games/pattern/rules.h"
#include "games/pattern/state.h"

namespace games::pattern {

namespace {

// Stages 4 and 5 offer all three fruits in random order, the others the first two.
void dealChoices(app::Context& ctx) {
    runtime::Random& random = ctx.random();
    ui::Picture& x9 = tile(ctx, 9);
    ui::Picture& x10 = tile(ctx, 10);
    ui::Picture& x11 = tile(ctx, 11);
    x9.show();
    x10.show();
    const bool threeChoices = stage(ctx) >= 4;
    x11.setVisible(threeChoices);
    const int kinds = threeChoices ? 3 : 2;
    int& first = fruitSlot(ctx, 9);
    int& second = fruitSlot(ctx, 10);
    first = random.draw(kinds);
    do {
        second = random.draw(kinds);
    } while (second == first);
    if (threeChoices) fruitSlot(ctx, 11) = 3 - first - second;
}

void paintTiles(app::Context& ctx, const Fruits& fruits, std::span<const int> tiles, std::string_view prefix) {
    for (int n : tiles) DrawFruit(ctx, fruits.bySlot(fruitSlot(ctx, n)), n, prefix);
}

constexpr int row[] = {1, 2, 3, 4, 5, 6, 7};
constexpr int choices[] = {9, 10, 11};

}  // namespace

void NewPattern(app::Context& ctx) {
    ctx.seedRandom();
    const Fruits fruits = drawThreeDifferentFruits(ctx.random());
    dealChoices(ctx);
    ui::Picture& gap = tile(ctx, 8);
    copyArea(gap, ctx.form1.get<ui::Picture>("leer"), wholeTile);
    paintTiles(ctx, fruits, row, "X");
    // x11 is painted by its old slot even while hidden.
    paintTiles(ctx, fruits, choices, "X");
    copyArea(gap, ctx.form1.get<ui::Picture>("frage"), innerSquare);
}

// Only apple, cherries and pear: grape and banana come with later boards.
// The gap, the gauge and the round counter stay as they are.
void firstBoardSetUp(app::Context& ctx) {
    ctx.seedRandom();
    stage(ctx) = 1;
    runtime::Random& random = ctx.random();
    Fruits fruits;
    fruits.first = 1 + random.draw(3);
    do {
        fruits.second = 1 + random.draw(3);
        setRowSlots(ctx, 1);
        fruitSlot(ctx, 9) = random.draw(2);
        fruitSlot(ctx, 10) = 1 - fruitSlot(ctx, 9);
    } while (fruits.second == fruits.first);
    paintTiles(ctx, fruits, row, "x");
    paintTiles(ctx, fruits, choices, "X");
}

}  // namespace games::pattern
