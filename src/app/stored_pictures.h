#pragma once
#include "ui/window.h"

namespace app {

// Gives every element that has a picture built into the program its picture.
// Elements that the window does not (yet) hold are skipped.
void giveStoredPictures(ui::Window& window);

}  // namespace app
