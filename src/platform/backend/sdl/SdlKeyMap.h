#pragma once
// Desktop keys as virtual keys. Letters, digits and the punctuation keys
// follow the keyboard layout (the key's symbol); everything else follows
// the key's place. The numeric keypad gives VK_NUMPAD0..9 and VK_DECIMAL
// while Num Lock is on and the editing and arrow keys while it is off, as
// on a PC, so the keypad stays distinct from the arrow keys.

#include "platform/kernel/WinTypes.h"

#include <SDL_keyboard.h>

namespace zf::sdl {

// 0 for a key that has no virtual key.
win::UINT VirtualKeyFor(SDL_Keycode symbol, SDL_Scancode scancode, uint16_t modifiers);

// Keys whose characters the layout or the input method decides; their text
// comes as text input rather than from the key.
bool KeyTypesText(SDL_Keycode symbol, SDL_Scancode scancode);

// AltGr: reported as Ctrl+Alt, as a PC does.
bool IsAltGr(SDL_Keycode symbol);

} // namespace zf::sdl
