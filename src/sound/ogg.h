#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sound {

// True when the bytes begin as an Ogg file does.
bool isOgg(std::span<const std::uint8_t> bytes);

// Decodes an Ogg Vorbis file of one or two channels into a 16-bit PCM WAV
// file, as parseWav and every player read it. Nothing for a file whose pages
// are damaged, cut short, or hold more than one stream, whose comment
// header is larger than 64 KiB or doesn't add up, for more than two
// channels, and for a sound longer than longestSoundMs or larger than
// largestSoundFile as WAV: those two are told by the stream and checked
// before it is decoded.
std::optional<std::vector<std::uint8_t>> oggToWav(std::span<const std::uint8_t> bytes);

}  // namespace sound
