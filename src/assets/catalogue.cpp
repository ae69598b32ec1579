#include "assets/catalogue.h"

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

const std::vector<PictureFile> pictureFileTable = {
    {"wiese.bmp", {"Image19"}},
    {"ja.bmp", {"Image9"}},
    {"nein.bmp", {"Image10"}},
    {"tur.bmp", {"Image3"}},
    {"muster.bmp", {"Image8"}},
    {"König1.bmp", {"Image12"}},
    {"König2.bmp", {"Image13"}},
    {"König3.bmp", {"Image14"}},
    {"König4.bmp", {"Image15"}},
    {"König5.bmp", {"Image16"}},
    {"König6.bmp", {"Image17"}},
    {"König7.bmp", {"Image18"}},
    {"eiersuch.bmp", {"Image22"}},
    {"Lok2.bmp", {"Image21"}},
    {"eier.bmp", {"Image24"}},
    {"hase.bmp", {"Image26"}},
    {"Hase.bmp", {"hase"}},
    {"ei.bmp", {"Image27", "Image28", "ei"}},
    {"hase2.bmp", {"Image29"}},
};

constexpr std::string_view praiseSoundTable[] = {"guts.wav", "bravo.wav", "fan.wav", "wau.wav", "richtig.wav"};
constexpr std::string_view oopsSoundTable[] = {"fast.wav", "traurig.wav", "ups.wav", "falscH.wav"};

constexpr std::string_view soundFileTable[] = {
    "marnolux.wav", "daspummelnest.wav", "mann.wav",
    "sp.wav", "gut.wav", "auf.wav",
    "beenden.wav", "ja.wav", "nein.wav", "bisbald.wav",
    "regal.wav", "regal2.wav",
    "muster.wav", "muster2.wav",
    "lok.wav", "lokinRegal.wav",
    "eier.wav", "eier2.wav",
    "kafer.wav", "ver.wav", "gew.wav",
    "oster.wav", "osterhase.wav", "osterei.wav", "osterhe.wav",
    "uberrasch",  // passed without an extension
    "oh.wav", "piep.wav",
    "guts.wav", "bravo.wav", "fan.wav", "wau.wav", "richtig.wav",
    "fast.wav", "traurig.wav", "ups.wav", "falscH.wav",
};

}  // namespace

std::span<const ResourcePicture> resourcePictures() { return resourcePictureTable; }

const ResourcePicture* findResourcePicture(std::string_view element) {
    for (const ResourcePicture& p : resourcePictureTable) {
        if (sameNameIgnoringCase(p.element, element)) return &p;
    }
    return nullptr;
}

std::span<const PictureFile> pictureFiles() { return pictureFileTable; }

std::string figurePictureName(int number) { return "König" + std::to_string(number) + ".bmp"; }

std::string figureElementName(int number) { return "Image" + std::to_string(number + 11); }

std::span<const std::string_view> soundFiles() { return soundFileTable; }
std::span<const std::string_view> praiseSounds() { return praiseSoundTable; }
std::span<const std::string_view> oopsSounds() { return oopsSoundTable; }

CursorMask cursorMask(std::string_view resource) {
    const ui::Bitmap picture = resourcePicture(resource);
    if (picture.width() != cursorSize || picture.height() != cursorSize) throwInvalidPicture();
    CursorMask mask{};
    for (int y = 0; y < cursorSize; ++y) {
        for (int x = 0; x < cursorSize; ++x) mask[y][x] = picture.at(x, y) == 0xFFFFFF;
    }
    return mask;
}

}  // namespace assets
