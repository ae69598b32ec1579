// Ogg Vorbis files, as the browser's build ships the sounds: decoded into
// the WAV files the rest of the sound path reads, refused like a damaged WAV
// file where they can't be played, and found under the WAV file's name.
// The files are encoded by oggenc from WAV files of the tests' own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "runtime/clock.h"
#include "sound/ogg.h"
#include "sound/sound_service.h"
#include "sound/wav.h"
#include "temp_dir.h"

namespace PN_TEST_FILE {

using Bytes = std::vector<std::uint8_t>;

// A WAV file of one sine tone per channel (0 Hz: silence), interleaved.
Bytes toneWav(int rate, std::int64_t ms, const std::vector<double>& hzPerChannel, double amplitude = 8000) {
    const auto frames = std::size_t(rate * ms / 1000);
    std::vector<std::int16_t> s;
    s.reserve(frames * hzPerChannel.size());
    for (std::size_t i = 0; i < frames; ++i)
        for (double hz : hzPerChannel) s.push_back(std::int16_t(amplitude * std::sin(2 * M_PI * hz * double(i) / rate)));
    return sound::makeWav(s, rate, int(hzPerChannel.size()));
}

Bytes encode(const testing_support::TempDir& folder, const Bytes& wav, const std::string& options = "--quality=2") {
    folder.write("source.wav", wav);
    const auto in = folder.path() / "source.wav", out = folder.path() / "encoded.ogg";
    const std::string command = "oggenc --quiet " + options + " --output='" + out.string() + "' '" + in.string() + "'";
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "oggenc failed (package vorbis-tools): " << command;
        return {};
    }
    const std::string text = folder.read("encoded.ogg");
    return {text.begin(), text.end()};
}

// The samples of one channel of a 16-bit WAV file as makeWav writes it.
std::vector<double> channel(const Bytes& wav, int channels, int which) {
    std::vector<double> s;
    for (std::size_t at = 44 + 2 * std::size_t(which); at + 1 < wav.size(); at += 2 * std::size_t(channels))
        s.push_back(double(std::int16_t(wav[at] | wav[at + 1] << 8)));
    return s;
}

double rms(const std::vector<double>& s) {
    double sum = 0;
    for (double v : s) sum += v * v;
    return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

// The tone's pitch, from how often the signal crosses zero upwards.
double pitchHz(const std::vector<double>& s, int rate) {
    int ups = 0;
    for (std::size_t i = 1; i < s.size(); ++i) ups += s[i - 1] < 0 && s[i] >= 0;
    return ups * double(rate) / double(s.size());
}

TEST(Ogg, DecodesToAWavOfTheSourcesLengthChannelsAndTones) {
    struct Case {
        const char* what;
        int rate;
        std::int64_t ms;
        std::vector<double> hz;
    };
    const Case cases[] = {
        {"a voice's mono at 22 kHz", 22050, 1234, {440}},
        {"stereo at 44.1 kHz, left only", 44100, 500, {660, 0}},
        {"a minute to the millisecond at 8 kHz", 8000, 60'000, {300}},
    };
    testing_support::TempDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes source = toneWav(c.rate, c.ms, c.hz);
        const Bytes ogg = encode(folder, source);
        ASSERT_TRUE(sound::isOgg(ogg));
        ASSERT_LT(ogg.size(), source.size() / 4);
        const auto wav = sound::oggToWav(ogg);
        ASSERT_TRUE(wav);
        const auto info = sound::parseWav(*wav);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->channels, int(c.hz.size()));
        EXPECT_EQ(info->sampleRate, c.rate);
        EXPECT_EQ(info->bitsPerSample, 16);
        EXPECT_NEAR(info->durationMs, c.ms, 3);
        const int channels = int(c.hz.size());
        for (int ch = 0; ch < channels; ++ch) {
            const std::vector<double> heard = channel(*wav, channels, ch), played = channel(source, channels, ch);
            if (c.hz[std::size_t(ch)] == 0) {
                EXPECT_LT(rms(heard), 100) << "channel " << ch;
            } else {
                EXPECT_NEAR(rms(heard), rms(played), rms(played) / 10) << "channel " << ch;
                EXPECT_NEAR(pitchHz(heard, c.rate), c.hz[std::size_t(ch)], 5) << "channel " << ch;
            }
        }
    }
}

// The Ogg page's checksum (CRC-32, polynomial 0x04C11DB7, not reflected),
// written anew into the page at `at` of the given size after an edit.
void resealPage(Bytes& b, std::size_t at, std::size_t size) {
    for (std::size_t i = 22; i < 26; ++i) b[at + i] = 0;
    std::uint32_t crc = 0;
    for (std::size_t i = at; i < at + size; ++i) {
        crc ^= std::uint32_t(b[i]) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ ((crc & 0x80000000u) ? 0x04C11DB7u : 0);
    }
    for (std::size_t i = 0; i < 4; ++i) b[at + 22 + i] = std::uint8_t(crc >> (8 * i));
}

struct Page {
    std::size_t at, size;
};

std::vector<Page> pages(const Bytes& b) {
    std::vector<Page> found;
    for (std::size_t at = 0; at + 27 <= b.size();) {
        const std::size_t segments = b[at + 26];
        std::size_t size = 27 + segments;
        for (std::size_t i = 0; i < segments; ++i) size += b[at + 27 + i];
        found.push_back({at, size});
        at += size;
    }
    return found;
}

