/*
 * Loads a picture from the context's own `dir` into an element.
 */
#include "app/context.h"

#include "assets/picture_file.h"

namespace app {

void Context::loadPicture(ui::Picture& element, std::string_view file) const {
    element.setPicture(assets::loadPictureFile(dir, file));
}

}  // namespace app
