#pragma once
#include "app/context.h"

namespace shell::room {

// What the confirmation dialog asks about, kept in Panel1's Tag. The games
// name their own codes in their modules; these two are the shell's.
namespace leaveCodes {
constexpr int none = 0;
constexpr int quit = 2;
}  // namespace leaveCodes

// The yes and no pictures in Panel3, their hover sounds and their answers.
void buildDialog(app::Context& ctx);

}  // namespace shell::room
