// The red pieces: picked up, dragged and dropped onto the yellow targets.
#include <string>

#include "assets/file_names.h"
#include "games/shapes/handlers.h"
#include "games/shapes/rules.h"
#include "sound/feedback.h"
#include "ui/drag.h"

namespace games::shapes {

namespace {

// The first free target of the piece's kind that it overlaps, in the order L2 … l10.
ui::Shape* fittingTarget(app::Context& ctx, const ui::Element& piece) {
    for (int n = firstTarget; n <= lastTarget; ++n) {
        ui::Shape* t = target(ctx, "L", n);
        if (t && fits(piece.bounds(), kind(piece), {t->bounds(), kind(*t), taken(*t)})) return t;
    }
    return nullptr;
}

bool allPiecesPlaced(app::Context& ctx) {
    for (int n = 1; n <= 4; ++n)
        if (piece(ctx, n).visible()) return false;
    return true;
}

}  // namespace

ui::Shape* target(app::Context& ctx, std::string_view prefix, int number) {
    return dynamic_cast<ui::Shape*>(ctx.form1.window.find(std::string(prefix) + std::to_string(number)));
}

ui::Element& piece(app::Context& ctx, int number) { return ctx.form1.window.require("Z" + std::to_string(number)); }

void resetCounts(app::Context& ctx) {
    for (const PieceCount& fresh : freshCounts) {
        ui::Element& p = ctx.form1.window.require(fresh.piece);
        remaining(ctx, p) = fresh.count;
        p.show();
    }
}

void fillHomeTable(app::Context& ctx) { memory(ctx).homes = homeTable; }

// Any button picks the piece up.
void Z2MouseDown(app::Context& ctx, const ui::MouseEvent& m) { memory(ctx).grab = {m.x, m.y}; }

void Z2MouseMove(app::Context& ctx, ui::Element& piece, const ui::MouseEvent& m) { ui::dragBy(piece, m, memory(ctx).grab); }

// Any button drops the piece, also one that never moved.
void Z2MouseUp(app::Context& ctx, ui::Element& piece) {
    ctx.seedRandom();
    if (ui::Shape* found = fittingTarget(ctx, piece)) {
        found->setBrush(ui::colors::red);
        if (--remaining(ctx, piece) <= 0) piece.hide();
        sound::praiseDraw(ctx.sounds, ctx.random(), sound::Rule::Silence, sound::Mode::Sync);
    } else {
        sound::oopsDraw(ctx.sounds, ctx.random(), sound::Rule::Silence, sound::Mode::Async);
    }
    const ui::Point home = memory(ctx).homes.at(std::size_t(std::stoi(kind(piece)) - 1));
    piece.moveTo(home.x, home.y);
    if (!allPiecesPlaced(ctx)) return;
    driveOffTimer(ctx).setEnabled(true);
    ctx.sounds.playSync(assets::sounds::lokinRegal);
}

}  // namespace games::shapes
