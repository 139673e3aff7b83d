#pragma once
// Creating and freeing legend views, their base font and their lists.

#include "legend/LegendTypes.h"

namespace legend {

// A view with no text, lines, links or bitmap. Capacity -1 means 65,534;
// mode kScreenView or kPrintView. Print views have no controls.
PLegend LegendCreate(vcl::TPaintBox* paintBox, vcl::TScrollBar* vertBar, vcl::TScrollBar* horzBar,
                     vcl::TControl* frame, vcl::TControl* outerFrame, win::HWND ownerWindow, vcl::TCanvas* canvas,
                     int16_t capacity, uint8_t mode);
// Frees the view and everything it owns and sets the variable to null; a
// null variable is left as it is.
void LegendFree(PLegend& view);

// DrawCanvas's font gets the base font's name, size, style and colour.
void LegendResetFont(PLegend& view);

// Appends a zeroed line or link to the view.
TLegendLine& LegendNewLine(PLegend& view);
void LegendFreeLines(PLegend& view);
TLegendLink& LegendNewLink(PLegend& view);
void LegendFreeLinks(PLegend& view);

// The text the routines may read: never more than the buffer holds.
inline uint16_t TextEnd(const TLegend& view)
{
    return view.TextLength < view.Capacity ? view.TextLength : view.Capacity;
}
// The byte at i, 0 outside the text.
inline uint8_t TextByte(const TLegend& view, int i)
{
    return i >= 0 && i < TextEnd(view) ? view.Text[static_cast<std::size_t>(i)] : 0;
}

} // namespace legend
