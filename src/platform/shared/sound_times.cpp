/*
 * Logs the progress of the sound on mixer channel 0 to standard error when an environment variable
 * is set. On the game's thread, halting reports how much of the old sound was left, then starting
 * resets the shared record and hooks counted and postMix into the mixer. From there those two
 * advance the record on the mixer's thread, each printing once per sound.
 */
#include "platform/shared/sound_times.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/shared/mixer_rate.h"

namespace platform::sound_times {

namespace {

// The name and length are written by the game's thread only while neither of
// the mixer's hooks is registered; the rest is shared with the mixer's thread.
struct Current {
    std::string name;
    int bytes = 0;
    std::atomic<int> mixed = 0;
    std::atomic<bool> mixing = false;
    std::atomic<bool> heard = false;
};
Current current;

unsigned long long now() { return static_cast<unsigned long long>(SDL_GetTicks64()); }

// At 176400 bytes a second, 88200 bytes give 500 ms. A rate of zero or less gives 0 instead of a
// division by zero.
double bytesToMs(int bytes) {
    const std::int64_t bytesPerSecond = mixerBytesPerSecond();
    return bytesPerSecond > 0 ? bytes * 1000.0 / double(bytesPerSecond) : 0;
}

void counted(int, void*, int len, void*) {
    // exchange returns the old flag, so only the first block of a sound prints.
    if (!current.mixing.exchange(true)) std::fprintf(stderr, "sound-times mixed %llu %s\n", now(), current.name.c_str());
    current.mixed += len;
}

void postMix(void*, Uint8* stream, int len) {
    // Until counted has seen a block of this sound, whatever is in the mix is not credited to it.
    if (!current.mixing || current.heard) return;
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < len / 2; ++i)
        if (samples[i] != 0) {
            current.heard = true;
            std::fprintf(stderr, "sound-times heard %llu %s\n", now(), current.name.c_str());
            return;
        }
}

}  // namespace

bool enabled() {
    static const bool on = std::getenv("PUMMELNEST_SOUND_TIMES") != nullptr;
    return on;
}

void click(std::uint32_t ticks) {
    if (enabled()) std::fprintf(stderr, "sound-times click %u\n", ticks);
}

void starting(const std::string& name, const Mix_Chunk& chunk, bool waited) {
    if (!enabled()) return;
    // halting the channel took its effect away; this takes the other hook
    Mix_SetPostMix(nullptr, nullptr);
    current.name = name;
    current.bytes = int(chunk.alen);
    current.mixed = 0;
    current.mixing = false;
    current.heard = false;
    // Both hooks go in after the reset, since either may run as soon as it is registered.
    Mix_RegisterEffect(0, counted, nullptr, nullptr);
    Mix_SetPostMix(postMix, nullptr);
    std::fprintf(stderr, "sound-times play %llu %s %.1f%s\n", now(), name.c_str(), bytesToMs(int(chunk.alen)), waited ? " waited" : "");
}

void halting() {
    if (!enabled() || current.name.empty() || !Mix_Playing(0)) return;
    std::fprintf(stderr, "sound-times cut %llu %s %.1f\n", now(), current.name.c_str(), bytesToMs(current.bytes - current.mixed));
}

}  // namespace platform::sound_times
