#pragma once
// DrawText: text formatted in a rectangle, in the DC's font, text colour
// and background mode. The DC's text alignment is not used.

#include "platform/kernel/WinTypes.h"

namespace win {

constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004; // single lines only
constexpr UINT DT_BOTTOM = 0x0008;  // single lines only
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

// Returns the height of the text (with DT_VCENTER or DT_BOTTOM, the offset
// from rect's top to the text's bottom); 0 on failure. DT_CALCRECT draws
// nothing and sets rect's right and bottom to bound the text. Words break
// before the one that would pass the right edge; a word wider than the
// rectangle is cut where it passes it. count -1: text ends at its NUL.
int DrawText(HDC dc, const char* text, int count, RECT* rect, UINT format);

} // namespace win
