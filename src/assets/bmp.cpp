/*
 * Turns the bytes of a BMP file into a ui::Bitmap, or throws through throwInvalidPicture as soon
 * as a check fails. decodeBmp has readHeader settle size, depth and masks, checks that the pixel
 * rows fit in the data, then prepares a palette or three Channels and hands the rows one by one to
 * the decoder for that depth. Headers and palette are read through the bounds-checked Reader,
 * while the row decoders use raw pointers and depend on the size check made before them.
 */
#include "assets/bmp.h"

#include <bit>
#include <vector>

#include "assets/invalid_picture.h"

namespace assets {
namespace {

constexpr std::uint32_t compressionRgb = 0;
constexpr std::uint32_t compressionBitfields = 3;
constexpr std::size_t fileHeaderSize = 14;
constexpr std::size_t coreHeaderSize = 12;

void require(bool ok) {
    if (!ok) throwInvalidPicture();
}

// Little-endian reads that refuse to look past the end of the file.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t size() const { return bytes_.size(); }
    std::uint8_t u8(std::size_t at) const {
        require(at < bytes_.size());
        return bytes_[at];
    }
    std::uint16_t u16(std::size_t at) const {
        // Subtracting from the size, instead of adding to the offset, keeps a huge offset from
        // wrapping round and passing the test.
        require(at <= bytes_.size() && bytes_.size() - at >= 2);
        return std::uint16_t(bytes_[at] | bytes_[at + 1] << 8);
    }
    std::uint32_t u32(std::size_t at) const {
        require(at <= bytes_.size() && bytes_.size() - at >= 4);
        return std::uint32_t(bytes_[at]) | std::uint32_t(bytes_[at + 1]) << 8 | std::uint32_t(bytes_[at + 2]) << 16 |
               std::uint32_t(bytes_[at + 3]) << 24;
    }
    std::int32_t i32(std::size_t at) const { return std::int32_t(u32(at)); }
    const std::uint8_t* data() const { return bytes_.data(); }

private:
    std::span<const std::uint8_t> bytes_;
};

// One colour channel of a bit-field pixel, widened or narrowed to 8 bits.
class Channel {
public:
    Channel() = default;  // only a placeholder for pictures without bit fields
    Channel(std::uint32_t mask, int bitsPerPixel) : mask_(mask) {
        // Computed in 64 bits because bitsPerPixel can be 32, and shifting a 32-bit value by 32 is
        // undefined.
        const std::uint64_t usable = (std::uint64_t(1) << bitsPerPixel) - 1;
        // A zero mask has no run of bits to measure, and a mask above usable names bits the pixel
        // does not have.
        require(mask != 0 && mask <= usable);
        // Mask 0x7C00, for example, gives a shift of 10 and 5 bits.
        shift_ = std::countr_zero(mask);
        bits_ = std::popcount(mask);
        require(std::countr_one(mask >> shift_) == bits_);  // one contiguous run of bits
    }
    int operator()(std::uint32_t pixel) const {
        const std::uint32_t v = (pixel & mask_) >> shift_;
        // Wide channels keep their top 8 bits: a 10-bit 1023 is shifted right by 2 and gives 255.
        if (bits_ >= 8) return int(v >> (bits_ - 8));
        const std::uint32_t top = (std::uint32_t(1) << bits_) - 1;
        // Scales to 0..255 with rounding, so full strength stays full: of 5 bits, 31 gives 255 and
        // 16 gives (4080 + 15) / 31 = 132.
        return int((v * 255 + top / 2) / top);
    }

private:
    std::uint32_t mask_ = 0xFF;
    int shift_ = 0;
    int bits_ = 8;
};

struct Header {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint32_t compression = compressionRgb;
    std::uint32_t colorsUsed = 0;
    std::size_t paletteEntrySize = 4;
    std::size_t headersEnd = 0;  // file header, info header and separate masks
    std::uint32_t masks[3] = {0, 0, 0};
};

bool isInfoHeaderSize(std::uint32_t size) {
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

Header readHeader(const Reader& in) {
    require(in.u8(0) == 'B' && in.u8(1) == 'M');
    const std::uint32_t headerSize = in.u32(fileHeaderSize);
    Header h;
    // Held in 64 bits so that negating the lowest 32-bit value, further down, cannot overflow.
    std::int64_t height = 0;
    if (headerSize == coreHeaderSize) {
        h.width = in.u16(18);
        height = in.u16(20);
        require(in.u16(22) == 1);
        h.bitsPerPixel = in.u16(24);
        h.paletteEntrySize = 3;
        h.headersEnd = fileHeaderSize + coreHeaderSize;
        require(h.bitsPerPixel == 1 || h.bitsPerPixel == 4 || h.bitsPerPixel == 8 || h.bitsPerPixel == 24);
    } else {
        require(isInfoHeaderSize(headerSize));
        h.headersEnd = fileHeaderSize + headerSize;
        require(h.headersEnd <= in.size());
        h.width = in.i32(18);
        height = in.i32(22);
        require(in.u16(26) == 1);
        h.bitsPerPixel = in.u16(28);
        h.compression = in.u32(30);
        h.colorsUsed = in.u32(46);
        const int bpp = h.bitsPerPixel;
        if (h.compression == compressionRgb) {
            require(bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32);
        } else {
            require(h.compression == compressionBitfields);
            require(bpp == 16 || bpp == 32);
            // A plain info header is followed by the masks; longer headers hold them.
            if (headerSize == 40) h.headersEnd += 12;
            // The masks start at byte 54 in both layouts, right behind the first 40 header bytes,
            // so one read serves them all.
            for (int c = 0; c < 3; ++c) h.masks[c] = in.u32(fileHeaderSize + 40 + 4 * std::size_t(c));
        }
    }
    // A negative height marks rows stored from the top down; its magnitude is the real height.
    if (height < 0) {
        h.topDown = true;
        height = -height;
    }
    // A width of at least 1 also keeps the stride above zero, which decodeBmp divides by.
    require(h.width > 0 && height > 0);
    require(h.width <= maxPictureSide && height <= maxPictureSide);
    // Two sides can pass singly and still make too large an area: 16384 x 16384 is 2^28 pixels,
    // against a limit of 2^24.
    require(std::int64_t(h.width) * height <= maxPicturePixels);
    h.height = int(height);
    // Without bit fields the layout is fixed: 5 bits a channel at 16 bits per pixel, 8 bits a
    // channel at 32. Filling in the masks lets both go through the same Channel code.
    if (h.compression == compressionRgb && h.bitsPerPixel == 16) {
        h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;
    } else if (h.compression == compressionRgb && h.bitsPerPixel == 32) {
        h.masks[0] = 0xFF0000, h.masks[1] = 0x00FF00, h.masks[2] = 0x0000FF;
    }
    return h;
}

// The palette entries that lie between the headers and the pixel data; a
// pixel that names an entry beyond them makes the picture invalid.
std::vector<ui::Pixel> readPalette(const Reader& in, const Header& h, std::size_t pixelOffset) {
    const std::uint32_t full = std::uint32_t(1) << h.bitsPerPixel;
    require(h.colorsUsed <= full);
    // Zero colours used stands for the full palette, such as 256 entries at 8 bits per pixel.
    const std::size_t declared = h.colorsUsed != 0 ? h.colorsUsed : full;
    // The subtraction cannot wrap, because decodeBmp has already required pixelOffset to be at
    // least headersEnd.
    const std::size_t room = (pixelOffset - h.headersEnd) / h.paletteEntrySize;
    const std::size_t count = std::min(declared, room);
    require(count > 0);
    std::vector<ui::Pixel> palette(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = h.headersEnd + i * h.paletteEntrySize;
        // Entries are stored blue, green, red; a fourth byte, where there is one, is skipped by
        // the entry size.
        palette[i] = ui::pixelRgb(in.u8(at + 2), in.u8(at + 1), in.u8(at));
    }
    return palette;
}

void decodeIndexedRow(const std::uint8_t* src, int width, int bpp, const std::vector<ui::Pixel>& palette,
                      ui::Pixel* dst) {
    const int perByte = 8 / bpp;
    const unsigned valueMask = (1u << bpp) - 1;
    for (int x = 0; x < width; ++x) {
        const unsigned byte = src[x / perByte];
        // The leftmost pixel sits in the highest bits: at 4 bits per pixel, x = 0 shifts by 4 and
        // x = 1 by 0.
        const int shift = 8 - bpp * (x % perByte + 1);
        const unsigned index = byte >> shift & valueMask;
        // The palette may be shorter than the depth allows, so each index is checked before it is
        // used.
        require(index < palette.size());
        dst[x] = palette[index];
    }
}

void decodeMaskedRow(const std::uint8_t* src, int width, int bpp, const Channel (&rgb)[3], ui::Pixel* dst) {
    for (int x = 0; x < width; ++x) {
        std::uint32_t v;
        if (bpp == 16) {
            v = std::uint32_t(src[2 * x] | src[2 * x + 1] << 8);
        } else {
            const std::uint8_t* p = src + 4 * std::size_t(x);
            v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
        }
        dst[x] = ui::pixelRgb(rgb[0](v), rgb[1](v), rgb[2](v));
    }
}

void decodeRgbRow(const std::uint8_t* src, int width, ui::Pixel* dst) {
    for (int x = 0; x < width; ++x, src += 3) dst[x] = ui::pixelRgb(src[2], src[1], src[0]);
}

}  // namespace

ui::Bitmap decodeBmp(std::span<const std::uint8_t> bytes) {
    const Reader in(bytes);
    const Header h = readHeader(in);
    const std::size_t pixelOffset = in.u32(10);
    // Pixel data may not overlap the headers or start past the end; the subtractions that follow
    // here and in readPalette rely on this.
    require(pixelOffset >= h.headersEnd && pixelOffset <= in.size());

    const std::uint64_t bitsPerRow = std::uint64_t(h.width) * std::uint64_t(h.bitsPerPixel);
    // Rows are padded to a multiple of 4 bytes. Three pixels at 24 bits are 72 bits: rowBytes is 9
    // and stride is 12.
    const std::uint64_t stride = (bitsPerRow + 31) / 32 * 4;
    const std::uint64_t rowBytes = (bitsPerRow + 7) / 8;
    const std::uint64_t available = in.size() - pixelOffset;
    // The last row may come without its padding; every other row needs all of it.
    require(rowBytes <= available && std::uint64_t(h.height - 1) <= (available - rowBytes) / stride);

    std::vector<ui::Pixel> palette;
    if (h.bitsPerPixel <= 8) palette = readPalette(in, h, pixelOffset);
    // Stays at its defaults for the depths that never reach decodeMaskedRow.
    Channel rgb[3];
    if (h.bitsPerPixel == 16 || h.bitsPerPixel == 32) {
        for (int c = 0; c < 3; ++c) rgb[c] = Channel(h.masks[c], h.bitsPerPixel);
    }

    // Allocated only now, when the file is known to hold data for the claimed size.
    ui::Bitmap picture(h.width, h.height);
    for (int y = 0; y < h.height; ++y) {
        const std::uint8_t* src = in.data() + pixelOffset + std::size_t(y) * stride;
        // Bottom-up files store the last row first, so their row 0 lands at height - 1.
        ui::Pixel* dst = picture.row(h.topDown ? y : h.height - 1 - y);
        if (h.bitsPerPixel <= 8) {
            decodeIndexedRow(src, h.width, h.bitsPerPixel, palette, dst);
        } else if (h.bitsPerPixel == 24) {
            decodeRgbRow(src, h.width, dst);
        } else {
            decodeMaskedRow(src, h.width, h.bitsPerPixel, rgb, dst);
        }
    }
    return picture;
}

}  // namespace assets
