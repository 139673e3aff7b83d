#pragma once
// Key names of the headless script: "Return", "ctrl+Tab", "alt+F4",
// "shift+Left", "a", "F10", "Numpad4", "+".

#include "platform/kernel/WinTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zf::headless {

struct KeyStroke {
    std::vector<win::UINT> modifiers; // VK_SHIFT, VK_CONTROL, VK_MENU, in the order given
    win::UINT vk = 0;
    std::string text; // the Windows-1252 characters the key types with these modifiers
};

// Modifier prefixes are shift+, ctrl+ (control+) and alt+, in any case; a
// single character is the key that types it (an upper-case letter adds
// Shift). nullopt for a name it does not know.
std::optional<KeyStroke> ParseKey(std::string_view name);

// The key that types a Windows-1252 character on a US layout, and whether
// it needs Shift; nullopt when no key does (the character is then typed
// without a key).
struct CharKey {
    win::UINT vk = 0;
    bool shift = false;
};
std::optional<CharKey> KeyForChar(char c);

} // namespace zf::headless
