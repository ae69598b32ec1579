#pragma once
#include "app/context.h"

namespace shell::intro {

// The splash window's intro: starfield, frame, logo and title scrolls, the
// picture preload and the intro end (also by Esc).
void build(app::Context& ctx);

}  // namespace shell::intro
