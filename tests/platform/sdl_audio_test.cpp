#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/shared/sdl_audio.h"
#include "sound/wav.h"
#include "temp_dir.h"

namespace PN_TEST_FILE {

sound::Playback alert(sound::Mode mode) {
    const auto& wav = sound::alertWav();
    return {"alert", mode, true, sound::parseWav(wav)->durationMs, wav};
}

bool finishedEventQueued() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, platform::SdlAudio::finishedEvent(), platform::SdlAudio::finishedEvent()) > 0;
}

// The device lives only while sounds come: opened by a sound, kept open
// through the silence after it for its rest, closed then, opened again by
// the next sound; a sound within the rest keeps it open.
TEST(SdlAudio, TheDeviceIsClosedAfterARestOfSilence) {
    using platform::SdlAudio;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    {
        SdlAudio audio;
        EXPECT_FALSE(audio.open());
        EXPECT_EQ(audio.rest(0), std::nullopt);

        const sound::Playback loop = alert(sound::Mode::Loop);
        EXPECT_NEAR(double(audio.play(loop)), double(loop.durationMs), 1.0);
        EXPECT_TRUE(audio.open());
        EXPECT_EQ(audio.rest(100000), std::nullopt) << "no rest is counted while a sound plays";
        EXPECT_TRUE(audio.open());

        Mix_HaltChannel(0);
        EXPECT_TRUE(finishedEventQueued());
        EXPECT_EQ(audio.rest(1000), SdlAudio::restMs);
        EXPECT_EQ(audio.rest(1000 + SdlAudio::restMs - 1), 1u);
        EXPECT_TRUE(audio.open());

        // a sound within the rest finds the device open and starts the rest afresh
        const sound::Playback once = alert(sound::Mode::Async);
        EXPECT_NEAR(double(audio.play(once)), double(once.durationMs), 1.0);
        Mix_HaltChannel(0);
        EXPECT_EQ(audio.rest(5000), SdlAudio::restMs);
        EXPECT_EQ(audio.rest(5000 + SdlAudio::restMs), std::nullopt);
        EXPECT_FALSE(audio.open());

        EXPECT_NEAR(double(audio.play(once)), double(once.durationMs), 1.0);
        EXPECT_TRUE(audio.open());
        EXPECT_EQ(Mix_Playing(0), 1);
    }
    SDL_Quit();
}

// SDL's disk driver writes what it plays to a file: in a folder that is not
// there yet no device opens, as where the sound server is away, and once the
// folder is made the device opens.
struct DiskDevice {
    testing_support::TempDir folder;
    std::filesystem::path file = folder.path() / "later" / "device.raw";
    DiskDevice() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~DiskDevice() {
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_AUDIODRIVER");
    }
    void appear() const { std::filesystem::create_directory(file.parent_path()); }
};

// A device that can't be opened is tried again by each later sound, and told
// once; meanwhile each sound lasts as long as its file says.
TEST(SdlAudio, ADeviceThatWasMissingIsOpenedByALaterSound) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    {
        DiskDevice device;
        platform::SdlAudio audio;
        const sound::Playback once = alert(sound::Mode::Async);
        testing::internal::CaptureStderr();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(audio.play(once), once.durationMs);
            EXPECT_FALSE(audio.open());
        }
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(told, "pummelnest: Kein Tonausgang gefunden, das Spiel läuft ohne Ton.\n");

        device.appear();
        EXPECT_NEAR(double(audio.play(once)), double(once.durationMs), 1.0);
        EXPECT_TRUE(audio.open());
        EXPECT_TRUE(std::filesystem::exists(device.file));
    }
    SDL_Quit();
}

// SDL reports a device that went away while open (the sound server ended)
// with its number; SDL would go on feeding the mixer to it, and a loop would
// keep it for good. It is closed at once, and the next sound opens a new
// one. A removal without a number is about a device that is not open.
TEST(SdlAudio, ADeviceLostWhileOpenIsClosedAndTheNextSoundOpensANewOne) {
    using platform::SdlAudio;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    {
        SdlAudio audio;
        const auto removed = [](Uint32 which) {
            SDL_Event e{};
            e.adevice.type = SDL_AUDIODEVICEREMOVED;
            e.adevice.which = which;
            SDL_PushEvent(&e);
        };
        audio.play(alert(sound::Mode::Loop));
        ASSERT_TRUE(audio.open());

        removed(0);
        EXPECT_EQ(audio.rest(0), std::nullopt);
        EXPECT_TRUE(audio.open()) << "a device that is not open went away";

        removed(2);
        EXPECT_EQ(audio.rest(0), std::nullopt);
        EXPECT_FALSE(audio.open()) << "the lost device was kept, the loop playing into it";

        audio.play(alert(sound::Mode::Loop));
        EXPECT_TRUE(audio.open());
        EXPECT_EQ(Mix_Playing(0), 1);
    }
    SDL_Quit();
}

}  // namespace PN_TEST_FILE
