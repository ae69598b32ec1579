#pragma once
// Writes small JPEG files through libjpeg, for the tests and for the
// fuzzer's seed corpus.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace jpegtest {

struct JpegLayout {
    int width = 0;
    int height = 0;
    bool gray = false;
    bool progressive = false;
    int quality = 75;
};

// `sample(x, y, channel)` gives each pixel's value per channel (one for gray,
// red, green and blue otherwise).
inline std::vector<std::uint8_t> buildJpeg(const JpegLayout& layout, const std::function<unsigned char(int, int, int)>& sample) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(layout.width);
    cinfo.image_height = JDIMENSION(layout.height);
    cinfo.input_components = layout.gray ? 1 : 3;
    cinfo.in_color_space = layout.gray ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, layout.quality, TRUE);
    if (layout.progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    const int channels = cinfo.input_components;
    std::vector<unsigned char> row(std::size_t(layout.width * channels));
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = int(cinfo.next_scanline);
        for (int x = 0; x < layout.width; ++x)
            for (int c = 0; c < channels; ++c) row[std::size_t(x * channels + c)] = sample(x, y, c);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

}  // namespace jpegtest
