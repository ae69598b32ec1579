#pragma once
#include "app/context.h"

namespace shell::room {

// What the confirmation dialog asks about; kept in Panel1's Tag.
namespace leaveCodes {
constexpr int none = 0;
constexpr int patternGame = 1;
constexpr int quit = 2;
constexpr int shapePuzzle = 3;
constexpr int eggHunt = 4;
constexpr int maze = 5;
constexpr int wordPuzzle = 6;
}  // namespace leaveCodes

// The yes and no pictures in Panel3, their hover sounds and their answers.
void buildDialog(app::Context& ctx);

}  // namespace shell::room
