/*
 * Turns a BmpLayout and one sample per pixel into the complete bytes of a file. buildBmp works out
 * all sizes first, allocates the file as zeros, then writes headers, palette and pixels at
 * absolute offsets, the headers through putU16 and putU32. The layout is taken as given, and
 * `samples` must hold at least width times the absolute height values.
 */
#pragma once
// Writes small BMP files in every layout the decoder reads, for the tests and
// for the fuzzer's seed corpus.
#include <cstdint>
#include <cstring>
#include <vector>

namespace bmptest {

struct BmpLayout {
    int headerSize = 40;             // 12, 40, 52, 56, 108 or 124
    int width = 0;
    int height = 0;                  // negative: rows stored top-down
    int bitsPerPixel = 24;
    std::uint32_t compression = 0;   // 0 plain, 3 bit fields
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB
    std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue for bit fields
    // A 3-pixel row at 24 bits has 9 bytes of pixels in a stride of 12, so setting this ends the
    // file 3 bytes sooner.
    bool dropLastRowPadding = false;
};

inline void putU16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}
inline void putU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// `samples` holds one value per pixel, top row first: the palette index for
// up to 8 bits, the raw little-endian value for 16 and 32 bits, 0x00RRGGBB
// for 24 bits.
inline std::vector<std::uint8_t> buildBmp(const BmpLayout& s, const std::vector<std::uint32_t>& samples) {
    const bool core = s.headerSize == 12;
    const int rows = s.height < 0 ? -s.height : s.height;
    const std::size_t rowBits = std::size_t(s.width) * std::size_t(s.bitsPerPixel);
    const std::size_t stride = (rowBits + 31) / 32 * 4;
    const std::size_t rowBytes = (rowBits + 7) / 8;
    // A 40-byte header has no room for the masks, so 12 bytes are added behind it; longer headers
    // hold them inside, at the same file offset 54.
    const bool masksAfterHeader = s.headerSize == 40 && s.compression == 3;
    const std::size_t entry = core ? 3 : 4;
    const std::size_t pixelOffset =
        14 + std::size_t(s.headerSize) + (masksAfterHeader ? 12 : 0) + s.palette.size() * entry;
    std::size_t dataSize = stride * std::size_t(rows);
    if (s.dropLastRowPadding) dataSize -= stride - rowBytes;

    // The zero fill supplies the reserved fields, the row padding and the clear bits that packed
    // pixels are ORed into.
    std::vector<std::uint8_t> b(pixelOffset + dataSize, 0);
    b[0] = 'B';
    b[1] = 'M';
    putU32(b, 2, std::uint32_t(b.size()));
    putU32(b, 10, std::uint32_t(pixelOffset));
    putU32(b, 14, std::uint32_t(s.headerSize));
    if (core) {
        putU16(b, 18, std::uint32_t(s.width));
        putU16(b, 20, std::uint32_t(s.height));
        putU16(b, 22, 1);
        putU16(b, 24, std::uint32_t(s.bitsPerPixel));
    } else {
        putU32(b, 18, std::uint32_t(s.width));
        // A negative height goes in as two's complement: -2 becomes 0xFFFFFFFE.
        putU32(b, 22, std::uint32_t(s.height));
        putU16(b, 26, 1);
        putU16(b, 28, std::uint32_t(s.bitsPerPixel));
        putU32(b, 30, s.compression);
        putU32(b, 34, std::uint32_t(dataSize));
        putU32(b, 46, std::uint32_t(s.palette.size()));
        if (s.compression == 3) {
            for (std::size_t c = 0; c < 3; ++c) putU32(b, 54 + 4 * c, s.masks[c]);
        }
    }
    // The palette ends where the pixels begin, so its start is counted back from there, whatever
    // header or masks come before.
    std::size_t at = pixelOffset - s.palette.size() * entry;
    for (std::uint32_t rgb : s.palette) {
        b[at] = std::uint8_t(rgb);
        b[at + 1] = std::uint8_t(rgb >> 8);
        b[at + 2] = std::uint8_t(rgb >> 16);
        at += entry;
    }
    for (int y = 0; y < rows; ++y) {
        // With 2 rows stored bottom-up, sample row 0 lands in file row 1.
        const int fileRow = s.height < 0 ? y : rows - 1 - y;
        std::uint8_t* row = b.data() + pixelOffset + std::size_t(fileRow) * stride;
        for (int x = 0; x < s.width; ++x) {
            const std::uint32_t v = samples[std::size_t(y) * std::size_t(s.width) + std::size_t(x)];
            const std::size_t bit = std::size_t(x) * std::size_t(s.bitsPerPixel);
            switch (s.bitsPerPixel) {
            case 1:
            case 4:
            case 8:
                // The leftmost pixel takes the highest bits. At 4 bits, x = 0 shifts by 4 and x =
                // 1 by 0, sharing one byte; an index too large for its bits would spill into its
                // neighbour.
                row[bit / 8] |= std::uint8_t(v << (8 - s.bitsPerPixel - bit % 8));
                break;
            case 24:
                row[bit / 8] = std::uint8_t(v);
                row[bit / 8 + 1] = std::uint8_t(v >> 8);
                row[bit / 8 + 2] = std::uint8_t(v >> 16);
                break;
            default:
                for (int i = 0; i < s.bitsPerPixel / 8; ++i) row[bit / 8 + std::size_t(i)] = std::uint8_t(v >> (8 * i));
            }
        }
    }
    return b;
}

}  // namespace bmptest
