// The arrow keys steer the beetle. The window previews every key, so this
// runs for keys pressed on any screen, and for each repeat of a held key.
#include "games/maze/handlers.h"
#include "games/maze/rules.h"
#include "games/maze/state.h"

namespace games::maze {

void FormKeyDown(app::Context& ctx, const ui::KeyEvent& key) { values(ctx).beetleStep = stepForKey(key.key); }

}  // namespace games::maze
