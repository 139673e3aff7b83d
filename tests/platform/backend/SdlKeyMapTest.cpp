/*
 * Checks the two functions that decide what a desktop key means: which virtual key it becomes, and
 * whether text is to be expected from it. Both are called directly with SDL's symbol and scancode,
 * so no window or event is needed. The first test runs through a table of keys from several
 * layouts; the second sorts keys into those that type text and those that do not.
 */
#include "platform/backend/sdl/SdlKeyMap.h"
#include "platform/user/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace win;
using zf::sdl::KeyTypesText;
using zf::sdl::VirtualKeyFor;

// One row of the table: a key as SDL describes it and the virtual key it should become.
struct KeyCase {
    // Printed when the row fails, as the numbers alone would not tell which key it was.
    const char* what;
    // What the layout puts on the key, as a Unicode value for characters.
    SDL_Keycode symbol;
    // The place of the key, named after the US keyboard whatever the layout.
    SDL_Scancode scancode;
    // Decides between digits and movement keys on the keypad, through KMOD_NUM.
    uint16_t modifiers;
    UINT vk;
};

TEST(SdlKeyMap, DesktopKeysBecomeVirtualKeys)
{
    // The symbol comes first: Z on the US place of Y is 'Z', and minus gives VK_OEM_MINUS from two
    // different places. Where the symbol has no virtual key of its own, the place decides:
    // Cyrillic 0x0444 on the place of A gives 'A', and 0xE9 on the place of 2 gives '2'. One place
    // can thus give different keys: semicolon there is VK_OEM_1, but "ö" is VK_OEM_3. A key
    // without any counterpart gives 0.
    const KeyCase cases[] = {
        {"letter", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, 'A'},
        {"letter with shift", SDLK_q, SDL_SCANCODE_Q, KMOD_LSHIFT, 'Q'},
        // A German layout swaps Y and Z: the key follows its letter.
        {"letter by the layout", SDLK_z, SDL_SCANCODE_Y, KMOD_NONE, 'Z'},
        {"Cyrillic letter by its place", 0x0444, SDL_SCANCODE_A, KMOD_NONE, 'A'},
        {"digit", SDLK_7, SDL_SCANCODE_7, KMOD_NONE, '7'},
        {"AZERTY digit key by its place", 0xE9, SDL_SCANCODE_2, KMOD_NONE, '2'},
        {"F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, VK_F1},
        {"F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, VK_F10},
        {"F12", SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, VK_F12},
        {"Return", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, VK_RETURN},
        {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, VK_RETURN},
        {"Escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, VK_ESCAPE},
        {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, VK_BACK},
        {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, VK_TAB},
        {"blank", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, VK_SPACE},
        {"Page Up", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_NONE, VK_PRIOR},
        {"Page Down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_NONE, VK_NEXT},
        {"Home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_NONE, VK_HOME},
        {"End", SDLK_END, SDL_SCANCODE_END, KMOD_NONE, VK_END},
        {"Insert", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_NONE, VK_INSERT},
        {"Delete", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, VK_DELETE},
        {"arrow left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NUM, VK_LEFT},
        {"arrow down", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NUM, VK_DOWN},
        {"keypad 4 with Num Lock", SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NUM, VK_NUMPAD4},
        {"keypad 2 with Num Lock", SDLK_KP_2, SDL_SCANCODE_KP_2, KMOD_NUM, VK_NUMPAD2},
        {"keypad 8 with Num Lock", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, VK_NUMPAD8},
        {"keypad 6 with Num Lock", SDLK_KP_6, SDL_SCANCODE_KP_6, KMOD_NUM, VK_NUMPAD6},
        {"keypad 0 with Num Lock", SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NUM, VK_NUMPAD0},
        {"keypad point with Num Lock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NUM, VK_DECIMAL},
        {"keypad 4 without Num Lock", SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NONE, VK_LEFT},
        {"keypad 9 without Num Lock", SDLK_KP_9, SDL_SCANCODE_KP_9, KMOD_NONE, VK_PRIOR},
        {"keypad 5 without Num Lock", SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NONE, VK_CLEAR},
        {"keypad plus", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, VK_ADD},
        {"keypad minus", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, KMOD_NONE, VK_SUBTRACT},
        {"keypad times", SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, KMOD_NONE, VK_MULTIPLY},
        {"keypad divide", SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, KMOD_NONE, VK_DIVIDE},
        {"context menu key", SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, KMOD_NONE, VK_APPS},
        {"left Alt", SDLK_LALT, SDL_SCANCODE_LALT, KMOD_NONE, VK_MENU},
        {"right Alt", SDLK_RALT, SDL_SCANCODE_RALT, KMOD_NONE, VK_MENU},
        {"left Ctrl", SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_NONE, VK_CONTROL},
        {"right Shift", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KMOD_NONE, VK_SHIFT},
        {"US minus", SDLK_MINUS, SDL_SCANCODE_MINUS, KMOD_NONE, VK_OEM_MINUS},
        {"US equals", SDLK_EQUALS, SDL_SCANCODE_EQUALS, KMOD_NONE, VK_OEM_PLUS},
        {"US semicolon", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, KMOD_NONE, VK_OEM_1},
        {"German plus", SDLK_PLUS, SDL_SCANCODE_RIGHTBRACKET, KMOD_NONE, VK_OEM_PLUS},
        {"German minus", SDLK_MINUS, SDL_SCANCODE_SLASH, KMOD_NONE, VK_OEM_MINUS},
        {"German o umlaut", 0xF6, SDL_SCANCODE_SEMICOLON, KMOD_NONE, VK_OEM_3},
        {"German a umlaut", 0xE4, SDL_SCANCODE_APOSTROPHE, KMOD_NONE, VK_OEM_7},
        {"German u umlaut", 0xFC, SDL_SCANCODE_LEFTBRACKET, KMOD_NONE, VK_OEM_1},
        {"German sharp s", 0xDF, SDL_SCANCODE_MINUS, KMOD_NONE, VK_OEM_4},
        {"key left of Z", SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH, KMOD_NONE, VK_OEM_102},
        {"unknown punctuation by its place", 0x2019, SDL_SCANCODE_GRAVE, KMOD_NONE, VK_OEM_3},
        {"a key with no virtual key", SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY, KMOD_NONE, 0},
    };
    // EXPECT goes on after a failure, so one run reports all wrong rows.
    for (const KeyCase& c : cases)
        EXPECT_EQ(VirtualKeyFor(c.symbol, c.scancode, c.modifiers), c.vk) << c.what;
}

TEST(SdlKeyMap, CharacterKeysWaitForTheirText)
{
    // Letters, the blank and letters beyond ASCII wait for the text that follows the press.
    EXPECT_TRUE(KeyTypesText(SDLK_a, SDL_SCANCODE_A));
    EXPECT_TRUE(KeyTypesText(SDLK_SPACE, SDL_SCANCODE_SPACE));
    EXPECT_TRUE(KeyTypesText(0xE4, SDL_SCANCODE_APOSTROPHE));
    // The function is not told about Num Lock, so a keypad digit counts as typing even when it
    // acts as an arrow; then simply no text follows.
    EXPECT_TRUE(KeyTypesText(SDLK_KP_4, SDL_SCANCODE_KP_4));
    // Unlike the keypad's digits, its Enter does not wait, the same as the main Return.
    EXPECT_FALSE(KeyTypesText(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER));
    EXPECT_FALSE(KeyTypesText(SDLK_RETURN, SDL_SCANCODE_RETURN));
    // SDL's symbols for Return and Delete are ASCII control codes, so a symbol in the character
    // range is not enough to make a key type text.
    EXPECT_FALSE(KeyTypesText(SDLK_DELETE, SDL_SCANCODE_DELETE));
    EXPECT_FALSE(KeyTypesText(SDLK_F4, SDL_SCANCODE_F4));
    EXPECT_FALSE(KeyTypesText(SDLK_LEFT, SDL_SCANCODE_LEFT));
}

} // namespace
