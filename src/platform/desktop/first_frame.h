#pragma once

namespace platform {

// For timing the start from outside: when PUMMELNEST_FIRST_FRAME_FD names an
// open file descriptor, one line is written to it right after the first
// frame reached the screen, and it is closed. Later calls do nothing.
void tellFirstFrame();

}  // namespace platform
