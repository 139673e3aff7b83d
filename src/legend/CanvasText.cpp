#include "legend/CanvasText.h"

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/TextMetrics.h"
#include "platform/gdi/TextOut.h"
#include "platform/vcl/Canvas.h"

namespace legend {

win::HDC FontDC(vcl::TCanvas& canvas)
{
    // Measuring makes the canvas select its font (and its colour).
    canvas.TextExtent({});
    return canvas.Handle();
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
    explicit TextAtPen(vcl::TCanvas& canvas)
        : dc_(FontDC(canvas))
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

    win::HDC Dc() const { return dc_; }

private:
    win::HDC dc_;
    int oldMode_;
    win::UINT oldAlign_;
};

} // namespace

void DrawRunAtPen(vcl::TCanvas& canvas, const uint8_t* bytes, int count)
{
    TextAtPen text(canvas);
    win::TextOut(text.Dc(), 0, 0, reinterpret_cast<const char*>(bytes), count);
}

void DrawClippedRunAtPen(vcl::TCanvas& canvas, const uint8_t* bytes, int count, const win::RECT& clip)
{
    // The pen moves on by the run's width, clipped or not.
    TextAtPen text(canvas);
    win::ExtTextOut(text.Dc(), 0, 0, win::ETO_CLIPPED, &clip, reinterpret_cast<const char*>(bytes),
                    static_cast<win::UINT>(count), nullptr);
}

} // namespace legend
