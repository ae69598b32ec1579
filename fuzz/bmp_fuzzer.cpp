// libFuzzer target: any input either decodes to a non-empty picture or gives
// the invalid-picture error; everything else (a crash, a sanitizer report,
// another exception, a hang) is a finding.
#include <cstdint>
#include <string_view>

#include "assets/bmp.h"
#include "assets/invalid_picture.h"
#include "runtime/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const ui::Bitmap picture = assets::decodeBmp({data, size});
        if (picture.empty()) __builtin_trap();
    } catch (const runtime::Error& e) {
        if (std::string_view(e.what()) != assets::invalidPictureText) __builtin_trap();
    }
    return 0;
}
