#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/shared/sound_wait.h"
#include "sound/audio_out.h"

struct Mix_Chunk;
union SDL_Event;

namespace platform {

// One channel of SDL_mixer.
//
// The device is opened by the first sound and stays open while sounds come
// one after the other; once the channel has been silent for `restMs` it is
// closed (rest), so that a quiet game keeps no audio thread awake. The end
// of every sound pushes an event of type `finishedEvent()`, which wakes the
// loop to start counting the silence.
//
// Where no device opens (no sound card, the sound server not yet started or
// gone) the sound is not heard but still lasts as long as its file says, and
// the next sound tries the device again: once per sound, so that sound comes
// back as soon as the server does. The first failure is told in one line on
// standard error. A device lost while open (the server went away) is closed
// at once and opened afresh by the next sound.
class SdlAudio : public sound::AudioOut {
public:
    // Long enough for a child's next click after a sound to find the device
    // open; short against the minutes a game waits for its player.
    static constexpr std::uint64_t restMs = 3000;

    // `awaitStart`: a waited-for sound's play() returns only once the mixer
    // has begun it (see play). Off where the clock is virtual and nothing is
    // heard, as in the fuzzer.
    explicit SdlAudio(bool awaitStart = true);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::int64_t play(const sound::Playback& p) override;
    // Closes the device once it has been silent for restMs at `nowMs`
    // (SDL's clock); tells how many milliseconds remain until then, or
    // nothing when there is nothing to wait for. A device that was lost is
    // closed at once.
    std::optional<std::uint64_t> rest(std::uint64_t nowMs);
    bool open() const { return open_; }
    // How much of the sound started last the mixer has handed to the
    // device; nothing while the device is closed.
    std::optional<DeviceProgress> progress() const;
    static std::uint32_t finishedEvent();

private:
    bool openDevice();
    void closeDevice();
    Mix_Chunk* load(std::span<const std::uint8_t> wav);
    static void noteMixed(int channel, void* stream, int length, void* self);
    static int noteLost(void* self, SDL_Event* event);

    bool awaitStart_;
    bool open_ = false;
    bool silenceTold_ = false;
    std::atomic<bool> lost_ = false;  // SDL reported the open device gone
    std::optional<std::uint64_t> silentSince_;
    std::atomic<std::int64_t> mixed_ = 0;  // bytes of the current sound the mixer's thread has mixed
    Mix_Chunk* current_ = nullptr;
    std::vector<std::uint8_t> samples_;  // what current_ plays, in the mixer's format
};

}  // namespace platform
