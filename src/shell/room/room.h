#pragma once
#include <span>
#include <string_view>

#include "app/context.h"
#include "ui/geometry.h"
#include "ui/picture_flags.h"

namespace shell::room {

// A picture in the room.
struct RoomObject {
    std::string_view name;
    ui::Rect bounds;  // in Panel1
    ui::PictureFlags flags;
    bool shown;
    bool clickable;
    int stacking;  // a higher place is created later and lies above
};

// The room's own pictures (the room, the figure, the door, the shelf); each
// game declares its own in its module.
std::span<const RoomObject> ownRoomObjects();

// The room, its door, the confirmation dialog and the room timer's welcome.
void build(app::Context& ctx);

}  // namespace shell::room
