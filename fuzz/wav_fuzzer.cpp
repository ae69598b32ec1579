// libFuzzer target: any file under a sound's name goes the whole way of a
// sound the game waits for (found, read, an Ogg Vorbis file decoded into a
// WAV file, its header judged, decoded and started by SDL_mixer on the
// dummy device) without a crash, and the wait is never longer than the
// file's data can play at the lowest rate the game accepts (for an Ogg
// file, which decodes to far more than its size, the longest wait), or the
// alert's length where the file can't be played.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/shared/sdl_audio.h"
#include "runtime/clock.h"
#include "sound/ogg.h"
#include "sound/sound_service.h"
#include "sound/wav.h"
#include "temp_dir.h"

namespace {

struct Setup {
    testing_support::TempDir folder;  // removed again when the fuzzer ends its runs
    const std::filesystem::path& dir = folder.path();
    std::unique_ptr<platform::SdlAudio> audio;
    runtime::VirtualClock clock;
    std::unique_ptr<sound::SoundService> sounds;
    std::int64_t alertMs = 0;

    Setup() {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = std::make_unique<platform::SdlAudio>(/*awaitStart=*/false);
        sounds = std::make_unique<sound::SoundService>(*audio, clock, dir);
        alertMs = sound::parseWav(sound::alertWav())->durationMs;
    }
};

constexpr std::int64_t lowestRate = 4000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    std::ofstream(setup.dir / "ver.wav", std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    const std::int64_t before = setup.clock.now();
    setup.sounds->playSync("ver.wav");
    // the device opens with the first sound and stays open here, where no
    // loop closes it: without it the mixer would decode nothing
    if (!setup.audio->open()) __builtin_trap();
    const std::int64_t waited = setup.clock.now() - before;
    // the device plays whole buffers, so allow a few milliseconds of rounding
    const std::int64_t played = sound::isOgg({data, size}) ? sound::SoundService::longestWaitMs : std::int64_t(size) * 1000 / lowestRate;
    const std::int64_t bound = std::max(setup.alertMs, played) + 5;
    if (waited < 0 || waited > bound) __builtin_trap();
    return 0;
}
