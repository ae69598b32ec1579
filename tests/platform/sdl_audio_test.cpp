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

// The device lives only while something sounds: opened by a sound, closed
// once the channel is silent, opened again by the next sound.
TEST(SdlAudio, TheDeviceIsOpenOnlyWhileASoundPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    {
        platform::SdlAudio audio;
        EXPECT_FALSE(audio.open());
        audio.closeIfSilent();

        const sound::Playback loop = alert(sound::Mode::Loop);
        EXPECT_NEAR(double(audio.play(loop)), double(loop.durationMs), 1.0);
        EXPECT_TRUE(audio.open());
        audio.closeIfSilent();
        EXPECT_TRUE(audio.open()) << "closed in the middle of a sound";

        Mix_HaltChannel(0);
        EXPECT_TRUE(finishedEventQueued());
        audio.closeIfSilent();
        EXPECT_FALSE(audio.open());

        const sound::Playback once = alert(sound::Mode::Async);
        EXPECT_NEAR(double(audio.play(once)), double(once.durationMs), 1.0);
        EXPECT_TRUE(audio.open());
        EXPECT_EQ(Mix_Playing(0), 1);
    }
    SDL_Quit();
}
