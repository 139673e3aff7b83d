#pragma once
// The inline escapes: style, underline, colour, links and the one-character
// fonts. Layout and drawing apply them alike; layout also records links.

#include "legend/LegendTypes.h"

namespace legend {

// x of a link end while drawing, when no link records are made.
constexpr int kDrawing = -1;

// EndLine of a link whose end has not been met yet.
constexpr uint16_t kOpenLink = 0xFFFF;

// Applies the escape whose letter is at index to the markup state and to
// DrawCanvas's font; False for a letter that is not an inline escape. "\^"
// moves index to its ";". With x other than kDrawing, x is the layout
// position for a link's start or end, and the link records are kept.
bool LegendInlineEscape(PLegend& view, int& index, int x);

// The colour a colour escape letter stands for, or nothing.
bool ColorOfEscape(const TLegend& view, uint8_t letter, vcl::TColor& color);

} // namespace legend
