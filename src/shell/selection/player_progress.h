#pragma once
#include <string>

#include "app/context.h"

namespace shell::selection {

// Reads the named progress file into the progress list (Memo1), replacing
// its content. A file that can't be read gets the error box and leaves the
// list empty, so the player starts as one who has won nothing; such a file,
// where one stands under that name, is never written over in this run.
void readProgress(app::Context& ctx, const std::string& file);

// The quit writer: rebuilds the progress list from the rewards standing in
// the room (five lines "1" or "0", then eight "0") and saves it under the
// chosen player's name (Panel4's Hint). Throws runtime::Error when the file
// can't be saved, or may not be: one that stood there unread.
void writeProgress(app::Context& ctx);

// Saves by the quit writer's rules when a reward has come onto the shelf
// since the player's file was read or last saved, so that what stands on the
// shelf is on the disk even if the program never gets to say goodbye. A
// save that fails is not told here: the quit writer tells it.
void saveNewRewards(app::Context& ctx);

// The end scene's writer: a player who has finished the whole game starts
// afresh next time, so the chosen player's file gets thirteen lines "0".
// Nothing is saved after it. Throws runtime::Error when the file can't be
// saved.
void clearProgress(app::Context& ctx);

// Whether the chosen player's progress is still to be kept: a figure was
// chosen and the end scene has not cleared its file.
bool progressKept(app::Context& ctx);

}  // namespace shell::selection
