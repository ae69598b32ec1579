/*
 * Walks the table of built-in pictures and sets each one on the window's ui::Picture of that name,
 * if present.
 */
#include "app/stored_pictures.h"

#include "assets/catalogue.h"
#include "assets/resources.h"
#include "ui/picture.h"

namespace app {

void giveStoredPictures(ui::Window& window) {
    for (const assets::ResourcePicture& r : assets::resourcePictures())
        if (auto* picture = dynamic_cast<ui::Picture*>(window.find(r.element)))
            picture->setPicture(assets::resourcePicture(r.element));
}

}  // namespace app
