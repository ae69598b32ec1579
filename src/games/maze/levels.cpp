// The level buttons. A change takes effect from the next tick and resets
// nothing: a bird of an inactive level stands still where it is.
#include <string>

#include "games/maze/handlers.h"
#include "games/maze/rules.h"
#include "games/maze/state.h"
#include "ui/label.h"

namespace games::maze {

void chooseLevel(app::Context& ctx, unsigned level) {
    values(ctx).level = level;
    const Level& rules = levelRules(level);
    ui::Window& window = ctx.form1.window;
    window.require("feind").setVisible(rules.feindShown);
    window.require("feind2").setVisible(rules.feind2Shown);
    ui::Element& b19 = window.require("B19");
    b19.setSize(b19.width(), rules.wallB19Height);
    for (unsigned n = lowestLevel; n <= highestLevel; ++n) {
        auto& button = ctx.form1.get<ui::Label>("Label" + std::to_string(n));
        ui::FontSpec font = button.font();
        font.underline = n == level;
        button.setFont(font);
    }
}

void Label1Click(app::Context& ctx) { chooseLevel(ctx, 1); }
void Label2Click(app::Context& ctx) { chooseLevel(ctx, 2); }
void Label3Click(app::Context& ctx) { chooseLevel(ctx, 3); }

}  // namespace games::maze
