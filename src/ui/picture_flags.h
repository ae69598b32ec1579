#pragma once

namespace ui {

// How a picture element shows its picture.
struct PictureFlags {
    bool transparent = false;  // leave out every pixel of the bottom-left pixel's colour
    bool stretch = false;      // scale the picture to the element's size
    bool autoSize = false;     // the element takes the picture's size (wins over stretch)
    bool center = false;       // centre the picture, unscaled
};

}  // namespace ui
