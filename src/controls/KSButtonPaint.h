#pragma once
// The look of an image button: which glyph cell it shows and where, its face
// and its 3-D frame. Drawn from a snapshot of the button's state, so that
// the drawing stands apart from the button and works on any canvas.

#include "platform/vcl/Color.h"

#include "platform/kernel/WinTypes.h"

#include <cstdint>
#include <optional>

namespace vcl {
class TBitmap;
class TCanvas;
} // namespace vcl

namespace zafirel {

struct TKSButtonLook {
    int Width = 0;
    int Height = 0;
    // A grid of NumGlyphs columns (up, down, disabled) by NumRows rows; null
    // or empty draws no glyph.
    vcl::TBitmap* Glyph = nullptr;
    int NumGlyphs = 1;
    int32_t NumRows = 1;
    int32_t AktRow = 1; // from 1; 0 and 1 both mean the first row
    bool Enabled = true;
    bool Down = false;
    bool Pressed = false; // held down by the mouse
    int GroupIndex = 0;
    int Margin = -1; // below 0 the frame takes the face colour
    int32_t RightDownX = 0;
    int32_t RightDownY = 0;
    vcl::TColor BackColor = vcl::clBtnFace;
    vcl::TColor BorderColorLT = vcl::clWhite;
    vcl::TColor BorderColorRB = vcl::clGray;
    vcl::TColor TransparentColor = vcl::clWhite;
    // Set when the colours come from the parent: its background colour.
    std::optional<vcl::TColor> ParentBackground;
};

struct TKSButtonCell {
    win::RECT Source{}; // in the glyph
    win::RECT Dest{};   // on the button
    bool FillFace = false;
};

TKSButtonCell KSButtonCell(const TKSButtonLook& look);

// Paints the whole button on (0, 0, Width, Height) of the canvas.
void PaintKSButton(vcl::TCanvas& canvas, const TKSButtonLook& look);

} // namespace zafirel
