/*
 * Times the sound on mixer channel 0 and writes each event to standard error if the environment
 * asks for it. started fills one global record and registers two mixer callbacks: counted adds up
 * the bytes mixed, and postMix looks for the first sample that isn't zero. halting subtracts the
 * mixed bytes from the sound's length to tell how much was cut off.
 */
#include "platform/sound_times.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

namespace platform::sound_times {

namespace {

// Written by the game's thread while the mixer's thread is locked out, read
// by the mixer's thread.
struct Current {
    std::string name;
    int bytes = 0;
    int mixed = 0;
    bool mixing = false;
    bool heard = false;
};
Current current;

// Worked out from the format the mixer was opened with: 22050 Hz, one channel and 16 bits make
// 44100 bytes a second, so 11025 bytes are 250 ms. Without an open mixer the result is 0.
double bytesToMs(int bytes) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || rate <= 0 || channels <= 0) return 0;
    return bytes * 1000.0 / (double(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8));
}

void counted(int, void*, int len, void*) {
    if (!current.mixing) std::fprintf(stderr, "sound-times mixed %llu %s\n", static_cast<unsigned long long>(SDL_GetTicks64()), current.name.c_str());
    current.mixing = true;
    current.mixed += len;
}

void postMix(void*, Uint8* stream, int len) {
    // Once heard is set, later blocks are no longer scanned.
    if (!current.mixing || current.heard) return;
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < len / 2; ++i)
        if (samples[i] != 0) {
            current.heard = true;
            std::fprintf(stderr, "sound-times heard %llu %s\n", static_cast<unsigned long long>(SDL_GetTicks64()), current.name.c_str());
            return;
        }
}

}  // namespace

bool enabled() {
    // The environment is read at the first call only; a later change has no effect.
    static const bool on = std::getenv("PUMMELNEST_SOUND_TIMES") != nullptr;
    return on;
}

void click(std::uint32_t ticks) {
    if (enabled()) std::fprintf(stderr, "sound-times click %u\n", ticks);
}

void started(const std::string& name, const Mix_Chunk& chunk, bool waited) {
    if (!enabled()) return;
    SDL_LockAudio();
    // Clearing both flags lets the new sound print its own mixed and heard lines.
    current = {name, int(chunk.alen), 0, false, false};
    Mix_RegisterEffect(0, counted, nullptr, nullptr);
    Mix_SetPostMix(postMix, nullptr);
    SDL_UnlockAudio();
    std::fprintf(stderr, "sound-times play %llu %s %.1f%s\n", static_cast<unsigned long long>(SDL_GetTicks64()), name.c_str(),
                 bytesToMs(int(chunk.alen)), waited ? " waited" : "");
}

void halting() {
    if (!enabled()) return;
    SDL_LockAudio();
    const bool playing = Mix_Playing(0) != 0;
    const int left = current.bytes - current.mixed;
    SDL_UnlockAudio();
    // A sound that ended by itself is no longer playing and gets no cut line.
    if (playing && !current.name.empty())
        std::fprintf(stderr, "sound-times cut %llu %s %.1f\n", static_cast<unsigned long long>(SDL_GetTicks64()), current.name.c_str(),
                     bytesToMs(left));
}

}  // namespace platform::sound_times
