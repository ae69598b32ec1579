/*
 * Throws the one error that picture decoding and cursor masks share.
 */
#include "assets/invalid_picture.h"

#include "runtime/error.h"

namespace assets {

void throwInvalidPicture() { throw runtime::Error(invalidPictureText); }

}  // namespace assets
