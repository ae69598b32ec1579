#include "platform/shared/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "platform/shared/mixer_rate.h"
#include "platform/shared/sound_times.h"
#include "platform/shared/wav_convert.h"
#include "sound/wav.h"

namespace platform {

namespace {

// 256 frames are 11.6 ms: a click is heard that soon, and the mixer's
// thread still has ample time to fill each chunk. Where nothing can be heard
// the thread wakes a quarter as often.
bool openMixer() {
    const char* driver = SDL_GetCurrentAudioDriver();
    const int frames = driver && SDL_strcmp(driver, "dummy") == 0 ? 1024 : 256;
    return Mix_OpenAudio(22050, AUDIO_S16SYS, 2, frames) == 0;
}

// How long a decoded chunk plays at the device's rate, rounded up to the millisecond.
std::int64_t decodedLength(const Mix_Chunk& chunk) {
    const std::int64_t bytesPerSecond = mixerBytesPerSecond();
    if (bytesPerSecond <= 0) return 0;
    return (std::int64_t(chunk.alen) * 1000 + bytesPerSecond - 1) / bytesPerSecond;
}

// On the audio thread: only wakes the loop.
void onChannelFinished(int) {
    SDL_Event e{};
    e.type = SdlAudio::finishedEvent();
    SDL_PushEvent(&e);
}

}  // namespace

std::uint32_t SdlAudio::finishedEvent() {
    static const std::uint32_t type = SDL_RegisterEvents(1);
    return type;
}

SdlAudio::SdlAudio(bool awaitStart) : awaitStart_(awaitStart) {
    finishedEvent();
    SDL_AddEventWatch(noteLost, this);
}

SdlAudio::~SdlAudio() {
    SDL_DelEventWatch(noteLost, this);
    closeDevice();
}

// One attempt with the driver SDL picks (or SDL_AUDIODRIVER names): a few
// milliseconds where there is nothing to find.
bool SdlAudio::openDevice() {
    if (open_ && lost_) closeDevice();
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (openMixer()) {
            open_ = true;
            Mix_AllocateChannels(1);
            Mix_ChannelFinished(onChannelFinished);
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!silenceTold_) std::fputs("pummelnest: Kein Tonausgang gefunden, das Spiel läuft ohne Ton.\n", stderr);
    silenceTold_ = true;
    return false;
}

void SdlAudio::closeDevice() {
    if (open_) {
        Mix_HaltChannel(0);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }
    if (current_) Mix_FreeChunk(current_);
    current_ = nullptr;
    samples_ = {};
    silentSince_.reset();
    lost_ = false;
}

// The mixer's own loader converts a whole file at once, in buffers many
// times its size; this takes the file a slice at a time, and refuses one
// that would play longer than any sound may (a second more for the
// resampler's rounding) before converting anything.
Mix_Chunk* SdlAudio::load(std::span<const std::uint8_t> wav) {
    const auto format = mixerFormat();
    if (!format) return nullptr;
    const auto limit = std::size_t(format->bytesPerSecond() * (sound::longestSoundMs / 1000 + 1));
    auto samples = convertWav(wav, *format, limit);
    if (!samples) return nullptr;
    samples_ = std::move(*samples);
    return Mix_QuickLoad_RAW(samples_.data(), Uint32(samples_.size()));
}

std::optional<std::uint64_t> SdlAudio::rest(std::uint64_t nowMs) {
    if (!open_) return std::nullopt;
    if (lost_) {
        // nothing is heard there any more, yet SDL goes on feeding the mixer
        // to it: a loop would keep the channel busy, and the device, for good
        closeDevice();
        return std::nullopt;
    }
    if (Mix_Playing(0)) {
        // the end of the sound pushes an event, which brings the loop back here
        silentSince_.reset();
        return std::nullopt;
    }
    if (!silentSince_) silentSince_ = nowMs;
    const std::uint64_t silent = nowMs - *silentSince_;
    if (silent < restMs) return restMs - silent;
    closeDevice();
    return std::nullopt;
}

std::int64_t SdlAudio::play(const sound::Playback& p) {
    // without a device the sound is still timed as the file says
    if (!openDevice()) return p.durationMs;
    silentSince_.reset();
    sound_times::halting();
    Mix_HaltChannel(0);
    // the chunk plays from samples_, which the next load replaces
    if (current_) Mix_FreeChunk(current_);
    current_ = load(p.wav);
    // a file whose header looked right but that SDL can't decode
    if (!current_) current_ = load(sound::alertWav());
    if (!current_) return 0;
    sound_times::starting(p.name, *current_, p.mode == sound::Mode::Sync);
    mixed_ = 0;
    Mix_RegisterEffect(0, noteMixed, nullptr, this);
    Mix_PlayChannel(0, current_, p.mode == sound::Mode::Loop ? -1 : 0);
    // The mixer begins the sound with its next chunk: a sound waited for is
    // waited for from then on, or the next sound would cut off its end. A
    // device that has stopped is not waited for long.
    if (awaitStart_ && p.mode == sound::Mode::Sync)
        for (int ms = 0; ms < 100 && mixed_ == 0; ++ms) SDL_Delay(1);
    return decodedLength(*current_);
}

void SdlAudio::noteMixed(int, void*, int length, void* self) { static_cast<SdlAudio*>(self)->mixed_ += length; }

std::optional<DeviceProgress> SdlAudio::progress() const {
    if (!open_ || !current_) return std::nullopt;
    const std::int64_t bytesPerSecond = mixerBytesPerSecond();
    if (bytesPerSecond <= 0) return std::nullopt;
    const std::int64_t mixed = mixed_;
    return DeviceProgress{mixed * 1000 / bytesPerSecond, mixed >= std::int64_t(current_->alen) || !Mix_Playing(0)};
}

// On the audio thread, where SDL reports the open device gone: a removal
// with a device number is about a device that is open, and the mixer's is
// the only one.
int SdlAudio::noteLost(void* self, SDL_Event* event) {
    if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.which != 0 && !event->adevice.iscapture)
        static_cast<SdlAudio*>(self)->lost_ = true;
    return 0;
}

}  // namespace platform
