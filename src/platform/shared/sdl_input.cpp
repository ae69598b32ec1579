/*
 * Translates SDL's keys and mouse buttons into the game's own input values. keyInput turns a real
 * key event into a runtime::InputEvent by way of virtualKey, which computes letters, digits and
 * function keys and looks the rest up in a table. keyPress builds the same kind of event from a
 * code that is already the game's. Nothing is remembered between calls.
 */
#include "platform/shared/sdl_input.h"

#include <SDL.h>

namespace platform {

namespace {

// One row of the table: SDL's key code and the game's code for it.
struct KeyCode {
    SDL_Keycode sdl;
    int vk;
};

// Several keys may share one code, as Return and the keypad's Enter do with 13, so the table can't
// be read backwards to find the key.
constexpr KeyCode namedKeys[] = {
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9}, {SDLK_CLEAR, 12}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17},
    {SDLK_LALT, 18}, {SDLK_RALT, 18}, {SDLK_MODE, 18},  // AltGr
    {SDLK_PAUSE, 19}, {SDLK_CAPSLOCK, 20}, {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},
    {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34}, {SDLK_END, 35}, {SDLK_HOME, 36},
    {SDLK_LEFT, 37}, {SDLK_UP, 38}, {SDLK_RIGHT, 39}, {SDLK_DOWN, 40},
    {SDLK_SELECT, 41}, {SDLK_EXECUTE, 43}, {SDLK_PRINTSCREEN, 44}, {SDLK_INSERT, 45}, {SDLK_DELETE, 46}, {SDLK_HELP, 47},
    {SDLK_LGUI, 91}, {SDLK_RGUI, 92}, {SDLK_APPLICATION, 93}, {SDLK_MENU, 93}, {SDLK_SLEEP, 95},
    {SDLK_KP_0, 96}, {SDLK_KP_1, 97}, {SDLK_KP_2, 98}, {SDLK_KP_3, 99}, {SDLK_KP_4, 100},
    {SDLK_KP_5, 101}, {SDLK_KP_6, 102}, {SDLK_KP_7, 103}, {SDLK_KP_8, 104}, {SDLK_KP_9, 105},
    {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107}, {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110}, {SDLK_KP_DECIMAL, 110}, {SDLK_KP_COMMA, 110}, {SDLK_KP_DIVIDE, 111}, {SDLK_KP_EQUALS, 146},
    {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},
    {SDLK_AC_BACK, 166}, {SDLK_AC_FORWARD, 167}, {SDLK_AC_REFRESH, 168}, {SDLK_AC_STOP, 169},
    {SDLK_AC_SEARCH, 170}, {SDLK_AC_BOOKMARKS, 171}, {SDLK_AC_HOME, 172},
    {SDLK_MUTE, 173}, {SDLK_VOLUMEDOWN, 174}, {SDLK_VOLUMEUP, 175},
    {SDLK_AUDIONEXT, 176}, {SDLK_AUDIOPREV, 177}, {SDLK_AUDIOSTOP, 178}, {SDLK_AUDIOPLAY, 179},
    {SDLK_MAIL, 180}, {SDLK_MEDIASELECT, 181}, {SDLK_COMPUTER, 182}, {SDLK_CALCULATOR, 183},
    // punctuation of the US layout, then the German layout's own keys
    {';', 186}, {'=', 187}, {',', 188}, {'-', 189}, {'.', 190}, {'/', 191}, {'`', 192},
    {'[', 219}, {'\\', 220}, {']', 221}, {'\'', 222},
    {'+', 187}, {'#', 191}, {'^', 220}, {'<', 226},
    {0xFC /* ü */, 186}, {0xF6 /* ö */, 192}, {0xDF /* ß */, 219}, {0xB4 /* ´ */, 221}, {0xE4 /* ä */, 222},
};

// A key the table does not know still reaches the game, as a key that is no arrow.
constexpr int unnamedKey = 255;

}  // namespace

ui::MouseButton mouseButton(int b) {
    if (b == SDL_BUTTON_RIGHT) return ui::MouseButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return ui::MouseButton::Middle;
    return ui::MouseButton::Left;
}

// SDL names letter keys by their small letters, the game by capitals: 'c' (99) becomes 67. Digits
// have the same code in both.
int virtualKey(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return k - SDLK_a + 'A';
    if (k >= SDLK_0 && k <= SDLK_9) return k;
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    // SDL's codes for F13 to F24 do not follow on from F12, so they need a range of their own; the
    // game's do, with F12 at 123 and F13 at 124.
    if (k >= SDLK_F13 && k <= SDLK_F24) return 124 + (k - SDLK_F13);
    for (const KeyCode& key : namedKeys)
        if (key.sdl == k) return key.vk;
    return unnamedKey;
}

// Pass only key events: whatever is not SDL_KEYDOWN becomes a release. The key is read from `sym`,
// which follows the keyboard layout, not from the key's position.
runtime::InputEvent keyInput(const SDL_KeyboardEvent& key) {
    runtime::InputEvent e;
    e.type = key.type == SDL_KEYDOWN ? runtime::InputEvent::Type::KeyDown : runtime::InputEvent::Type::KeyUp;
    e.key.key = virtualKey(key.keysym.sym);
    // Each of these masks covers the left and the right key.
    e.key.shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    e.key.ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    e.key.alt = (key.keysym.mod & KMOD_ALT) != 0;
    return e;
}

runtime::InputEvent keyPress(int key, bool down) {
    runtime::InputEvent e;
    e.type = down ? runtime::InputEvent::Type::KeyDown : runtime::InputEvent::Type::KeyUp;
    e.key.key = key;
    // Only the press of Shift itself carries the flag; its release does not, and neither does any
    // other key sent this way.
    e.key.shift = key == keys::shift && down;
    return e;
}

}  // namespace platform
