#pragma once
#include <optional>

#include "ui/bitmap.h"
#include "ui/element.h"
#include "ui/picture_flags.h"

namespace ui {

// A picture element: shows its picture by its display flags.
class Picture : public Element {
public:
    Picture(std::string name, Rect bounds, PictureFlags flags = {})
        : Element(Kind::Picture, std::move(name), bounds), flags_(flags) {}

    const PictureFlags& flags() const { return flags_; }
    bool hasPicture() const { return picture_.has_value(); }
    // The picture, or nullptr while there is none.
    const Bitmap* picture() const { return picture_ ? &*picture_ : nullptr; }
    // Replaces the picture and re-applies the flags: auto-size takes its size.
    void setPicture(Bitmap b);
    // The picture to paint into: a picture-less element first gets a blank
    // white picture of its own size. Call changed() after painting into it.
    Bitmap& canvas();
    void changed() const { invalidate(); }

    void paint(Canvas& canvas) const override;
    bool opaque() const override;

private:
    PictureFlags flags_;
    std::optional<Bitmap> picture_;
};

}  // namespace ui
