// A letter is grabbed and dragged.
#include <string>

#include "games/words/handlers.h"
#include "games/words/rules.h"
#include "games/words/state.h"
#include "ui/drag.h"

namespace games::words {

// Any button grabs.
void Label9MouseDown(app::Context& ctx, const ui::MouseEvent& m) {
    grabX(ctx) = m.x;
    grabY(ctx) = std::to_string(m.y);
}

// Before any letter was ever grabbed the grab Y is no number, and a move
// that reaches a letter then leaves it where it is.
void Label9MouseMove(app::Context& ctx, ui::Element& sender, const ui::MouseEvent& m) {
    if (!m.leftHeld) return;
    const std::optional<int> y = decimal(grabY(ctx));
    if (!y) return;
    ui::dragBy(sender, m, {grabX(ctx), *y});
}

}  // namespace games::words
