#include "platform/web/web_audio.h"

#include "platform/web/browser.h"

namespace platform {

std::int64_t WebAudio::play(const sound::Playback& p) {
    browser::playSound(p.wav, p.mode == sound::Mode::Loop);
    return p.durationMs;
}

}  // namespace platform
