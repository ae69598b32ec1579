#include "platform/web/web_audio.h"

#include "platform/web/browser.h"
#include "sound/wav.h"

namespace platform {

// The samples go to the page as they are, without the browser's decoder
// (whose answer comes a while later): the sound starts at once.
std::int64_t WebAudio::play(const sound::Playback& p) {
    if (const auto info = sound::parseWav(p.wav)) {
        const browser::SampleFormat format{info->channels, info->sampleRate, info->frameBytes / info->channels, info->floatSamples};
        browser::playSamples(p.wav.subspan(info->dataOffset, info->dataSize), format, p.mode == sound::Mode::Loop);
    }
    return p.durationMs;
}

}  // namespace platform
