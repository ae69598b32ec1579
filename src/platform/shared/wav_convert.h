#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/shared/mixer_rate.h"

namespace platform {

// The samples of a WAV file in the mixer's format `to`, converted a slice at
// a time: beside the file and the result only a copy of the file's samples
// and a slice's worth are taken. Nothing where SDL can't read the file, or
// where the result would be larger than `limitBytes`, which is known before
// anything is converted.
std::optional<std::vector<std::uint8_t>> convertWav(std::span<const std::uint8_t> wav, const MixerFormat& to, std::size_t limitBytes);

}  // namespace platform
