#include "platform/shared/mixer_rate.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

std::int64_t mixerBytesPerSecond() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || rate <= 0 || channels <= 0) return 0;
    return std::int64_t(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

}  // namespace platform
