#include "assets/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "assets/invalid_picture.h"

namespace assets {
namespace {

// Far more scans than any real progressive file has; a hostile one can ask
// for thousands, each of which costs a pass over the whole picture.
constexpr int maxScans = 100;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

// libjpeg's own handler would end the program.
[[noreturn]] void onError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->escape, 1);
}

// Warnings mean damaged data (a truncated file, say, which libjpeg would
// otherwise fill with grey), so they end the decode as well.
void onMessage(j_common_ptr cinfo, int level) {
    if (level < 0) onError(cinfo);
}

void onProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > maxScans) onError(cinfo);
}

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// Everything between setjmp and a possible longjmp lives in C structs or in
// `out`, which is owned by the caller, so jumping out skips no destructor.
bool decodeInto(std::span<const std::uint8_t> bytes, Decoded& out) {
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    progress.progress_monitor = onProgress;

    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > unsigned(maxPictureSide) ||
        cinfo.image_height > unsigned(maxPictureSide) ||
        std::int64_t(cinfo.image_width) * cinfo.image_height > maxPicturePixels) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    out.width = int(cinfo.output_width);
    out.height = int(cinfo.output_height);
    out.rgb.resize(std::size_t(out.width) * std::size_t(out.height) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.rgb.data() + std::size_t(cinfo.output_scanline) * std::size_t(out.width) * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

ui::Bitmap decodeJpeg(std::span<const std::uint8_t> bytes) {
    Decoded decoded;
    if (bytes.empty() || !decodeInto(bytes, decoded)) throwInvalidPicture();
    ui::Bitmap picture(decoded.width, decoded.height);
    const std::uint8_t* p = decoded.rgb.data();
    for (ui::Pixel& px : picture.pixels()) {
        px = ui::pixelRgb(p[0], p[1], p[2]);
        p += 3;
    }
    return picture;
}

}  // namespace assets
