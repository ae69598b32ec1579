// Looks for sounds in a recording of SDL's disk driver: each sound, decoded
// by the mixer as the game decodes it, must appear in the recording whole and
// without a gap. Prints, for each, where it was found, or how much of its
// start was found in one piece.
// Usage: bench_recording_check RECORDING SOUND.wav...
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int rate = 22050;
constexpr int frameBytes = 4;  // 16 bits, two channels, as the game opens the mixer

std::vector<Uint8> readAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the first `bytes` of the sound stand in the recording, or -1.
long findStart(const std::vector<Uint8>& recording, const Mix_Chunk& chunk, Uint32 bytes) {
    const auto at = std::search(recording.begin(), recording.end(), chunk.abuf, chunk.abuf + bytes);
    return at == recording.end() ? -1 : long(at - recording.begin());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RECORDING SOUND.wav...\n", argv[0]);
        return 2;
    }
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 256) != 0) {
        std::fprintf(stderr, "no mixer: %s\n", SDL_GetError());
        return 2;
    }
    const std::vector<Uint8> recording = readAll(argv[1]);
    int incomplete = 0;
    for (int i = 2; i < argc; ++i) {
        Mix_Chunk* chunk = Mix_LoadWAV(argv[i]);
        if (!chunk) {
            std::printf("%s: cannot be decoded\n", argv[i]);
            ++incomplete;
            continue;
        }
        const long whole = findStart(recording, *chunk, chunk->alen);
        if (whole >= 0 && whole % frameBytes == 0) {
            std::printf("%s: whole, %.1f ms, from %.3f s of the recording\n", argv[i], chunk->alen * 1000.0 / (rate * frameBytes),
                        double(whole) / (rate * frameBytes));
        } else {
            // the longest start of it that is there in one piece
            Uint32 found = 0, missing = chunk->alen;
            while (missing - found > frameBytes) {
                const Uint32 mid = (found + missing) / 2 / frameBytes * frameBytes;
                (findStart(recording, *chunk, mid) >= 0 ? found : missing) = mid;
            }
            std::printf("%s: NOT whole: %.1f of its %.1f ms in one piece\n", argv[i], found * 1000.0 / (rate * frameBytes),
                        chunk->alen * 1000.0 / (rate * frameBytes));
            ++incomplete;
        }
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_Quit();
    return incomplete ? 1 : 0;
}
