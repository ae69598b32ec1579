#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "assets/late_files.h"
#include "runtime/clock.h"
#include "sound/feedback.h"
#include "sound/sound_service.h"
#include "sound/wav.h"
#include "temp_dir.h"

namespace PN_TEST_FILE {

struct Recorder : sound::AudioOut {
    std::vector<sound::Playback> played;
    std::optional<std::int64_t> decodedMs;  // what the device makes of it, where that differs
    std::int64_t play(const sound::Playback& p) override {
        played.push_back(p);
        played.back().wav = {};
        return decodedMs.value_or(p.durationMs);
    }
};

std::vector<std::uint8_t> tone(int ms) { return sound::makeWav(std::vector<std::int16_t>(std::size_t(22050 * ms / 1000), 1000), 22050); }

struct SoundTest : ::testing::Test {
    testing_support::TempDir folder;
    const std::filesystem::path& dir = folder.path();
    runtime::VirtualClock clock;
    Recorder out;
    sound::SoundService sounds{out, clock, dir};

    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) { folder.write(name, bytes); }
};

TEST_F(SoundTest, FindsFilesWhateverTheirLetterCaseAndUberraschWithoutExtension) {
    write("falsch.wav", tone(300));
    write("uberrasch.wav", tone(500));
    sounds.play("falscH.wav", sound::Mode::Async);
    sounds.play("uberrasch", sound::Mode::Sync);
    ASSERT_EQ(out.played.size(), 2u);
    EXPECT_FALSE(out.played[0].alert);
    EXPECT_EQ(out.played[0].durationMs, 300);
    EXPECT_FALSE(out.played[1].alert);
    EXPECT_EQ(out.played[1].name, "uberrasch");
}

// A sound still on its way (the browser fetches most of them while the
// intro plays) is waited for, then played in full, its Ogg in place of the
// WAV asked for; one that doesn't come sounds the alert.
TEST_F(SoundTest, ASoundStillOnItsWayIsWaitedFor) {
    bool pending = true;
    int waits = 0;
    assets::setLateFiles({[&] { return pending; }, [&] {
                              ++waits;
                              write("mann.wav", tone(400));
                              pending = false;
                          }});
    sounds.play("mann.wav", sound::Mode::Sync);
    sounds.play("fan.wav", sound::Mode::Async);
    assets::setLateFiles({});
    ASSERT_EQ(out.played.size(), 2u);
    EXPECT_FALSE(out.played[0].alert);
    EXPECT_EQ(out.played[0].durationMs, 400);
    EXPECT_TRUE(out.played[1].alert);
    EXPECT_EQ(waits, 1);
}

TEST_F(SoundTest, ASynchronousSoundLastsItsLengthAndTheOthersReturnAtOnce) {
    write("bisbald.wav", tone(1200));
    sounds.play("bisbald.wav", sound::Mode::Async);
    sounds.play("bisbald.wav", sound::Mode::Loop);
    EXPECT_EQ(clock.now(), 0);
    sounds.play("bisbald.wav", sound::Mode::Sync);
    EXPECT_EQ(clock.now(), 1200);
}

// Waiting for the end of what plays: the rest of a sound not waited for,
// nothing once it has ended, nothing for a looped sound, and a later sound
// replaces the one before.
TEST_F(SoundTest, AwaitingTheEndOfPlayingWaitsOnlyForTheRestOfTheLastSound) {
    write("osterhe.wav", tone(3000));
    write("piep.wav", tone(400));
    sounds.playAsync("osterhe.wav");
    clock.sleep(1000);
    sounds.awaitEndOfPlaying();
    EXPECT_EQ(clock.now(), 3000);
    sounds.awaitEndOfPlaying();
    EXPECT_EQ(clock.now(), 3000);

    sounds.playAsync("osterhe.wav");
    sounds.playAsync("piep.wav");
    sounds.awaitEndOfPlaying();
    EXPECT_EQ(clock.now(), 3400);

    sounds.playLooped("piep.wav");
    sounds.awaitEndOfPlaying();
    EXPECT_EQ(clock.now(), 3400);
}

