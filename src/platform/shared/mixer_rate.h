#pragma once
#include <cstdint>

namespace platform {

// Bytes of mixed sound the open device plays in a second; 0 while it is closed.
std::int64_t mixerBytesPerSecond();

}  // namespace platform
