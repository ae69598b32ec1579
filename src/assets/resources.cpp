/*
 * Finds built-in resources by a linear search that ignores letter case and hands out their raw
 * bytes or a decoded picture. The extension of the stored file name chooses the decoder, not the
 * bytes.
 */
#include "assets/resources.h"

#include <stdexcept>
#include <string>

#include "assets/bmp.h"
#include "assets/embedded_resources.h"
#include "assets/jpeg.h"
#include "assets/names.h"

namespace assets {
namespace {

const embedded::Resource* find(std::string_view name) {
    for (const embedded::Resource& r : embedded::all()) {
        if (sameNameIgnoringCase(r.name, name)) return &r;
    }
    return nullptr;
}

bool endsWithIgnoringCase(std::string_view s, std::string_view suffix) {
    // The size is tested first, because for a shorter string the subtraction would wrap and substr
    // would throw.
    return s.size() >= suffix.size() && sameNameIgnoringCase(s.substr(s.size() - suffix.size()), suffix);
}

}  // namespace

std::span<const std::uint8_t> resourceBytes(std::string_view name) {
    const embedded::Resource* r = find(name);
    return r ? r->bytes : std::span<const std::uint8_t>{};
}

ui::Bitmap resourcePicture(std::string_view element) {
    const embedded::Resource* r = find(element);
    if (r && endsWithIgnoringCase(r->file, ".bmp")) return decodeBmp(r->bytes);
    if (r && endsWithIgnoringCase(r->file, ".jpg")) return decodeJpeg(r->bytes);
    // Reached for an unknown name and for a resource with another extension alike.
    throw std::invalid_argument("no built-in picture named " + std::string(element));
}

}  // namespace assets
