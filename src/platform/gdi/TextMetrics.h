#pragma once
// Measuring text in the font selected into a DC. Extents are the sums of
// the characters' advances, the height the font's cell (tmHeight).

#include "platform/gdi/FontTypes.h"
#include "platform/kernel/WinTypes.h"

namespace win {

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
BOOL GetTextExtentPoint(HDC dc, const char* text, int count, SIZE* size);
BOOL GetTextExtentPoint32(HDC dc, const char* text, int count, SIZE* size);
// The advances of the characters first..last (0..255) into widths.
BOOL GetCharWidth(HDC dc, UINT first, UINT last, INT* widths);
// Copies the face name (at most count - 1 bytes and a terminator) and
// returns the bytes copied; with a null name, the size needed.
int GetTextFace(HDC dc, int count, char* name);

} // namespace win
