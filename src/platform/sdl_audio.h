#pragma once
#include <cstdint>

#include "sound/audio_out.h"

struct Mix_Chunk;

namespace platform {

// One channel of SDL_mixer. With no sound card it falls back to SDL's
// dummy driver, so that everything else still runs on time.
//
// The device is opened by the first sound and closed again once the channel
// has fallen silent (closeIfSilent), so that a quiet game keeps no audio
// thread awake. The end of every sound pushes an event of type
// `finishedEvent()`, which wakes the loop to close the device.
class SdlAudio : public sound::AudioOut {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::int64_t play(const sound::Playback& p) override;
    void closeIfSilent();
    bool open() const { return open_; }
    static std::uint32_t finishedEvent();

private:
    bool openDevice();
    void closeDevice();

    bool open_ = false;
    bool unusable_ = false;  // not even the dummy driver opens
    Mix_Chunk* current_ = nullptr;
};

}  // namespace platform
