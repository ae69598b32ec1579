#pragma once
#include <string_view>

// Every sound and picture file the game plays or loads, spelled as the game
// asks for it (the files themselves are found without regard to letter
// case). The code, the catalogue and the tests all take the names from here.
namespace assets {

namespace sounds {
inline constexpr std::string_view marnolux = "marnolux.wav";
inline constexpr std::string_view daspummelnest = "daspummelnest.wav";
inline constexpr std::string_view mann = "mann.wav";
inline constexpr std::string_view sp = "sp.wav";
inline constexpr std::string_view gut = "gut.wav";
inline constexpr std::string_view auf = "auf.wav";
inline constexpr std::string_view beenden = "beenden.wav";
inline constexpr std::string_view ja = "ja.wav";
inline constexpr std::string_view nein = "nein.wav";
inline constexpr std::string_view bisbald = "bisbald.wav";
inline constexpr std::string_view regal = "regal.wav";
inline constexpr std::string_view regal2 = "regal2.wav";
inline constexpr std::string_view muster = "muster.wav";
inline constexpr std::string_view muster2 = "muster2.wav";
inline constexpr std::string_view lok = "lok.wav";
inline constexpr std::string_view lokinRegal = "lokinRegal.wav";
inline constexpr std::string_view eier = "eier.wav";
inline constexpr std::string_view eier2 = "eier2.wav";
inline constexpr std::string_view kafer = "kafer.wav";
inline constexpr std::string_view ver = "ver.wav";
inline constexpr std::string_view gew = "gew.wav";
inline constexpr std::string_view oster = "oster.wav";
inline constexpr std::string_view osterhase = "osterhase.wav";
inline constexpr std::string_view osterei = "osterei.wav";
inline constexpr std::string_view osterhe = "osterhe.wav";
inline constexpr std::string_view uberrasch = "uberrasch";  // passed without an extension
inline constexpr std::string_view oh = "oh.wav";
inline constexpr std::string_view piep = "piep.wav";
// Praise and oops, in the order the draws number them from 1.
inline constexpr std::string_view praise[] = {"guts.wav", "bravo.wav", "fan.wav", "wau.wav", "richtig.wav"};
inline constexpr std::string_view oops[] = {"fast.wav", "traurig.wav", "ups.wav", "falscH.wav"};
}  // namespace sounds

namespace pictures {
inline constexpr std::string_view wiese = "wiese.bmp";
inline constexpr std::string_view ja = "ja.bmp";
inline constexpr std::string_view nein = "nein.bmp";
inline constexpr std::string_view tur = "tur.bmp";
inline constexpr std::string_view muster = "muster.bmp";
inline constexpr std::string_view eiersuch = "eiersuch.bmp";
inline constexpr std::string_view lok2 = "Lok2.bmp";
inline constexpr std::string_view eier = "eier.bmp";
inline constexpr std::string_view hase = "hase.bmp";
inline constexpr std::string_view haseInPuzzle = "Hase.bmp";  // the same file as "hase.bmp"
inline constexpr std::string_view ei = "ei.bmp";
inline constexpr std::string_view hase2 = "hase2.bmp";
// The figures "König1.bmp" … "König7.bmp" are named by assets::figurePictureName.
}  // namespace pictures

}  // namespace assets
