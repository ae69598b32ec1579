// A letter is grabbed and dragged.
#include <string>

#include "games/words/handlers.h"
#include "games/words/rules.h"
#include "games/words/state.h"
#include "ui/drag.h"

namespace games::words {

// Any button grabs.
void Label9MouseDown(app::Context& ctx, const ui::MouseEvent& m) {
    values(ctx).grabX = m.x;
    values(ctx).grabY = m.y;
}

// Before any letter was ever grabbed there is no grab Y, and a move that
// reaches a letter then leaves it where it is.
void Label9MouseMove(app::Context& ctx, ui::Element& sender, const ui::MouseEvent& m) {
    if (!m.leftHeld) return;
    const Values& v = values(ctx);
    if (!v.grabY) return;
    ui::dragBy(sender, m, {v.grabX, *v.grabY});
}

}  // namespace games::words
