#pragma once
// Text on a canvas through its DC: the canvas selects its font first, so
// that metrics, widths and runs are those of the font it holds now.

#include "platform/gdi/FontTypes.h"
#include "platform/kernel/WinTypes.h"

#include <cstdint>
#include <optional>

namespace vcl {
class TCanvas;
}

namespace legend {

// The canvas's DC with its font selected.
win::HDC FontDC(vcl::TCanvas& canvas);
win::TEXTMETRIC FontMetrics(vcl::TCanvas& canvas);
int FontAscent(vcl::TCanvas& canvas);
int ByteWidth(vcl::TCanvas& canvas, uint8_t byte);
int RunWidth(vcl::TCanvas& canvas, const uint8_t* bytes, int count);

// Columns left..right of the rows a run covers, from its top down height rows.
struct TRunClip {
    int left;
    int right;
    int height;
};

// Draws the run transparently from x, kept inside clip when one is given,
// and moves the pen to its end. Its top is top when given, else where the
// font's ascent puts it below baseline (the font is measured once for both).
void DrawRunAt(vcl::TCanvas& canvas, int x, int baseline, std::optional<int> top, const uint8_t* bytes, int count,
               const TRunClip* clip);

} // namespace legend
