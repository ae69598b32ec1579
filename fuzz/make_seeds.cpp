// Writes the fuzzers' seed corpus: a valid file of every BMP layout the
// decoder reads, and a few small JPEGs.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bmp_builder.h"
#include "jpeg_builder.h"

namespace {

// Binary mode keeps a byte 0x0A from becoming two on systems that translate line ends, and a file
// already at the path is replaced.
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Sample i is i times an odd constant, wrapped at 32 bits and reduced below `modulo`, so each run
// gives the same varied values: with 256 they start 0, 177, 98, with 2 they alternate 0, 1.
std::vector<std::uint32_t> samples(int count, std::uint32_t modulo) {
    std::vector<std::uint32_t> v(std::size_t(count), 0);
    for (int i = 0; i < count; ++i) v[std::size_t(i)] = std::uint32_t(i * 2654435761u) % modulo;
    return v;
}

void writeBmps(const std::filesystem::path& dir) {
    struct Seed {
        const char* name;
        int header, width, height, bpp;
        std::uint32_t compression;
        std::uint32_t r, g, b;
    };
    // Only the rows with compression 3, BMP's bit fields, carry masks. A negative height marks a
    // file whose rows run from the top down.
    const Seed seeds[] = {
        {"info1", 40, 13, 5, 1, 0, 0, 0, 0},          {"core1", 12, 9, 3, 1, 0, 0, 0, 0},
        {"info4", 40, 7, 4, 4, 0, 0, 0, 0},           {"core4", 12, 5, 3, 4, 0, 0, 0, 0},
        {"info8", 40, 6, 3, 8, 0, 0, 0, 0},           {"core8", 12, 3, 3, 8, 0, 0, 0, 0},
        {"info8TopDown", 40, 5, -4, 8, 0, 0, 0, 0},   {"info24", 40, 5, 3, 24, 0, 0, 0, 0},
        {"core24", 12, 4, 2, 24, 0, 0, 0, 0},         {"info24TopDown", 40, 3, -3, 24, 0, 0, 0, 0},
        {"v4_24", 108, 3, 2, 24, 0, 0, 0, 0},         {"v5_24TopDown", 124, 3, -2, 24, 0, 0, 0, 0},
        {"info16", 40, 5, 2, 16, 0, 0, 0, 0},         {"info16Fields565", 40, 3, 3, 16, 3, 0xF800, 0x07E0, 0x001F},
        {"v3_16Fields", 56, 3, 2, 16, 3, 0x7C00, 0x03E0, 0x001F},
        {"info32", 40, 3, 2, 32, 0, 0, 0, 0},
        {"info32Fields", 40, 2, 2, 32, 3, 0x000000FF, 0x0000FF00, 0x00FF0000},
        {"v4_32Fields", 108, 2, -2, 32, 3, 0xFF000000, 0x00FF0000, 0x0000FF00},
        {"v5_32Fields", 124, 3, 1, 32, 3, 0x00FF0000, 0x0000FF00, 0x000000FF},
    };
    for (const Seed& s : seeds) {
        bmptest::BmpLayout layout;
        layout.headerSize = s.header;
        layout.width = s.width;
        layout.height = s.height;
        layout.bitsPerPixel = s.bpp;
        layout.compression = s.compression;
        layout.masks[0] = s.r, layout.masks[1] = s.g, layout.masks[2] = s.b;
        // The 32-bit layouts keep this value: 2 to the power of 32 itself doesn't fit the type, so
        // the largest number that does stands in for it.
        std::uint32_t modulo = 0xFFFFFFFFu;
        if (s.bpp <= 8) {
            const int colours = 1 << s.bpp;
            // The factor makes every entry differ: entry 1 is 0x010305 and entry 15 is 0x0F2D4B.
            for (int i = 0; i < colours; ++i) layout.palette.push_back(std::uint32_t(i) * 0x010305u);
            // Samples are palette indexes here, so they must stay below the number of entries.
            modulo = std::uint32_t(colours);
        } else if (s.bpp == 16) {
            modulo = 0x10000;
        } else if (s.bpp == 24) {
            modulo = 0x1000000;
        }
        // The sign only tells the row order, so the samples are counted by the height's magnitude:
        // 5 by -4 needs 20.
        const int rows = s.height < 0 ? -s.height : s.height;
        writeFile(dir / (std::string(s.name) + ".bmp"), bmptest::buildBmp(layout, samples(s.width * rows, modulo)));
    }
}

// Stripes that change along every row and from row to row.
std::vector<std::uint8_t> encodeJpeg(int width, int height, bool gray, bool progressive) {
    const int channels = gray ? 1 : 3;
    return jpegtest::buildJpeg({.width = width, .height = height, .gray = gray, .progressive = progressive},
                               [channels](int x, int y, int channel) { return (unsigned char)((x * channels + channel) * 7 + y * 13); });
}

void writeJpegs(const std::filesystem::path& dir) {
    // 17 by 9 is one past a multiple of 8 both ways, which leaves partly filled blocks at the
    // right and bottom edges; the 16 by 16 picture fills its blocks exactly.
    writeFile(dir / "baseline.jpg", encodeJpeg(17, 9, false, false));
    writeFile(dir / "progressive.jpg", encodeJpeg(16, 16, false, true));
    writeFile(dir / "gray.jpg", encodeJpeg(8, 5, true, false));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s BMP_SEED_DIR JPEG_SEED_DIR\n", argv[0]);
        return 2;
    }
    // The folders must exist before the writers run, since opening an output stream creates a file
    // but no folder.
    std::filesystem::create_directories(argv[1]);
    std::filesystem::create_directories(argv[2]);
    writeBmps(argv[1]);
    writeJpegs(argv[2]);
    return 0;
}
