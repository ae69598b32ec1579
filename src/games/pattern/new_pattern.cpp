// New boards: the pattern generator and the first board of a fresh game.
#include <span>

#include "games/pattern/handlers.h"
#include "games/pattern/pattern.h"

namespace games::pattern {

namespace {

// The board's fruits by slot: 1 the first, 0 the second, 2 the third.
struct Fruits {
    int first = 0;
    int second = 0;
    int third = 0;

    // A slot that names no fruit gives 0, which paints nothing.
    int bySlot(int slot) const {
        switch (slot) {
            case 1: return first;
            case 0: return second;
            case 2: return third;
        }
        return 0;
    }
};

Fruits drawThreeDifferentFruits(runtime::Random& random) {
    Fruits f;
    do {
        f.first = 1 + random.draw(5);
        f.second = 1 + random.draw(5);
        f.third = 1 + random.draw(5);
    } while (f.first == f.second || f.first == f.third || f.second == f.third);
    return f;
}

// Stages 4 and 5 offer all three fruits in random order, the others the first two.
void dealChoices(app::Context& ctx) {
    runtime::Random& random = ctx.random();
    ui::Picture& x9 = tile(ctx, 9);
    ui::Picture& x10 = tile(ctx, 10);
    ui::Picture& x11 = tile(ctx, 11);
    x9.show();
    x10.show();
    const bool threeChoices = ctx.form1.Tag >= 4;
    x11.setVisible(threeChoices);
    const int kinds = threeChoices ? 3 : 2;
    x9.tag = random.draw(kinds);
    do {
        x10.tag = random.draw(kinds);
    } while (x10.tag == x9.tag);
    if (threeChoices) x11.tag = 3 - x9.tag - x10.tag;
}

void paintTiles(app::Context& ctx, const Fruits& fruits, std::span<const int> tiles, std::string_view prefix) {
    for (int n : tiles) DrawFruit(ctx, fruits.bySlot(tile(ctx, n).tag), n, prefix);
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
    ctx.form1.Tag = 1;
    runtime::Random& random = ctx.random();
    ui::Picture& x9 = tile(ctx, 9);
    ui::Picture& x10 = tile(ctx, 10);
    Fruits fruits;
    fruits.first = 1 + random.draw(3);
    do {
        fruits.second = 1 + random.draw(3);
        setRowSlots(ctx, 1);
        x9.tag = random.draw(2);
        x10.tag = 1 - x9.tag;
    } while (fruits.second == fruits.first);
    paintTiles(ctx, fruits, row, "x");
    paintTiles(ctx, fruits, choices, "X");
}

}  // namespace games::pattern
