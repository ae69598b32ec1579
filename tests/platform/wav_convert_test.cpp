#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/shared/wav_convert.h"
#include "sound/wav.h"

namespace PN_TEST_FILE {

// The mixer's format as the game opens it: 22050 Hz, 16-bit, stereo.
const platform::MixerFormat mixer{22050, AUDIO_S16SYS, 2};
// What a minute and a second take in it, as the audio back end allows.
const std::size_t limit = std::size_t(mixer.bytesPerSecond() * 61);

void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

// A PCM WAV file: `frames` frames of a 440 Hz tone at half of full scale,
// in every channel, `bits` (8, 16 or 24) a sample.
std::vector<std::uint8_t> toneWav(int rate, int channels, int bits, std::uint32_t frames) {
    const int bytes = bits / 8;
    const std::uint32_t dataBytes = frames * std::uint32_t(channels * bytes);
    std::vector<std::uint8_t> w{'R', 'I', 'F', 'F'};
    put(w, 36 + dataBytes, 4);
    w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(w, 16, 4);
    put(w, 1, 2);
    put(w, std::uint32_t(channels), 2);
    put(w, std::uint32_t(rate), 4);
    put(w, std::uint32_t(rate * channels * bytes), 4);
    put(w, std::uint32_t(channels * bytes), 2);
    put(w, std::uint32_t(bits), 2);
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    put(w, dataBytes, 4);
    w.reserve(w.size() + dataBytes);
    // a second of it, again and again
    std::vector<std::int32_t> second(std::size_t(rate), 0);
    for (std::size_t i = 0; i < second.size(); ++i) second[i] = std::int32_t(std::ldexp(0.5, bits - 1) * std::sin(2 * M_PI * 440 * double(i) / rate));
    for (std::uint32_t i = 0; i < frames; ++i) {
        const std::int32_t v = second[i % second.size()];
        for (int c = 0; c < channels; ++c) put(w, bits == 8 ? std::uint32_t(v + 128) : std::uint32_t(v), bytes);
    }
    return w;
}

// The loudest of 16-bit samples, from the byte `from` on.
int peak(const std::vector<std::uint8_t>& s16, std::size_t from = 0) {
    int m = 0;
    for (std::size_t i = from; i + 1 < s16.size(); i += 2) m = std::max(m, std::abs(int(std::int16_t(s16[i] | s16[i + 1] << 8))));
    return m;
}

// Whatever the file's rate, sample size and channels, the result is the
// same sound in the mixer's format: as long (within a few frames of the
// resampler's rounding) and as loud, up to its last 5 ms, which the
// resampler holds back until it is made to let them go.
TEST(WavConvert, AnyFileBecomesTheSameSoundInTheMixersFormat) {
    struct Case {
        const char* what;
        int rate, channels, bits;
        std::uint32_t frames;
    };
    const Case cases[] = {
        {"8-bit mono at 4 kHz", 4000, 1, 8, 4000},
        {"16-bit mono at the mixer's rate", 22050, 1, 16, 11025},
        {"16-bit stereo at 44.1 kHz", 44100, 2, 16, 44100},
        {"24-bit stereo at 48 kHz", 48000, 2, 24, 24000},
        {"8-bit mono at 384 kHz", 384000, 1, 8, 192000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = platform::convertWav(toneWav(c.rate, c.channels, c.bits, c.frames), mixer, limit);
        ASSERT_TRUE(out);
        const double expected = double(c.frames) * mixer.rate / c.rate;
        EXPECT_NEAR(double(out->size() / 4), expected, 4 + expected / 500);
        EXPECT_NEAR(peak(*out), 16384, 1200);
        EXPECT_NEAR(peak(*out, out->size() - 4 * 110), 16384, 1200);
    }
}

// A file whose result would be too large is refused before anything is
// converted (70 minutes at 4 kHz are 370 MB in the mixer's format), and so
// is one SDL can't read.
TEST(WavConvert, TooLongOrDamagedFilesAreRefused) {
    const auto minute = toneWav(4000, 1, 8, 240'000);
    EXPECT_TRUE(platform::convertWav(minute, mixer, limit));
    EXPECT_FALSE(platform::convertWav(toneWav(4000, 1, 8, 16'000'000), mixer, limit));
    EXPECT_FALSE(platform::convertWav(minute, mixer, limit / 2));
    std::vector<std::uint8_t> cut(minute.begin(), minute.begin() + 30);
    EXPECT_FALSE(platform::convertWav(cut, mixer, limit));
    std::vector<std::uint8_t> garbage(4096, 0x5A);
    EXPECT_FALSE(platform::convertWav(garbage, mixer, limit));
}

}  // namespace PN_TEST_FILE
