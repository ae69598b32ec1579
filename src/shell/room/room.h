#pragma once
#include <span>
#include <string_view>

#include "app/context.h"
#include "app/element_table.h"

namespace shell::room {

// The room's own pictures in Panel1 (the room, the figure, the door, the
// shelf) with their stacking places; each game declares its own in its module.
std::span<const app::StackedRow> ownRoomObjects();

// The room, its door, the confirmation dialog and the room timer's welcome.
void build(app::Context& ctx);

}  // namespace shell::room
