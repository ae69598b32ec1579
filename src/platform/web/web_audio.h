#pragma once
#include "sound/audio_out.h"

namespace platform {

// The game's sounds in the page's one audio context (web/sound.js): each is
// handed over whole and played from the browser's own audio thread, so
// that nothing on the page's main thread has to keep the speakers fed
// while the game draws.
class WebAudio : public sound::AudioOut {
public:
    std::int64_t play(const sound::Playback& p) override;
};

}  // namespace platform
