#include "sound/sound_service.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "assets/names.h"
#include "sound/wav.h"

namespace sound {

namespace {

std::optional<std::filesystem::path> findSoundFile(const std::filesystem::path& dir, std::string_view name) {
    if (auto p = assets::resolveName(dir, name)) return p;
    // a name without an extension also finds the file with ".wav" added
    if (std::filesystem::path(std::string(name)).extension().empty())
        return assets::resolveName(dir, std::string(name) + ".wav");
    return std::nullopt;
}

std::vector<std::uint8_t> readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void SoundService::play(std::string_view name, Mode mode) {
    std::vector<std::uint8_t> bytes;
    std::optional<WavInfo> info;
    if (auto path = findSoundFile(dir_, name)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(*path, ec)) bytes = readAll(*path);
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
    out_.play(p);
    if (mode == Mode::Sync) clock_.sleep(p.durationMs);
}

}  // namespace sound
