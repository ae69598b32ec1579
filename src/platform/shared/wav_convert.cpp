#include "platform/shared/wav_convert.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace platform {

namespace {

// Input taken at a time: the stream's buffers stay this small.
constexpr std::size_t sliceBytes = 64 * 1024;

struct WavSamples {
    SDL_AudioSpec sound{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    ~WavSamples() { SDL_FreeWAV(data); }
};

// Moves what the stream has converted so far to the end of `out`.
bool drain(SDL_AudioStream* stream, std::vector<std::uint8_t>& out) {
    for (int ready; (ready = SDL_AudioStreamAvailable(stream)) > 0;) {
        const std::size_t at = out.size();
        out.resize(at + std::size_t(ready));
        const int got = SDL_AudioStreamGet(stream, out.data() + at, ready);
        if (got < 0) return false;
        out.resize(at + std::size_t(got));
        if (got == 0) break;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> convertWav(std::span<const std::uint8_t> wav, const MixerFormat& to, std::size_t limitBytes) {
    if (wav.size() > std::size_t(INT_MAX)) return std::nullopt;
    WavSamples in;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1, &in.sound, &in.data, &in.length)) return std::nullopt;
    const std::uint64_t inFrame = std::uint64_t(SDL_AUDIO_BITSIZE(in.sound.format) / 8) * in.sound.channels;
    const std::uint64_t outFrame = std::uint64_t(SDL_AUDIO_BITSIZE(to.format) / 8) * std::uint64_t(to.channels);
    if (inFrame == 0 || outFrame == 0 || in.sound.freq <= 0) return std::nullopt;
    const std::uint64_t frames = in.length / inFrame;
    const std::uint64_t expected = frames * std::uint64_t(to.rate) / std::uint64_t(in.sound.freq) * outFrame;
    if (expected == 0 || expected > limitBytes) return std::nullopt;

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(in.sound.format, in.sound.channels, in.sound.freq, SDL_AudioFormat(to.format), Uint8(to.channels), to.rate),
        SDL_FreeAudioStream);
    if (!stream) return std::nullopt;
    const std::size_t slice = std::max<std::size_t>(inFrame, sliceBytes / inFrame * inFrame);
    std::vector<std::uint8_t> out;
    out.reserve(std::size_t(expected) + slice);
    for (std::size_t at = 0; at < in.length; at += slice) {
        const std::size_t n = std::min<std::size_t>(slice, in.length - at);
        if (SDL_AudioStreamPut(stream.get(), in.data + at, int(n)) != 0 || !drain(stream.get(), out)) return std::nullopt;
    }
    // The resampler holds the last frames back until more comes, and its
    // flush lets them go only part of the time: silence after the end
    // brings them out, and is cut off again.
    const std::vector<Uint8> silence(slice, in.sound.format == AUDIO_U8 ? 0x80 : 0);
    for (int round = 0; out.size() < expected && round < 16; ++round)
        if (SDL_AudioStreamPut(stream.get(), silence.data(), int(silence.size())) != 0 || !drain(stream.get(), out)) return std::nullopt;
    out.resize(std::min(out.size(), std::size_t(expected)));
    return out;
}

}  // namespace platform
