#pragma once
#include <cstdint>

namespace assets {

// What the error box says about a picture that cannot be decoded.
inline constexpr const char* invalidPictureText = "Ungültiges Bild";

// Limits on the pictures the decoders accept, far above anything the game
// shows, so that a hostile header cannot make us allocate gigabytes.
inline constexpr int maxPictureSide = 16384;
inline constexpr std::int64_t maxPicturePixels = std::int64_t(1) << 24;

[[noreturn]] void throwInvalidPicture();

}  // namespace assets