TEST_F(SoundTest, AFileThatCannotBePlayedSoundsTheAlertInTheSameMode) {
    auto truncated = tone(400);
    truncated.resize(truncated.size() / 2);
    write("empty.wav", {});
    write("cut.wav", truncated);
    write("text.wav", {'h', 'a', 'l', 'l', 'o'});
    std::filesystem::create_directory(dir / "folder.wav");
    write("outside.wav", tone(100));
    const std::int64_t alertMs = sound::parseWav(sound::alertWav())->durationMs;
    for (const char* name : {"missing.wav", "empty.wav", "cut.wav", "text.wav", "folder.wav", "../outside.wav", "sub/x.wav"}) {
        out.played.clear();
        const std::int64_t before = clock.now();
        sounds.play(name, sound::Mode::Sync);
        ASSERT_EQ(out.played.size(), 1u) << name;
        EXPECT_TRUE(out.played[0].alert) << name;
        EXPECT_EQ(out.played[0].mode, sound::Mode::Sync) << name;
        EXPECT_EQ(clock.now() - before, alertMs) << name;
    }
    EXPECT_GT(alertMs, 0);
}

// The draws play from an empty folder, so every sound is the alert under its own name.
using Feedback = SoundTest;

TEST_F(Feedback, RedrawRulesAlwaysPlayOneOfTheirSetEvenly) {
    runtime::Random random;
    random.seed(12345);
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) sound::praiseDraw(sounds, random, sound::Rule::Redraw, sound::Mode::Async);
    for (int i = 0; i < draws; ++i) sound::oopsDraw(sounds, random, sound::Rule::Redraw, sound::Mode::Async);
    ASSERT_EQ(out.played.size(), std::size_t(2 * draws));
    std::map<std::string, int> count;
    for (const auto& p : out.played) ++count[p.name];
    const std::vector<std::string> praise{"guts.wav", "bravo.wav", "fan.wav", "wau.wav", "richtig.wav"};
    const std::vector<std::string> oops{"fast.wav", "traurig.wav", "ups.wav", "falscH.wav"};
    EXPECT_EQ(count.size(), praise.size() + oops.size());
    for (const auto& n : praise) EXPECT_NEAR(count[n], draws / 5, draws / 25) << n;
    for (const auto& n : oops) EXPECT_NEAR(count[n], draws / 4, draws / 20) << n;
}

TEST_F(Feedback, SilenceRulesPlayNothingOnADrawOfZero) {
    runtime::Random random;
    random.seed(777);
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) sound::praiseDraw(sounds, random, sound::Rule::Silence, sound::Mode::Sync);
    const int praiseSilent = draws - int(out.played.size());
    out.played.clear();
    for (int i = 0; i < draws; ++i) sound::oopsDraw(sounds, random, sound::Rule::Silence, sound::Mode::Async);
    const int oopsSilent = draws - int(out.played.size());
    EXPECT_NEAR(praiseSilent, draws / 6, draws / 30);
    EXPECT_NEAR(oopsSilent, draws / 5, draws / 25);
}

// Every number the generator can give picks its own sound: seeds are tried
// until each number, silence included, has come up for both sets.
TEST_F(Feedback, TheDrawTakesTheSoundNumberedByTheGenerator) {
    struct Set {
        void (*draw)(sound::SoundService&, runtime::Random&, sound::Rule, sound::Mode);
        std::vector<const char*> byNumber;  // [0] is silence
    };
    const Set sets[] = {
        {sound::praiseDraw, {nullptr, "guts.wav", "bravo.wav", "fan.wav", "wau.wav", "richtig.wav"}},
        {sound::oopsDraw, {nullptr, "fast.wav", "traurig.wav", "ups.wav", "falscH.wav"}},
    };
    for (const Set& set : sets) {
        std::set<int> seen;
        for (std::uint32_t seed = 0; seen.size() < set.byNumber.size() && seed < 1000; ++seed) {
            out.played.clear();
            runtime::Random random, copy;
            random.seed(seed);
            copy.seed(seed);
            set.draw(sounds, random, sound::Rule::Silence, sound::Mode::Async);
            const int r = copy.draw(int(set.byNumber.size()));
            seen.insert(r);
            if (r == 0) {
                EXPECT_TRUE(out.played.empty()) << "seed " << seed;
            } else {
                ASSERT_EQ(out.played.size(), 1u) << "seed " << seed;
                EXPECT_EQ(out.played[0].name, set.byNumber[std::size_t(r)]) << "seed " << seed;
            }
        }
        EXPECT_EQ(seen.size(), set.byNumber.size());
    }
}

