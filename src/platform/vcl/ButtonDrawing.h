#pragma once
// Drawing shared by the buttons, check boxes, labels, images and the tab
// set: glyph cells with a transparent colour, the embossed look of disabled
// glyphs and captions, checkered fills, and captions drawn with DrawText in
// a font of the control's own.

#include "platform/vcl/Color.h"

#include "platform/kernel/WinTypes.h"

#include <string_view>

namespace vcl {

class TBitmap;
class TCanvas;
class TFont;

// Copies the cell source of the bitmap to (x, y), leaving out its pixels of
// the colour transparent.
void DrawTransparentCell(TCanvas& canvas, int x, int y, TBitmap& bitmap, const win::RECT& source, TColor transparent);

// The cell as a disabled glyph: its dark pixels (all but the transparent
// colour, white and light grey) in clBtnHighlight one pixel down and to the
// right, and in clBtnShadow on top of that.
void DrawEmbossedCell(TCanvas& canvas, int x, int y, TBitmap& bitmap, const win::RECT& source, TColor transparent);

// A checkerboard of two colours, one pixel a square (the face of a latched
// button, a dithered background).
void FillDithered(TCanvas& canvas, const win::RECT& r, TColor first, TColor second);

// DrawText on the canvas in the font and colour given, leaving the
// background as it is; r is updated as DrawText does with DT_CALCRECT.
// Returns the height of the text.
int DrawCaption(TCanvas& canvas, TFont& font, TColor color, std::string_view text, win::RECT& r, win::UINT format);

// A caption of a disabled control: clBtnHighlight one pixel down and to the
// right, clBtnShadow on top.
void DrawDisabledCaption(TCanvas& canvas, TFont& font, std::string_view text, const win::RECT& r, win::UINT format);

// The size of a caption in the font as DrawText lays it out (one line, or
// within width when format has DT_WORDBREAK).
win::SIZE MeasureCaption(TCanvas& canvas, TFont& font, std::string_view text, int width, win::UINT format);

} // namespace vcl
