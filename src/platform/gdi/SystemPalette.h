#pragma once
// The palette of an 8-bit display: the 20 static colours in entries 0-9 and
// 246-255, and between them the entries of the palette realised last in
// the foreground.

#include "platform/gdi/PaletteObject.h"

namespace gdi {

// Entry i, and whether it holds a colour.
win::COLORREF SystemPaletteColor(int i);
bool SystemPaletteEntryUsed(int i);
// Realises a palette into the free entries; returns how many of its entries
// needed a new entry. A background realisation only fills entries still free.
int RealizeIntoSystemPalette(const PaletteObject& palette, bool background);
// Back to the static colours only.
void ResetSystemPalette();
// The system palette's colour nearest to color.
win::COLORREF NearestSystemColor(win::COLORREF color);

} // namespace gdi
