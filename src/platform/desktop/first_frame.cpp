/*
 * Writes one line to the descriptor named in the environment and closes it, on the first call
 * only.
 */
#include "platform/desktop/first_frame.h"

#include <unistd.h>

#include <cstdlib>

namespace platform {

void tellFirstFrame() {
    static bool told = false;
    if (told) return;
    told = true;
    const char* text = std::getenv("PUMMELNEST_FIRST_FRAME_FD");
    if (!text || !*text) return;
    char* end = nullptr;
    const long fd = std::strtol(text, &end, 10);
    // Descriptors 0 to 2 are refused, so the standard streams stay open; "7x" fails on its
    // leftover x.
    if (*end != '\0' || fd < 3 || fd > 1023) return;
    [[maybe_unused]] const auto written = ::write(int(fd), "frame\n", 6);
    ::close(int(fd));
}

}  // namespace platform
