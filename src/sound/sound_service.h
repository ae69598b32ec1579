#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "runtime/clock.h"
#include "sound/audio_out.h"

namespace sound {

// Plays sound files by bare name from the working directory, whatever their
// letter case. Never reports an error: a name that can't be played sounds
// the alert instead, in the same mode. A synchronous request returns when
// the sound has ended, also where there is no audio device, but never
// waits longer than `longestWaitMs`.
class SoundService {
public:
    // None of the game's sounds lasts more than 6 s. A longer file put in
    // place of one (up to longestSoundMs, see wav.h) is waited for this long
    // and then plays on like one that is not waited for, until the next
    // sound cuts it off.
    static constexpr std::int64_t longestWaitMs = 30'000;

    SoundService(AudioOut& out, runtime::Clock& clock, std::filesystem::path dir)
        : out_(out), clock_(clock), dir_(std::move(dir)) {}

    void play(std::string_view name, Mode mode);
    void playSync(std::string_view name) { play(name, Mode::Sync); }
    void playAsync(std::string_view name) { play(name, Mode::Async); }
    void playLooped(std::string_view name) { play(name, Mode::Loop); }

    // Waits until a sound started without waiting has played to its end, so
    // that the next one doesn't cut it off; returns at once when nothing
    // plays (a looped sound is never waited for).
    void awaitEndOfPlaying();

private:
    AudioOut& out_;
    runtime::Clock& clock_;
    std::filesystem::path dir_;
    std::int64_t playingUntil_ = 0;  // on the clock: when the last sound ends
};

}  // namespace sound
