#pragma once
#include <string>

#include "app/context.h"

namespace shell::selection {

// Reads the named progress file into the progress list (Memo1), replacing
// its content. A file that can't be read gets the error box and leaves the
// list empty, so the player starts as one who has won nothing.
void readProgress(app::Context& ctx, const std::string& file);

// The quit writer: rebuilds the progress list from the rewards standing in
// the room (five lines "1" or "0", then eight "0") and saves it under the
// chosen player's name (Panel4's Hint). Throws runtime::Error when the file
// can't be saved.
void writeProgress(app::Context& ctx);

// The end scene's writer: a player who has finished the whole game starts
// afresh next time, so the chosen player's file gets thirteen lines "0".
// Throws runtime::Error when the file can't be saved.
void clearProgress(app::Context& ctx);

}  // namespace shell::selection
