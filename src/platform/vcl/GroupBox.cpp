/*
 * Draws a captioned frame around child controls and lets the caption's accelerator move the focus
 * inside. Painting goes from back to front: background, frame, then the caption over a cleared
 * piece of the frame. The caption's measured height decides where the frame's top edge runs.
 */
#include "platform/vcl/GroupBox.h"

#include "platform/vcl/ButtonAccelerator.h"
#include "platform/vcl/ButtonDrawing.h"

#include "platform/gdi/TextDraw.h"

namespace vcl {

namespace {

constexpr int kCaptionLeft = 8;
constexpr win::UINT kCaptionFormat = win::DT_SINGLELINE | win::DT_LEFT;

// The brush keeps this colour afterwards, so Paint sets it again before its next fill.
void FrameRing(TCanvas& canvas, const win::RECT& r, TColor color)
{
    canvas.Brush()->SetColor(color);
    canvas.FrameRect(r);
}

} // namespace

TGroupBox::TGroupBox(TComponent* owner)
    : TCustomControl(owner)
{
    // csOpaque fits Paint, which fills the whole client area first.
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
    SetParentColor(true);
    SetBounds(0, 0, 185, 105);
}

bool TGroupBox::DialogChar(char key)
{
    if (!IsAccelerator(key, Caption()) || !CanFocus())
        return TCustomControl::DialogChar(key);
    // The key counts as handled even when no control is found to take the focus.
    if (TWinControl* first = FindNextControl(nullptr, true, true))
        first->SetFocus();
    return true;
}

void TGroupBox::Paint()
{
    TCanvas& canvas = *Canvas();
    const win::RECT client = ClientRect();
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(client);

    std::string caption = Caption();
    // An empty caption is measured as one blank, so the frame's top edge stays at half a line's
    // height.
    const win::SIZE text = MeasureCaption(canvas, *Font(), caption.empty() ? " " : caption, 0, kCaptionFormat);
    const int top = text.cy / 2;
    if (Ctl3D()) {
        // With a 185 by 105 client and top 6, the highlight ring spans (1,7) to (185,105) and the
        // shadow ring (0,6) to (184,104). The shadow comes second and wins where they cross.
        FrameRing(canvas, {client.left + 1, top + 1, client.right, client.bottom}, clBtnHighlight);
        FrameRing(canvas, {client.left, top, client.right - 1, client.bottom - 1}, clBtnShadow);
    } else {
        FrameRing(canvas, {client.left, top, client.right, client.bottom}, clWindowFrame);
    }
    if (caption.empty())
        return;
    // Filling this rectangle cuts the gap in the top edge that the caption stands in.
    win::RECT place{kCaptionLeft, 0, kCaptionLeft + text.cx, text.cy};
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(place);
    if (Enabled())
        DrawCaption(canvas, *Font(), Font()->Color(), caption, place, kCaptionFormat);
    else
        DrawDisabledCaption(canvas, *Font(), caption, place, kCaptionFormat);
}

} // namespace vcl
