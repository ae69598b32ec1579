/*
 * Asks SDL_mixer for the format it really opened with and works out its byte rate.
 */
#include "platform/shared/mixer_rate.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

// 22050 samples a second in 2 channels of 16 bits make 22050 × 2 × 2 = 88200.
std::int64_t MixerFormat::bytesPerSecond() const { return std::int64_t(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8); }

std::optional<MixerFormat> mixerFormat() {
    MixerFormat f;
    Uint16 format = 0;
    // Mix_QuerySpec returns 0 while the mixer is closed.
    if (!Mix_QuerySpec(&f.rate, &format, &f.channels) || f.rate <= 0 || f.channels <= 0) return std::nullopt;
    f.format = format;
    return f;
}

std::int64_t mixerBytesPerSecond() {
    const auto f = mixerFormat();
    return f ? f->bytesPerSecond() : 0;
}

}  // namespace platform
