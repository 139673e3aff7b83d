/*
 * Measures and draws runs of bytes through a canvas's DC, asking the canvas for it in each call so
 * that it carries the font held at that time. Measuring leaves the pen alone. Drawing puts the pen
 * at the run's start and lets GDI carry it to the end, so a caller finds the next start by reading
 * the pen.
 */
#include "legend/CanvasText.h"

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/TextMetrics.h"
#include "platform/gdi/TextOut.h"
#include "platform/vcl/Canvas.h"

namespace legend {

win::HDC FontDC(vcl::TCanvas& canvas)
{
    return canvas.FontHandle();
}

win::TEXTMETRIC FontMetrics(vcl::TCanvas& canvas)
{
    win::TEXTMETRIC tm;
    win::GetTextMetrics(FontDC(canvas), &tm);
    return tm;
}

int FontAscent(vcl::TCanvas& canvas)
{
    return FontMetrics(canvas).tmAscent;
}

int ByteWidth(vcl::TCanvas& canvas, uint8_t byte)
{
    return RunWidth(canvas, &byte, 1);
}

int RunWidth(vcl::TCanvas& canvas, const uint8_t* bytes, int count)
{
    win::SIZE size;
    win::GetTextExtentPoint32(FontDC(canvas), reinterpret_cast<const char*>(bytes), count, &size);
    return size.cx;
}

namespace {

// Draws at the DC's current position and moves it, transparently; the
// canvas's owner keeps its own alignment and background mode.
class TextAtPen {
public:
    explicit TextAtPen(win::HDC dc)
        : dc_(dc)
        , oldMode_(win::SetBkMode(dc_, win::TRANSPARENT))
        , oldAlign_(win::SetTextAlign(dc_, win::TA_UPDATECP))
    {
    }
    ~TextAtPen()
    {
        win::SetTextAlign(dc_, oldAlign_);
        win::SetBkMode(dc_, oldMode_);
    }
    TextAtPen(const TextAtPen&) = delete;
    TextAtPen& operator=(const TextAtPen&) = delete;

private:
    // Declared first, because the two saved values are initialised by calls on it.
    win::HDC dc_;
    int oldMode_;
    win::UINT oldAlign_;
};

} // namespace

void DrawRunAt(vcl::TCanvas& canvas, int x, int baseline, std::optional<int> top, const uint8_t* bytes, int count,
               const TRunClip* clip)
{
    const win::HDC dc = FontDC(canvas);
    if (!top) {
        win::TEXTMETRIC tm;
        win::GetTextMetrics(dc, &tm);
        // TA_UPDATECP by itself means left and top alignment, so y is the top of the character
        // cell: baseline 40 with ascent 12 gives 28.
        top = baseline - tm.tmAscent;
    }
    // Must come before the run: under TA_UPDATECP GDI starts at the current position and ignores
    // the 0, 0 given to ExtTextOut.
    canvas.MoveTo(x, *top);
    TextAtPen text(dc);
    // The pen moves on by the run's width, clipped or not.
    const char* text8 = reinterpret_cast<const char*>(bytes);
    if (clip) {
        const win::RECT r{clip->left, *top, clip->right, *top + clip->height};
        win::ExtTextOut(dc, 0, 0, win::ETO_CLIPPED, &r, text8, static_cast<win::UINT>(count), nullptr);
    } else {
        win::ExtTextOut(dc, 0, 0, 0, nullptr, text8, static_cast<win::UINT>(count), nullptr);
    }
}

} // namespace legend
