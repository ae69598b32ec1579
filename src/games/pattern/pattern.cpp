// The pattern game: its board and the handlers wired to it.
#include "games/pattern/pattern.h"

#include "games/pattern/handlers.h"
#include "ui/panel.h"

namespace games::pattern {

void build(app::Context& ctx) {
    buildBoard(ctx);
    ui::Window& window = ctx.form1.window;

    for (int n : {9, 10, 11})
        tile(ctx, n).onClick = [&ctx](ui::Element& sender) { x9Click(ctx, sender); };
    ctx.form1.Timer2.onTimer = [&ctx] { Timer2Timer(ctx); };
    window.require("Shape6").onMouseUp = [&ctx](ui::Element&, const ui::MouseEvent&) { Shape6MouseUp(ctx); };
    ctx.form1.panel("Panel2").onResize = [&ctx](ui::Element&) { Panel2Resize(ctx); };

    // The room's fruits and reward picture, where the room has them.
    for (const char* fruit : {"Image4", "Image5", "Image6", "Image7"})
        if (ui::Element* e = window.find(fruit)) e->onClick = [&ctx](ui::Element&) { Image6Click(ctx); };
    if (ui::Element* reward = window.find("Image8")) reward->onClick = [&ctx](ui::Element&) { Image8Click(ctx); };

    ctx.form1.showSteps.push_back([&ctx] { firstBoardSetUp(ctx); });
}

}  // namespace games::pattern
