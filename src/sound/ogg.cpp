#include "sound/ogg.h"

#include <array>
#include <cstring>

#include "sound/vorbis/decoder.h"
#include "sound/wav.h"

namespace sound {

namespace {

// The Ogg page's checksum: CRC-32 with the polynomial 0x04C11DB7, not
// reflected, starting from zero, over the page with its checksum field zeroed.
const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r << 1) ^ ((r & 0x80000000u) ? 0x04C11DB7u : 0);
            t[i] = r;
        }
        return t;
    }();
    return table;
}

std::uint32_t le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

std::uint32_t pageCrc(std::span<const std::uint8_t> page) {
    const auto& table = crcTable();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const std::uint8_t b = (i >= 22 && i < 26) ? 0 : page[i];
        crc = (crc << 8) ^ table[(crc >> 24) ^ b];
    }
    return crc;
}

// The comment header (vendor and tags), which the game does not read: its
// lengths must fit the packet, and the whole packet must be small. The
// decoder trusts them, and a header with more tags than it can allocate
// for, or lengths past the packet's end, would bring it down.
bool modestComments(std::span<const std::uint8_t> p) {
    constexpr std::size_t largest = 64 * 1024;
    if (p.size() > largest || p.size() < 7 || p[0] != 3 || std::memcmp(p.data() + 1, "vorbis", 6) != 0) return false;
    std::size_t pos = 7;
    const auto skipString = [&] {
        if (p.size() - pos < 4) return false;
        const std::uint32_t length = le32(p.data() + pos);
        pos += 4;
        if (length > p.size() - pos) return false;
        pos += length;
        return true;
    };
    if (!skipString() || p.size() - pos < 4) return false;
    const std::uint32_t tags = le32(p.data() + pos);
    pos += 4;
    for (std::uint32_t i = 0; i < tags; ++i)
        if (!skipString()) return false;
    return pos < p.size();  // the framing bit follows
}

// The decoder reads pages without their checksums and takes a file cut short
// as one that simply ends. So the file is checked whole first: pages back to
// back from the first byte to the last, each with its checksum right, all of
// one stream, which begins on the first and ends on the last; and its
// second packet, the comment header, is checked as above.
bool wholeStream(std::span<const std::uint8_t> b) {
    constexpr std::size_t headerSize = 27;
    constexpr std::uint8_t firstPage = 0x02, lastPage = 0x04;
    std::size_t pos = 0;
    std::uint32_t serial = 0;
    bool ended = false;
    int packet = 0;  // the packet the next segment belongs to
    std::vector<std::uint8_t> comments;
    while (pos < b.size()) {
        if (ended || b.size() - pos < headerSize) return false;
        const std::uint8_t* h = b.data() + pos;
        if (std::memcmp(h, "OggS", 4) != 0 || h[4] != 0) return false;
        const std::uint8_t flags = h[5];
        const std::size_t segments = h[26];
        if (b.size() - pos < headerSize + segments) return false;
        std::size_t size = headerSize + segments;
        for (std::size_t i = 0; i < segments; ++i) size += h[headerSize + i];
        if (b.size() - pos < size) return false;
        if ((pos == 0) != bool(flags & firstPage)) return false;
        if (pos == 0) serial = le32(h + 14);
        if (le32(h + 14) != serial || le32(h + 22) != pageCrc(b.subspan(pos, size))) return false;
        std::size_t body = pos + headerSize + segments;
        for (std::size_t i = 0; i < segments && packet <= 1; ++i) {
            const std::uint8_t lace = h[headerSize + i];
            if (packet == 1) comments.insert(comments.end(), b.begin() + std::ptrdiff_t(body), b.begin() + std::ptrdiff_t(body + lace));
            body += lace;
            if (lace < 255) ++packet;
        }
        ended = flags & lastPage;
        pos += size;
    }
    return ended && modestComments(comments);
}

}  // namespace

bool isOgg(std::span<const std::uint8_t> bytes) { return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0; }

std::optional<std::vector<std::uint8_t>> oggToWav(std::span<const std::uint8_t> bytes) {
    if (!wholeStream(bytes)) return std::nullopt;
    // the WAV's header is 44 bytes
    const vorbis::Limits limits{.channels = 2, .longestMs = longestSoundMs, .largestPcmBytes = largestSoundFile - 44};
    auto pcm = vorbis::decode(bytes, limits);
    if (!pcm) return std::nullopt;
    return makeWav(pcm->samples, pcm->sampleRate, pcm->channels);
}

}  // namespace sound
