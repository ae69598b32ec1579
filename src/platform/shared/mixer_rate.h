#pragma once
#include <cstdint>
#include <optional>

namespace platform {

// The samples the open mixer plays: its rate, SDL's sample format and the
// number of channels.
struct MixerFormat {
    int rate = 0;
    std::uint16_t format = 0;
    int channels = 0;

    std::int64_t bytesPerSecond() const;
};

// The open mixer's format; nothing while it is closed.
std::optional<MixerFormat> mixerFormat();

// Bytes of mixed sound the open device plays in a second; 0 while it is closed.
std::int64_t mixerBytesPerSecond();

}  // namespace platform
