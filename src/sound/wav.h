#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sound {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    bool floatSamples = false;  // 32-bit floating point, not integers
    int frameBytes = 0;  // all channels' samples of one moment
    std::size_t dataOffset = 0, dataSize = 0;  // the samples, within the file
    std::int64_t durationMs = 0;
};

// The longest sound played. The game's own last a few seconds; a longer
// file (a 16 MiB WAV at 4 kHz lasts 70 minutes) would take the mixer's
// format in hundreds of megabytes and many seconds of converting.
constexpr std::int64_t longestSoundMs = 60'000;

// Far more than any of the game's sounds: a larger file is not played, nor a
// compressed one that would decode to more than this.
constexpr std::size_t largestSoundFile = 16 * 1024 * 1024;

// Reads the header of a RIFF WAVE file with PCM or float samples at 4 to
// 384 kHz whose frame size fits its channels and sample size, lasting no
// longer than longestSoundMs. Nothing for anything else, including a file
// whose data chunk is cut short. The length is that of the data the file
// holds.
std::optional<WavInfo> parseWav(std::span<const std::uint8_t> bytes);

// A 16-bit PCM WAV file of the given samples (interleaved where there are
// two channels).
std::vector<std::uint8_t> makeWav(const std::vector<std::int16_t>& samples, int sampleRate, int channels = 1);

// The game's own short alert, played in place of a sound that can't be played.
const std::vector<std::uint8_t>& alertWav();

}  // namespace sound
