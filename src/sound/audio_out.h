#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace sound {

enum class Mode { Sync = 0, Async = 1, Loop = 9 };

// One request that reaches the speakers: what was asked for and what plays.
struct Playback {
    std::string name;  // as the game asked for it
    Mode mode = Mode::Async;
    bool alert = false;  // the file could not be played: the alert stands in
    std::int64_t durationMs = 0;
    std::span<const std::uint8_t> wav;  // valid during play() only
};

// Where sounds go: one at a time, each request cutting off the one playing.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    // Starts the sound and returns how long it plays as decoded: what a
    // synchronous request waits for.
    virtual std::int64_t play(const Playback& p) = 0;
};

}  // namespace sound