// A chunk of odd length is followed by one byte of padding before the next;
// the samples are found after it.
TEST(Wav, AChunkOfOddLengthIsSkippedWithItsPadding) {
    const std::vector<std::uint8_t> plain = sound::makeWav(std::vector<std::int16_t>(8000, 0), 8000);
    std::vector<std::uint8_t> padded(plain.begin(), plain.begin() + 36);  // RIFF header and fmt chunk
    for (int b : {int('L'), int('I'), int('S'), int('T'), 3, 0, 0, 0, int('a'), int('b'), int('c'), 0}) padded.push_back(std::uint8_t(b));
    padded.insert(padded.end(), plain.begin() + 36, plain.end());
    const auto info = sound::parseWav(padded);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->durationMs, 1000);
    // where the samples lie, for an output that takes them as they are
    EXPECT_EQ(info->dataOffset, 36u + 12u + 8u);
    EXPECT_EQ(info->dataSize, 16000u);
    EXPECT_EQ(info->frameBytes, 2);
    EXPECT_FALSE(info->floatSamples);
}

// A mono 8-bit WAV of `frames` frames whose header says what the test wants.
std::vector<std::uint8_t> craftedWav(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits, std::uint16_t blockAlign,
                                     std::uint32_t frames) {
    std::vector<std::uint8_t> w = sound::makeWav(std::vector<std::int16_t>(frames, 0), 8000);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) w[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    auto put16 = [&](std::size_t at, std::uint16_t v) {
        w[at] = std::uint8_t(v);
        w[at + 1] = std::uint8_t(v >> 8);
    };
    put16(22, channels);
    put32(24, rate);
    put16(32, blockAlign);
    put16(34, bits);
    return w;
}

// The header's rate and frame size decide how long a file plays: a header
// that would stretch a small file into minutes of standing still makes a
// file that can't be played, and the alert sounds in its place. So does a
// file longer than a minute, which the mixer's format would make huge.
TEST_F(SoundTest, AHeaderCanNotStretchAWaitedForSoundBeyondItsData) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> wav;
        bool alert;
        std::int64_t ms;
    };
    const std::int64_t alertMs = sound::parseWav(sound::alertWav())->durationMs;
    const Case cases[] = {
        {"6000 bytes said to play at 2 Hz", craftedWav(2, 1, 8, 1, 6000), true, alertMs},
        {"16-bit stereo said to be one byte a frame", craftedWav(8000, 2, 16, 1, 8000), true, alertMs},
        {"8000 frames of 16-bit mono at 8 kHz", craftedWav(8000, 1, 16, 2, 8000), false, 1000},
        {"16 MiB of 8-bit mono at 4 kHz, 70 minutes", craftedWav(4000, 1, 8, 1, 8'388'000), true, alertMs},
        {"a minute of 8-bit mono at 4 kHz", craftedWav(4000, 1, 8, 1, 120'000), false, sound::SoundService::longestWaitMs},
        {"a minute and a millisecond", craftedWav(4000, 1, 8, 1, 120'002), true, alertMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("ver.wav", c.wav);
        out.played.clear();
        const std::int64_t before = clock.now();
        sounds.playSync("ver.wav");
        ASSERT_EQ(out.played.size(), 1u);
        EXPECT_EQ(out.played[0].alert, c.alert);
        EXPECT_EQ(clock.now() - before, c.ms);
    }
}

// What the device decoded is what is waited for: a file the mixer turns
// into the alert is waited for as long as the alert.
TEST_F(SoundTest, ASynchronousSoundWaitsForWhatTheDeviceDecoded) {
    write("ver.wav", tone(2000));
    out.decodedMs = 250;
    sounds.playSync("ver.wav");
    EXPECT_EQ(clock.now(), 250);
}

// No waited-for sound holds the game longer than half a minute, whatever the
// file says or the device makes of it; up to then it is waited for whole.
TEST_F(SoundTest, AWaitedForSoundHoldsTheGameForHalfAMinuteAtMost) {
    const auto at4kHz = [](int ms) { return sound::makeWav(std::vector<std::int16_t>(std::size_t(4 * ms), 0), 4000); };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> wav;
        std::optional<std::int64_t> decodedMs;
        std::int64_t waited;
    };
    const Case cases[] = {
        {"a file of 60 s", at4kHz(60'000), std::nullopt, 30'000},
        {"a file of 29.9 s", at4kHz(29'900), std::nullopt, 29'900},
        {"a file the device decodes as 70 minutes", at4kHz(1000), 4'200'000, 30'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("sp.wav", c.wav);
        out.decodedMs = c.decodedMs;
        const std::int64_t before = clock.now();
        sounds.playSync("sp.wav");
        EXPECT_EQ(clock.now() - before, c.waited);
    }
}

}  // namespace PN_TEST_FILE
