/*
 * Paints a panel from the outside in: Paint passes one rectangle through the bevel and border
 * steps, which shrink it, then fills and captions what is left. Setters that alter just the
 * drawing invalidate the panel when the value changes. The border belongs to the window's styles
 * instead, so a change to it recreates the window and brings CreateParams in again.
 */
#include "platform/vcl/Panel.h"

#include "platform/vcl/ButtonDrawing.h"
#include "platform/vcl/ButtonFace.h"
#include "platform/vcl/ButtonPropertySetter.h"

#include "platform/gdi/TextDraw.h"
#include "platform/user/WindowStyles.h"

#include <algorithm>

namespace vcl {

namespace {

// Shrinks r by the bevel's width, or leaves it alone for bvNone. Swapping the two colours is what
// makes the edge look lowered.
void DrawBevel(TCanvas& canvas, win::RECT& r, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return;
    if (cut == bvRaised)
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, width);
    else
        Frame3D(canvas, r, clBtnShadow, clBtnHighlight, width);
}

} // namespace

TPanel::TPanel(TComponent* owner)
    : TCustomControl(owner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TPanel::SetBevelInner(TBevelCut cut)
{
    if (SetIfChanged(bevelInner_, cut))
        Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut cut)
{
    if (SetIfChanged(bevelOuter_, cut))
        Invalidate();
}

void TPanel::SetBevelWidth(int width)
{
    width = std::max(width, 1);
    if (SetIfChanged(bevelWidth_, width))
        Invalidate();
}

void TPanel::SetBorderWidth(int width)
{
    width = std::max(width, 0);
    if (SetIfChanged(borderWidth_, width))
        Invalidate();
}

void TPanel::SetBorderStyle(TBorderStyle style)
{
    // Folded to bsNone before the comparison, so that an unsupported style does not recreate a
    // window that has no border anyway.
    if (style != bsSingle)
        style = bsNone;
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    RecreateWnd();
}

void TPanel::SetAlignment(TAlignment alignment)
{
    if (SetIfChanged(alignment_, alignment))
        Invalidate();
}

void TPanel::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    if (borderStyle_ != bsSingle)
        return;
    if (Ctl3D())
        params.ExStyle |= win::WS_EX_CLIENTEDGE;
    else
        params.Style |= win::WS_BORDER;
}

void TPanel::Ctl3DChanged()
{
    // Ctl3D chooses between the two borders in CreateParams, so without a border the window can
    // stay.
    if (borderStyle_ == bsSingle)
        RecreateWnd();
    TCustomControl::Ctl3DChanged();
}

void TPanel::Paint()
{
    TCanvas* canvas = Canvas();
    win::RECT r = ClientRect();
    DrawBevel(*canvas, r, bevelOuter_, bevelWidth_);
    Frame3D(*canvas, r, Color(), Color(), borderWidth_);
    // With both bevels on, BevelWidth 1 and BorderWidth 2, a client area of 185 by 41 leaves the
    // face from (4, 4) to (181, 37).
    DrawBevel(*canvas, r, bevelInner_, bevelWidth_);
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(r);
    std::string caption = Caption();
    if (caption.empty())
        return;
    win::UINT format = win::DT_EXPANDTABS | win::DT_VCENTER | win::DT_SINGLELINE;
    // Left alignment needs no flag, as DT_LEFT is zero.
    if (alignment_ == taCenter)
        format |= win::DT_CENTER;
    else if (alignment_ == taRightJustify)
        format |= win::DT_RIGHT;
    DrawCaption(*canvas, *Font(), Font()->Color(), caption, r, format);
}

} // namespace vcl
