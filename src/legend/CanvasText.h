#pragma once
// Text on a canvas through its DC: the canvas selects its font first, so
// that metrics, widths and runs are those of the font it holds now.

#include "platform/gdi/FontTypes.h"
#include "platform/kernel/WinTypes.h"

#include <cstdint>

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

// Draws the run at the pen, transparently, and moves the pen to its end.
void DrawRunAtPen(vcl::TCanvas& canvas, const uint8_t* bytes, int count);
// The same, kept inside clip; the pen moves by the run's width.
void DrawClippedRunAtPen(vcl::TCanvas& canvas, const uint8_t* bytes, int count, const win::RECT& clip);

} // namespace legend
