/*
 * Finds the virtual key for a key press by trying tests and tables in a fixed order; the first
 * match wins and 0 means none. Keypad digits come first, then letters and digits by the symbol the
 * layout gives, then keys known by their place, then punctuation by character. What is left falls
 * back to the key's US place. Two small tests beside it tell whether a key's characters arrive as
 * text input and whether the key is AltGr. Nothing here keeps state, so calls may come in any
 * order.
 */
#include "platform/backend/sdl/SdlKeyMap.h"

#include "platform/user/VirtualKeys.h"

namespace zf::sdl {

using namespace win;

namespace {

struct SymbolKey {
    SDL_Keycode symbol;
    UINT vk;
};

// Punctuation by the character the key types unshifted: the US keys, and
// those of a German keyboard that have no US counterpart.
constexpr SymbolKey kPunctuation[] = {
    {'+', VK_OEM_PLUS},   {'=', VK_OEM_PLUS},  {',', VK_OEM_COMMA}, {'-', VK_OEM_MINUS}, {'.', VK_OEM_PERIOD},
    {';', VK_OEM_1},      {'/', VK_OEM_2},     {'`', VK_OEM_3},     {'[', VK_OEM_4},     {'\\', VK_OEM_5},
    {']', VK_OEM_6},      {'\'', VK_OEM_7},    {0xFC, VK_OEM_1},    {'#', VK_OEM_2},     {0xF6, VK_OEM_3},
    {0xDF, VK_OEM_4},     {'^', VK_OEM_5},     {0xB4, VK_OEM_6},    {0xE4, VK_OEM_7},    {'<', VK_OEM_102},
};

struct ScancodeKey {
    SDL_Scancode scancode;
    UINT vk;
};

// Looked up by place before the punctuation characters. Left and right Ctrl, Shift and Alt share
// one virtual key each, and keypad Enter becomes plain VK_RETURN, so callers cannot tell these
// apart from the result.
constexpr ScancodeKey kFixedKeys[] = {
    {SDL_SCANCODE_RETURN, VK_RETURN},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE},
    {SDL_SCANCODE_BACKSPACE, VK_BACK},
    {SDL_SCANCODE_TAB, VK_TAB},
    {SDL_SCANCODE_SPACE, VK_SPACE},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL},
    {SDL_SCANCODE_PAUSE, VK_PAUSE},
    {SDL_SCANCODE_INSERT, VK_INSERT},
    {SDL_SCANCODE_HOME, VK_HOME},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR},
    {SDL_SCANCODE_DELETE, VK_DELETE},
    {SDL_SCANCODE_END, VK_END},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {SDL_SCANCODE_RIGHT, VK_RIGHT},
    {SDL_SCANCODE_LEFT, VK_LEFT},
    {SDL_SCANCODE_DOWN, VK_DOWN},
    {SDL_SCANCODE_UP, VK_UP},
    {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT},
    {SDL_SCANCODE_KP_PLUS, VK_ADD},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN},
    {SDL_SCANCODE_APPLICATION, VK_APPS},
    {SDL_SCANCODE_MENU, VK_APPS},
    {SDL_SCANCODE_HELP, VK_HELP},
    {SDL_SCANCODE_LCTRL, VK_CONTROL},
    {SDL_SCANCODE_RCTRL, VK_CONTROL},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT},
    {SDL_SCANCODE_RSHIFT, VK_SHIFT},
    {SDL_SCANCODE_LALT, VK_MENU},
    {SDL_SCANCODE_RALT, VK_MENU},
    {SDL_SCANCODE_LGUI, VK_LWIN},
    {SDL_SCANCODE_RGUI, VK_RWIN},
};

// Punctuation by its place on a US keyboard, when the layout's character
// is none of those above.
constexpr ScancodeKey kPunctuationPlaces[] = {
    {SDL_SCANCODE_MINUS, VK_OEM_MINUS},
    {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},
    {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4},
    {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5},
    {SDL_SCANCODE_NONUSHASH, VK_OEM_5},
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7},
    {SDL_SCANCODE_GRAVE, VK_OEM_3},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD},
    {SDL_SCANCODE_SLASH, VK_OEM_2},
    {SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102},
};

// The keypad's digits and point: with Num Lock, and without.
struct KeypadKey {
    SDL_Scancode scancode;
    UINT withNumLock;
    UINT withoutNumLock;
};

