#pragma once
#include <atomic>

#include "sound/audio_out.h"

struct Mix_Chunk;

namespace platform {

// One channel of SDL_mixer. With no sound card it falls back to SDL's
// dummy driver, so that everything else still runs on time.
class SdlAudio : public sound::AudioOut {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::int64_t play(const sound::Playback& p) override;
    bool open() const { return open_; }

private:
    static void noteBegun(int channel, void* stream, int length, void* self);

    bool open_ = false;
    std::atomic<bool> begun_ = false;  // the mixer's thread has begun the current sound
    Mix_Chunk* current_ = nullptr;
};

}  // namespace platform
