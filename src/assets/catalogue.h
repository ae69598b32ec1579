#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/geometry.h"
#include "ui/picture_flags.h"

// Every picture, sound, cursor, icon and font the game uses that is not drawn
// by code, listed once so that the rest of the game refers to them by name.
namespace assets {

// A picture built into the program for one element of the game window.
struct ResourcePicture {
    std::string_view element;
    std::string_view file;    // in the resource folder; the resource name is this without extension
    ui::PictureFlags flags;
    int width = 0;            // of the stored picture, not of the element
    int height = 0;
    std::string_view sameAs;  // the element whose picture is pixel for pixel the same, if any
};
std::span<const ResourcePicture> resourcePictures();
const ResourcePicture* findResourcePicture(std::string_view element);

// A BMP file beside the program, named as the program spells it, and the
// elements it is loaded into.
struct PictureFile {
    std::string_view file;
    std::vector<std::string_view> elements;
};
std::span<const PictureFile> pictureFiles();

// The player figures: "König1.bmp" ... "König7.bmp" go to Image12 ... Image18.
std::string figurePictureName(int number);
std::string figureElementName(int number);

// Every sound file name as the program passes it to the sound service.
std::span<const std::string_view> soundFiles();

// The two hand cursors, registered as numbered screen cursors.
struct CursorAsset {
    std::string_view resource;
    int screenCursor = 0;
    ui::Point hotSpot;
};
inline constexpr CursorAsset handCursor{"HAND", 20, {0, 0}};
inline constexpr CursorAsset hand2Cursor{"HAND2", 21, {15, 16}};
inline constexpr std::array<CursorAsset, 2> cursors{handCursor, hand2Cursor};

inline constexpr int cursorSize = 32;
// Indexed [y][x]; true where the hand is drawn (white), false where the
// cursor is see-through (black in the resource picture).
using CursorMask = std::array<std::array<bool, cursorSize>, cursorSize>;
// Throws runtime::Error with invalidPictureText when the resource is not a
// 32 x 32 picture, std::invalid_argument when there is no such resource.
CursorMask cursorMask(std::string_view resource);

// The window and file icon: one 32 x 32 picture in 16 colours. Larger
// renderings for the desktop are built in as "pummelnest-<size>" PNG files.
struct IconAsset {
    std::string_view resource;
    int size = 0;
    int colors = 0;
};
inline constexpr IconAsset mainIcon{"MAINICON", 32, 16};
inline constexpr std::string_view desktopIconPrefix = "pummelnest-";

// A font the game asks for by family; none is shipped, the system's stand-in
// is used when a family is absent.
enum class FontHeight {
    cell,       // the whole line cell, internal leading included
    character,  // the characters alone
};
struct FontAsset {
    std::string_view family;
    int height = 0;
    FontHeight measure = FontHeight::character;
};
inline constexpr FontAsset introFont{"Lucida Sans Unicode", 50, FontHeight::cell};
inline constexpr FontAsset levelNumberFont{"MS Sans Serif", 16, FontHeight::character};
inline constexpr FontAsset letterFont{"MS Sans Serif", 32, FontHeight::character};

}  // namespace assets