constexpr KeypadKey kKeypad[] = {
    {SDL_SCANCODE_KP_0, VK_NUMPAD0, VK_INSERT}, {SDL_SCANCODE_KP_1, VK_NUMPAD1, VK_END},
    {SDL_SCANCODE_KP_2, VK_NUMPAD2, VK_DOWN},   {SDL_SCANCODE_KP_3, VK_NUMPAD3, VK_NEXT},
    {SDL_SCANCODE_KP_4, VK_NUMPAD4, VK_LEFT},   {SDL_SCANCODE_KP_5, VK_NUMPAD5, VK_CLEAR},
    {SDL_SCANCODE_KP_6, VK_NUMPAD6, VK_RIGHT},  {SDL_SCANCODE_KP_7, VK_NUMPAD7, VK_HOME},
    {SDL_SCANCODE_KP_8, VK_NUMPAD8, VK_UP},     {SDL_SCANCODE_KP_9, VK_NUMPAD9, VK_PRIOR},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, VK_DELETE},
};

// The 0 for "not found" works because no table entry holds 0; callers test the result directly.
template <size_t N>
UINT Find(const ScancodeKey (&table)[N], SDL_Scancode scancode)
{
    for (const ScancodeKey& k : table) {
        if (k.scancode == scancode)
            return k.vk;
    }
    return 0;
}

// Points into the constant table, so the result stays valid; nullptr for a key outside the
// keypad's digits and point.
const KeypadKey* KeypadDigit(SDL_Scancode scancode)
{
    for (const KeypadKey& k : kKeypad) {
        if (k.scancode == scancode)
            return &k;
    }
    return nullptr;
}

} // namespace

UINT VirtualKeyFor(SDL_Keycode symbol, SDL_Scancode scancode, uint16_t modifiers)
{
    // The one place where modifiers count: keypad 7 is VK_NUMPAD7 with Num Lock and VK_HOME
    // without.
    if (const KeypadKey* k = KeypadDigit(scancode))
        return (modifiers & KMOD_NUM) ? k->withNumLock : k->withoutNumLock;
    // Letter keys use the upper-case ASCII code. The symbol decides, so the key that types z on a
    // German keyboard gives 'Z' although it sits at the US Y.
    if (symbol >= 'a' && symbol <= 'z')
        return static_cast<UINT>(symbol - 'a' + 'A');
    // SDL numbers the digit row 1 to 9 and then 0, so this range covers the ten keys.
    if (symbol >= '0' && symbol <= '9' && scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
        return static_cast<UINT>(symbol);
    // Both numberings run without gaps: F5 is four past F1 in each.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return VK_F1 + static_cast<UINT>(scancode - SDL_SCANCODE_F1);
    if (UINT vk = Find(kFixedKeys, scancode))
        return vk;
    for (const SymbolKey& k : kPunctuation) {
        if (k.symbol == symbol)
            return k.vk;
    }
    // A letter or digit the layout puts elsewhere (AZERTY's digit row, a
    // Cyrillic letter): the key's US place.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return 'A' + static_cast<UINT>(scancode - SDL_SCANCODE_A);
    // For example, the AZERTY key that types é sits at the US 2 and gives '2'. Zero follows 9 in
    // SDL's numbering, so it needs its own test below.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return '1' + static_cast<UINT>(scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0)
        return '0';
    return Find(kPunctuationPlaces, scancode);
}

bool KeyTypesText(SDL_Keycode symbol, SDL_Scancode scancode)
{
    // Keypad Enter lies inside the range tested next, so it must be ruled out first.
    if (scancode == SDL_SCANCODE_KP_ENTER)
        return false;
    // SDL marks keypad symbols with the scancode bit, so the last test would refuse them. Num Lock
    // is not looked at here.
    if (scancode >= SDL_SCANCODE_KP_DIVIDE && scancode <= SDL_SCANCODE_KP_PERIOD)
        return true;
    // Codes below space are control keys such as Return, Tab and Escape. The mask bit marks
    // symbols that stand for a place and not a character, such as arrows and function keys.
    return symbol >= ' ' && symbol != SDLK_DELETE && (symbol & SDLK_SCANCODE_MASK) == 0;
}

// Goes by the symbol, because the right Alt place gives VK_MENU on any layout.
bool IsAltGr(SDL_Keycode symbol)
{
    return symbol == SDLK_MODE;
}

} // namespace zf::sdl
