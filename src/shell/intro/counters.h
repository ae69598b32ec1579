#pragma once
#include "app/context.h"

// The intro's two counters, kept beside the splash window's elements.
namespace shell::intro {

struct Counters {
    // Frames of the logo scrolled up so far.
    int logoFrames = 0;
    // How far the title has scrolled to the left.
    int titleOffset = 0;
};

inline Counters& counters(app::Context& ctx) { return ctx.values<Counters>(); }

}  // namespace shell::intro
