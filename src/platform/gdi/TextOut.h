#pragma once
// Drawing text at a point: TextOut and ExtTextOut. The DC's text alignment
// places the run (TA_LEFT/RIGHT/CENTER, TA_TOP/BASELINE/BOTTOM) and, with
// TA_UPDATECP, draws at the current position and moves it by the extent.
// Text is Windows-1252 bytes (Symbol bytes in the "Symbol" face).

#include "platform/kernel/WinTypes.h"

namespace win {

constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

BOOL TextOut(HDC dc, int x, int y, const char* text, int count);
// ETO_OPAQUE fills rect in the background colour first; ETO_CLIPPED keeps
// the text inside rect. dx, when not null, holds count advances that replace
// the font's.
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, UINT count,
                const INT* dx);

} // namespace win
