#pragma once
#include "app/context.h"

namespace shell::room {

// The room, its door, the confirmation dialog and the room timer's welcome.
void build(app::Context& ctx);

}  // namespace shell::room