// A comment header claiming far more tags than it holds, with every
// checksum right: the decoder would fail to allocate for them and crash
// on its way out.
Bytes withTagCountRaised(Bytes b) {
    const Page second = pages(b).at(1);
    const std::size_t packet = second.at + 27 + b[second.at + 26];  // type byte, "vorbis", vendor
    std::size_t vendor = 0;
    for (std::size_t i = 0; i < 4; ++i) vendor |= std::size_t(b[packet + 7 + i]) << (8 * i);
    const std::size_t count = packet + 11 + vendor;
    for (std::size_t i = 0; i < 4; ++i) b[count + i] = i == 3 ? 0x10 : 0;
    resealPage(b, second.at, second.size);
    return b;
}

TEST(Ogg, RefusesFilesThatCannotBePlayedWhole) {
    testing_support::TempDir folder;
    const Bytes good = encode(folder, toneWav(22050, 4000, {440}), "--quality=2 --comment=TITLE=Ton");
    ASSERT_TRUE(sound::oggToWav(good));
    ASSERT_GE(pages(good).size(), 4u);  // so that a cut after a page keeps some sound

    Bytes flipped = good;
    flipped[good.size() / 2] ^= 0x10;
    Bytes twoStreams = good;
    twoStreams.insert(twoStreams.end(), good.begin(), good.end());
    Bytes garbage{'O', 'g', 'g', 'S'};
    for (int i = 0; i < 4000; ++i) garbage.push_back(std::uint8_t(i * 37 + 11));
    // every checksum right, but the last page's granule position says four
    // minutes: refused before anything is decoded
    Bytes toldLong = good;
    const Page last = pages(good).back();
    const std::uint64_t fourMinutes = 22050 * 240;
    for (std::size_t i = 0; i < 8; ++i) toldLong[last.at + 6 + i] = std::uint8_t(fourMinutes >> (8 * i));
    resealPage(toldLong, last.at, last.size);

    const struct {
        const char* what;
        Bytes ogg;
    } cases[] = {
        {"cut in the middle of a page", Bytes(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2))},
        {"cut after a whole page", Bytes(good.begin(), good.begin() + std::ptrdiff_t(last.at))},
        {"a bit flipped", flipped},
        {"two streams one after the other", twoStreams},
        {"nothing but the signature", Bytes{'O', 'g', 'g', 'S'}},
        {"garbage after the signature", garbage},
        {"told to last four minutes", toldLong},
        {"a comment header claiming millions of tags", withTagCountRaised(good)},
        {"three channels", encode(folder, toneWav(22050, 300, {440, 550, 660}))},
        {"a minute and 50 ms", encode(folder, toneWav(8000, 60'050, {300}))},
    };
    for (const auto& c : cases) EXPECT_FALSE(sound::oggToWav(c.ogg)) << c.what;
}

struct Recorder : sound::AudioOut {
    std::vector<sound::Playback> played;
    std::int64_t play(const sound::Playback& p) override {
        played.push_back(p);
        played.back().wav = {};
        return p.durationMs;
    }
};

// The browser's build ships "x.ogg" where the desktop has "x.wav"; the game
// asks for "x.wav" either way. What a file holds, not its name, decides how
// it is read, and a damaged Ogg file sounds the alert as a damaged WAV file
// does.
TEST(Ogg, TheSoundServiceFindsTheOggFileUnderTheWavFilesName) {
    testing_support::TempDir folder, encoding;
    const Bytes ogg700 = encode(encoding, toneWav(22050, 700, {440}));
    runtime::VirtualClock clock;
    Recorder out;
    sound::SoundService sounds(out, clock, folder.path());
    const std::int64_t alertMs = sound::parseWav(sound::alertWav())->durationMs;
    folder.write("falsch.ogg", ogg700);
    folder.write("uberrasch.ogg", ogg700);
    folder.write("beide.wav", toneWav(22050, 300, {440}));
    folder.write("beide.ogg", ogg700);
    folder.write("verkleidet.wav", ogg700);
    folder.write("kaputt.ogg", Bytes(ogg700.begin(), ogg700.end() - 100));
    folder.write("anders.mp3", ogg700);
    folder.write("echt.ogg", toneWav(22050, 300, {440}));

    const struct {
        const char* name;
        bool alert;
        std::int64_t ms;
    } cases[] = {
        {"falscH.wav", false, 700},      // whatever the letter case
        {"uberrasch", false, 700},       // a name without an extension
        {"falsch.ogg", false, 700},      // asked for by its own name
        {"beide.wav", false, 300},       // the WAV file wins where both are there
        {"verkleidet.wav", false, 700},  // Ogg bytes under a WAV file's name
        {"echt.wav", false, 300},        // and WAV bytes under an Ogg file's
        {"kaputt.wav", true, alertMs},
        {"anders.wav", true, alertMs},  // only ".ogg" stands in for ".wav"
        {"fehlt.wav", true, alertMs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        out.played.clear();
        const std::int64_t before = clock.now();
        sounds.playSync(c.name);
        ASSERT_EQ(out.played.size(), 1u);
        EXPECT_EQ(out.played[0].alert, c.alert);
        EXPECT_NEAR(clock.now() - before, c.ms, 1);
    }
}

}  // namespace PN_TEST_FILE
