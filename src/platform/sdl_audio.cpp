/*
 * Plays one sound at a time on mixer channel 0 and keeps its decoded chunk in current_ until the
 * next sound or the destructor frees it.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "sound/wav.h"

namespace platform {

namespace {

bool openMixer() { return Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0; }

}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && openMixer()) {
        open_ = true;
    } else {
        // SDL picks its driver when audio starts, so the subsystem is shut down before the
        // variable is set and audio started again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && openMixer();
    }
    if (open_) Mix_AllocateChannels(1);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(0);
        Mix_CloseAudio();
    }
    if (current_) Mix_FreeChunk(current_);
}

void SdlAudio::play(const sound::Playback& p) {
    if (!open_) return;
    // The channel reads from the chunk while it plays, so it is halted before the chunk is freed.
    Mix_HaltChannel(0);
    if (current_) Mix_FreeChunk(current_);
    current_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(p.wav.data(), int(p.wav.size())), 1);
    if (!current_) {
        // a file whose header looked right but that the mixer can't decode
        const auto& alert = sound::alertWav();
        current_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(alert.data(), int(alert.size())), 1);
    }
    // -1 repeats until the channel is halted; 0 plays once.
    if (current_) Mix_PlayChannel(0, current_, p.mode == sound::Mode::Loop ? -1 : 0);
}

}  // namespace platform
