/*
 * Holds the fixed tables that tie window elements to their pictures and list the sound files, and
 * derives cursor masks from resource pictures. The tables are handed out as spans over storage
 * that lasts as long as the program, so callers can keep the views. The picture file table alone
 * is built at run time, since the figure names are composed from numbers; the others are
 * compile-time constants.
 */
#include "assets/catalogue.h"

#include "assets/file_names.h"

#include "assets/invalid_picture.h"
#include "assets/names.h"
#include "assets/resources.h"

namespace assets {
namespace {

constexpr ui::PictureFlags keyed{.transparent = true};
constexpr ui::PictureFlags keyedStretched{.transparent = true, .stretch = true};
constexpr ui::PictureFlags keyedAutoSize{.transparent = true, .autoSize = true};
constexpr ui::PictureFlags autoSize{.autoSize = true};
constexpr ui::PictureFlags centred{.center = true};

// The key colour is white unless noted.
constexpr ResourcePicture resourcePictureTable[] = {
    {"Image1", "Image1.jpg", autoSize, 659, 389, ""},  // the room, a baseline JPEG
    {"Image11", "Image11.bmp", keyed, 187, 261, ""},  // the shelf
    {"Image2", "Image2.bmp", keyedStretched, 30, 76, ""},  // room figure, keyed purple (124, 0, 252)
    {"Image4", "Image4.bmp", keyedAutoSize, 40, 40, "Apfel"},
    {"Image5", "Image5.bmp", keyedAutoSize, 40, 40, "Banane"},
    {"Image6", "Image6.bmp", keyedAutoSize, 40, 40, "Kirsche"},
    {"Image7", "Image7.bmp", keyedAutoSize, 40, 40, "Birne"},
    {"Image20", "Image20.bmp", keyed, 44, 41, ""},  // locomotive, keyed black
    {"Image23", "Image23.bmp", keyedAutoSize, 44, 41, ""},  // eggs
    {"Image25", "Image25.bmp", keyed, 44, 28, "kafer"},  // beetle
    {"Apfel", "Apfel.bmp", keyed, 40, 40, ""},
    {"Kirsche", "Kirsche.bmp", keyed, 40, 40, ""},
    {"Birne", "Birne.bmp", keyedStretched, 40, 40, ""},
    {"Traube", "Traube.bmp", keyedAutoSize, 40, 40, ""},
    {"Banane", "Banane.bmp", keyedAutoSize, 40, 40, ""},
    {"frage", "frage.bmp", keyed, 40, 40, ""},
    {"leer", "leer.bmp", centred, 300, 200, ""},  // plain white
    {"kafer", "kafer.bmp", keyed, 44, 28, ""},  // shown in a 42 x 27 element
    {"feind", "feind.bmp", keyed, 43, 34, ""},
    {"feind2", "feind2.bmp", keyed, 43, 34, "feind"},
    {"ziel", "ziel.bmp", keyedAutoSize, 64, 99, ""},
    {"Image30", "Image30.bmp", keyed, 97, 95, ""},  // lower egg shell
    {"Image31", "Image31.bmp", keyed, 100, 59, ""},  // egg cap
    {"Image32", "Image32.bmp", keyed, 90, 90, ""},  // chick
};

// Filled during start-up, before main in the usual case, so code that runs in another file's
// static initialisers cannot count on it being there.
const std::vector<PictureFile> pictureFileTable = [] {
    std::vector<PictureFile> table = {
        {pictures::wiese, {"Image19"}},
        {pictures::ja, {"Image9"}},
        {pictures::nein, {"Image10"}},
        {pictures::tur, {"Image3"}},
        {pictures::muster, {"Image8"}},
    };
    // Static because the table stores only string_views: these strings must outlive the lambda
    // that builds it. The same goes for the element names below.
    static const std::string figures[] = {figurePictureName(1), figurePictureName(2), figurePictureName(3), figurePictureName(4),
                                          figurePictureName(5), figurePictureName(6), figurePictureName(7)};
    static const std::string figureElements[] = {figureElementName(1), figureElementName(2), figureElementName(3), figureElementName(4),
                                                 figureElementName(5), figureElementName(6), figureElementName(7)};
    // Pairs names by position: index 0 is figure 1 with Image12, index 6 is figure 7 with Image18.
    // The bound has to match the length of both arrays.
    for (std::size_t n = 0; n < 7; ++n) table.push_back({figures[n], {figureElements[n]}});
    table.insert(table.end(), {
        {pictures::eiersuch, {"Image22"}},
        {pictures::lok2, {"Image21"}},
        {pictures::eier, {"Image24"}},
        {pictures::hase, {"Image26"}},
        {pictures::haseInPuzzle, {"hase"}},
        {pictures::ei, {"Image27", "Image28", "ei"}},
        {pictures::hase2, {"Image29"}},
    });
    return table;
}();

// The praise and oops sounds are listed index by index, so a sound added to either array in
// file_names.h also needs its own entry here.
constexpr std::string_view soundFileTable[] = {
    sounds::marnolux, sounds::daspummelnest, sounds::mann,
    sounds::sp, sounds::gut, sounds::auf,
    sounds::beenden, sounds::ja, sounds::nein, sounds::bisbald,
    sounds::regal, sounds::regal2,
    sounds::muster, sounds::muster2,
    sounds::lok, sounds::lokinRegal,
    sounds::eier, sounds::eier2,
    sounds::kafer, sounds::ver, sounds::gew,
    sounds::oster, sounds::osterhase, sounds::osterei, sounds::osterhe,
    sounds::uberrasch,
    sounds::oh, sounds::piep,
    sounds::praise[0], sounds::praise[1], sounds::praise[2], sounds::praise[3], sounds::praise[4],
    sounds::oops[0], sounds::oops[1], sounds::oops[2], sounds::oops[3],
};

}  // namespace

std::span<const ResourcePicture> resourcePictures() { return resourcePictureTable; }

// Searches in table order without regard to letter case. The result points into the static table
// and is not the caller's to free; an unknown element gives nullptr.
const ResourcePicture* findResourcePicture(std::string_view element) {
    for (const ResourcePicture& p : resourcePictureTable) {
        if (sameNameIgnoringCase(p.element, element)) return &p;
    }
    return nullptr;
}

std::span<const PictureFile> pictureFiles() { return pictureFileTable; }

// The number is not checked: only 1 to 7 give a name that pictureFiles lists.
std::string figurePictureName(int number) { return "König" + std::to_string(number) + ".bmp"; }

// The elements are offset by 11, so figure 1 is Image12.
std::string figureElementName(int number) { return "Image" + std::to_string(number + 11); }

std::span<const std::string_view> soundFiles() { return soundFileTable; }

CursorMask cursorMask(std::string_view resource) {
    const ui::Bitmap picture = resourcePicture(resource);
    // The loops below read a fixed 32 x 32 square, so a picture of another size is turned away
    // before a pixel is read.
    if (picture.width() != cursorSize || picture.height() != cursorSize) throwInvalidPicture();
    CursorMask mask{};
    for (int y = 0; y < cursorSize; ++y) {
        // Only exact white counts as part of the hand; a pixel even one step off white becomes
        // see-through.
        for (int x = 0; x < cursorSize; ++x) mask[y][x] = picture.at(x, y) == 0xFFFFFF;
    }
    return mask;
}

}  // namespace assets
