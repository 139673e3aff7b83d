/*
 * Answers questions about a view's pane and places its controls, treating each control pointer as
 * optional. Measurements fall back from the paint box to the clip box of TargetCanvas, and to an
 * empty rectangle without a canvas. The bar functions do nothing for a null bar, or answer 0 or
 * false, so callers can run the same steps for views with and without controls.
 */
#include "legend/LegendPane.h"

#include "platform/vcl/Canvas.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/ScrollBar.h"

namespace legend {

// A screen view without a paint box draws on its canvas alone, as big as
// the canvas's clip box, white with black text.

namespace {

win::RECT CanvasBox(const TLegend& view)
{
    return view.TargetCanvas ? view.TargetCanvas->ClipRect() : win::RECT{};
}

} // namespace

vcl::TColor PaneColor(const TLegend& view)
{
    return view.PaintBox ? view.PaintBox->Color() : vcl::clWhite;
}

vcl::TColor PaneFontColor(const TLegend& view)
{
    return view.PaintBox ? view.PaintBox->Font()->Color() : vcl::clBlack;
}

int PaneLeft(const TLegend& view)
{
    return view.PaintBox ? view.PaintBox->Left() : 0;
}

int PaneWidth(const TLegend& view)
{
    return view.PaintBox ? view.PaintBox->Width() : CanvasBox(view).Width();
}

int PaneHeight(const TLegend& view)
{
    return view.PaintBox ? view.PaintBox->Height() : CanvasBox(view).Height();
}

void SetPaneHeight(TLegend& view, int height)
{
    if (view.PaintBox)
        view.PaintBox->SetHeight(height);
}

// The caller gets back in r the rectangle left for the paint box. A missing frame takes no pixel:
// with both frames, 0, 0, 100, 50 leaves 2, 2, 98, 48.
void PlacePane(TLegend& view, win::RECT& r)
{
    for (vcl::TControl* frame : {view.OuterFrame, view.Frame}) {
        if (frame) {
            frame->SetBoundsRect(r);
            win::InflateRect(&r, -1, -1);
        }
    }
    if (view.PaintBox)
        view.PaintBox->SetBoundsRect(r);
}

win::RECT PaneScreenRect(const TLegend& view)
{
    // Without a paint box there is no client origin to convert, so the clip box is returned in
    // canvas coordinates.
    if (!view.PaintBox)
        return CanvasBox(view);
    const win::POINT origin = view.PaintBox->ClientToScreen({0, 0});
    return {origin.x, origin.y, origin.x + view.PaintBox->Width(), origin.y + view.PaintBox->Height()};
}

int VertPosition(const TLegend& view)
{
    return view.VertBar ? view.VertBar->Position() : 0;
}

int HorzPosition(const TLegend& view)
{
    return view.HorzBar ? view.HorzBar->Position() : 0;
}

int HorzTag(const TLegend& view)
{
    return view.HorzBar ? view.HorzBar->Tag() : 0;
}

void PlaceBar(vcl::TScrollBar* bar, const win::RECT& bounds)
{
    if (bar)
        bar->SetBoundsRect(bounds);
}

void ShowHorzBar(TLegend& view, bool visible)
{
    if (view.HorzBar)
        view.HorzBar->SetVisible(visible);
}

void SetBarRange(vcl::TScrollBar* bar, const TBarSettings& settings)
{
    if (!bar)
        return;
    // The page size goes first: SetParams may make the bar report a change, and whoever handles it
    // then already finds the new page size.
    bar->SetLargeChange(settings.LargeChange);
    bar->SetParams(settings.Position, 0, settings.Max);
}

void EnableBar(vcl::TScrollBar* bar, bool enabled)
{
    if (bar)
        bar->SetEnabled(enabled);
}

void RepaintBar(vcl::TScrollBar* bar)
{
    if (bar)
        bar->Repaint();
}

bool BarVisible(const vcl::TScrollBar* bar)
{
    return bar && bar->Visible();
}

} // namespace legend
