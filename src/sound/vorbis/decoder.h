#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sound::vorbis {

struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved where there are two channels
};

// What a stream may hold to be decoded; the length is told by the stream
// itself and checked before any sample is decoded.
struct Limits {
    int channels = 2;
    std::int64_t longestMs = 0;
    std::size_t largestPcmBytes = 0;
};

// Decodes the Vorbis stream of an Ogg file held in memory. Nothing where the
// decoder refuses it, where it breaks a limit (before decoding where the
// stream tells its length, else as soon as the samples reach the limit), or
// where the decoder's tables would need more than a few megabytes. Does not
// check the Ogg pages themselves.
std::optional<Pcm> decode(std::span<const std::uint8_t> ogg, const Limits& limits);

}  // namespace sound::vorbis
