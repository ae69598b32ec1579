/*
 * Checks how platform::virtualKey turns SDL keycodes into Windows virtual-key codes. A table pins
 * exact pairs, then a sweep over scancodes and characters checks that no code is 0 and that arrow
 * codes come from arrow keys alone.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/desktop/desktop_runner.h"

using platform::virtualKey;

namespace PN_TEST_FILE {

struct Case {
    SDL_Keycode sdl;
    int vk;
};

// Codes 37 to 40 are also the characters % & ' and (, so a character passed through unchanged
// could be taken for an arrow; SDLK_QUOTE is 39 and must become 222.
bool isArrow(int vk) { return vk >= 37 && vk <= 40; }

TEST(VirtualKey, KeysGetTheirWindowsCodes) {
    // SDL's letter keycodes are lower case: SDLK_a is 97, which as a virtual key is keypad 1, so
    // it must become 'A', 65. Several keys may share a code, as left and right Shift do with 16.
    const Case cases[] = {
        {SDLK_ESCAPE, 27}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_SPACE, 32}, {SDLK_TAB, 9}, {SDLK_BACKSPACE, 8},
        {SDLK_LEFT, 37}, {SDLK_UP, 38}, {SDLK_RIGHT, 39}, {SDLK_DOWN, 40},
        {SDLK_a, 'A'}, {SDLK_z, 'Z'}, {SDLK_0, '0'}, {SDLK_9, '9'},
        {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17}, {SDLK_LALT, 18}, {SDLK_RALT, 18},
        {SDLK_F1, 112}, {SDLK_F5, 116}, {SDLK_F12, 123}, {SDLK_F13, 124}, {SDLK_F24, 135},
        {SDLK_KP_0, 96}, {SDLK_KP_1, 97}, {SDLK_KP_5, 101}, {SDLK_KP_9, 105},
        {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107}, {SDLK_KP_MINUS, 109}, {SDLK_KP_PERIOD, 110}, {SDLK_KP_DIVIDE, 111},
        {SDLK_HOME, 36}, {SDLK_END, 35}, {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34}, {SDLK_INSERT, 45}, {SDLK_DELETE, 46},
        {SDLK_CAPSLOCK, 20}, {SDLK_NUMLOCKCLEAR, 144}, {SDLK_PAUSE, 19}, {SDLK_PRINTSCREEN, 44}, {SDLK_LGUI, 91},
        {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187}, {SDLK_COMMA, 188}, {SDLK_MINUS, 189}, {SDLK_PERIOD, 190},
        {SDLK_SLASH, 191}, {SDLK_BACKQUOTE, 192}, {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},
        {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222}, {SDLK_PLUS, 187}, {SDLK_HASH, 191}, {SDLK_LESS, 226},
        {0xFC, 186}, {0xF6, 192}, {0xE4, 222}, {0xDF, 219},  // ü ö ä ß
    };
    for (const Case& c : cases) EXPECT_EQ(virtualKey(c.sdl), c.vk) << SDL_GetKeyName(c.sdl) << " (" << c.sdl << ")";
}

// Nothing is dropped: every key of the keyboard, and every character a
// layout can put on a key, reaches the game, and only the four arrow keys
// come as arrows.
TEST(VirtualKey, EveryKeyHasACodeAndOnlyTheArrowsAreArrows) {
    const SDL_Keycode arrows[] = {SDLK_LEFT, SDLK_UP, SDLK_RIGHT, SDLK_DOWN};
    auto check = [&](SDL_Keycode k) {
        const int vk = virtualKey(k);
        EXPECT_NE(vk, 0) << k;
        const bool arrow = std::find(std::begin(arrows), std::end(arrows), k) != std::end(arrows);
        EXPECT_EQ(isArrow(vk), arrow) << k << " gives " << vk;
    };
    // Keycodes made from scancodes carry a high bit, so they don't overlap the characters below.
    // Both loops start at 0, so even SDLK_UNKNOWN needs a nonzero code.
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) check(SDL_SCANCODE_TO_KEYCODE(scancode));
    for (SDL_Keycode character = 0; character < 0x3000; ++character) check(character);
}

}  // namespace PN_TEST_FILE
