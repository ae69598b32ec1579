#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl_audio.h"
#include "sound/wav.h"

namespace {

sound::Playback alert(sound::Mode mode) {
    const auto& wav = sound::alertWav();
    return {"alert", mode, true, sound::parseWav(wav)->durationMs, wav};
}

bool finishedEventQueued() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, platform::SdlAudio::finishedEvent(), platform::SdlAudio::finishedEvent()) > 0;
}

}  // namespace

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
