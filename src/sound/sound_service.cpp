#include "sound/sound_service.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "assets/late_files.h"
#include "assets/names.h"
#include "sound/ogg.h"
#include "sound/wav.h"

namespace sound {

namespace {

std::optional<std::filesystem::path> findSoundFile(const std::filesystem::path& dir, std::string_view name) {
    if (auto p = assets::resolveName(dir, name)) return p;
    std::string stem(name);
    const std::string extension = std::filesystem::path(stem).extension().string();
    if (extension.empty()) {
        // a name without an extension also finds the file with ".wav" added
        if (auto p = assets::resolveName(dir, stem + ".wav")) return p;
    } else if (assets::sameNameIgnoringCase(extension, ".wav")) {
        stem.resize(stem.size() - extension.size());
    } else {
        return std::nullopt;
    }
    // where a WAV file is not there, the Ogg Vorbis file of its name plays
    // in its place: the browser's build ships only those
    return assets::resolveName(dir, stem + ".ogg");
}

std::vector<std::uint8_t> readAll(const std::filesystem::path& p) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(p, ec);
    if (ec || size > largestSoundFile) return {};
    std::vector<std::uint8_t> bytes(size);
    std::ifstream in(p, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return {};
    return bytes;
}

}  // namespace

void SoundService::play(std::string_view name, Mode mode) {
    std::vector<std::uint8_t> bytes;
    std::optional<WavInfo> info;
    auto path = findSoundFile(dir_, name);
    // a sound still on its way (the browser's) is waited for
    if (!path && assets::awaitLateFiles()) path = findSoundFile(dir_, name);
    if (path) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(*path, ec)) bytes = readAll(*path);
        // the bytes decide how the file is read, whatever its name
        if (isOgg(bytes)) bytes = oggToWav(bytes).value_or(std::vector<std::uint8_t>{});
        info = parseWav(bytes);
    }
    Playback p{std::string(name), mode, !info, 0, {}};
    if (info) {
        p.durationMs = info->durationMs;
        p.wav = bytes;
    } else {
        p.wav = alertWav();
        p.durationMs = parseWav(p.wav)->durationMs;
    }
    const std::int64_t heard = out_.play(p);
    playingUntil_ = mode == Mode::Loop ? 0 : clock_.now() + heard;
    if (mode == Mode::Sync) clock_.sleep(std::min(heard, longestWaitMs));
}

void SoundService::awaitEndOfPlaying() {
    const std::int64_t left = std::min(playingUntil_ - clock_.now(), longestWaitMs);
    if (left > 0) clock_.sleep(left);
}

}  // namespace sound
