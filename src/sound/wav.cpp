/*
 * Reads and builds WAV files held in memory, and makes the alert sound. parseWav walks the chunks
 * and reports the format and where the samples lie, copying none of them. makeWav writes a 44-byte
 * header and the samples in the layout parseWav reads back. alertWav sends computed tones through
 * makeWav once and keeps the result. SoundService::play uses parseWav's answer for the alert
 * without testing it, so the alert must stay within what parseWav accepts.
 */
#include "sound/wav.h"

#include <cmath>
#include <algorithm>
#include <cstring>

namespace sound {

namespace {

constexpr int lowestRate = 4000;
constexpr int highestRate = 384000;

std::uint32_t le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

}  // namespace

std::optional<WavInfo> parseWav(std::span<const std::uint8_t> b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<WavInfo> info;
    int blockAlign = 0;
    std::size_t pos = 12;
    // Each turn needs a whole 8-byte chunk header. Chunks of other kinds are stepped over, and a
    // file that ends before its data chunk gives nothing.
    while (pos + 8 <= b.size()) {
        const std::uint8_t* chunk = b.data() + pos;
        const std::uint64_t size = le32(chunk + 4);
        const std::size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below take up 16 bytes. The size is held in 64 bits, so this sum
            // can't wrap even for a size near 4 GiB.
            if (size < 16 || body + size > b.size()) return std::nullopt;
            const int format = le16(b.data() + body);
            WavInfo w;
            w.channels = le16(b.data() + body + 2);
            w.sampleRate = int(le32(b.data() + body + 4));
            blockAlign = le16(b.data() + body + 12);
            w.bitsPerSample = le16(b.data() + body + 14);
            const bool pcm = format == 1 || format == 3 || format == 0xFFFE;
            // the frame size and the rate decide how long the data plays, so
            // neither may stretch a small file into minutes of waiting
            const bool frameFits = w.channels > 0 && w.bitsPerSample > 0 && blockAlign == w.channels * ((w.bitsPerSample + 7) / 8);
            // A rate too large for an int has turned negative by now and fails the lower bound.
            if (!pcm || !frameFits || w.sampleRate < lowestRate || w.sampleRate > highestRate) return std::nullopt;
            w.floatSamples = format == 3;
            w.frameBytes = blockAlign;
            info = w;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The samples mean nothing without a format, so the "fmt " chunk has to come first.
            if (!info || size == 0 || body + size > b.size()) return std::nullopt;
            // The frame check above leaves blockAlign at 1 or more, so this never divides by zero.
            // A tail shorter than one frame adds no time.
            const std::int64_t frames = std::int64_t(size / std::uint64_t(blockAlign));
            info->dataOffset = body;
            info->dataSize = std::size_t(size);
            // Rounded up, so that a wait never ends before the sound: 5512 frames at 22050 Hz last
            // 249.98 ms and count as 250.
            info->durationMs = (frames * 1000 + info->sampleRate - 1) / info->sampleRate;
            if (info->durationMs > longestSoundMs) return std::nullopt;
            return info;
        }
        // A chunk of odd size is followed by a padding byte: a body of 5 bytes moves pos on by 8 +
        // 5 + 1 = 14.
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

std::vector<std::uint8_t> makeWav(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    std::vector<std::uint8_t> out;
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);
    put16(out, std::uint16_t(channels));
    put32(out, std::uint32_t(sampleRate));
    put32(out, std::uint32_t(sampleRate * channels * 2));
    put16(out, std::uint16_t(channels * 2));
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    // the samples in one go, little-endian: a decoded sound has a few
    // hundred thousand of them
    const std::size_t header = out.size();
    out.resize(header + dataBytes);
    std::uint8_t* to = out.data() + header;
    for (const std::int16_t s : samples) {
        *to++ = std::uint8_t(std::uint16_t(s));
        *to++ = std::uint8_t(std::uint16_t(s) >> 8);
    }
    return out;
}

const std::vector<std::uint8_t>& alertWav() {
    // Two soft falling tones, 0.25 s in all, with short fades against clicks.
    static const std::vector<std::uint8_t> wav = [] {
        constexpr int rate = 22050;
        std::vector<std::int16_t> s;
        for (double freq : {880.0, 660.0}) {
            const int n = rate / 8;
            for (int i = 0; i < n; ++i) {
                // Rises from 0 over the first 200 samples, about 9 ms, and falls likewise at the
                // end: i = 100 gives half the loudness. Each tone thus starts and ends near
                // silence, also where the two meet.
                const double fade = std::min({1.0, i / 200.0, (n - i) / 200.0});
                s.push_back(std::int16_t(9000 * fade * std::sin(2 * M_PI * freq * i / rate)));
            }
        }
        return makeWav(s, rate);
    }();
    return wav;
}

}  // namespace sound
