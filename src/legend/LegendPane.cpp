#include "legend/LegendPane.h"

#include "platform/vcl/Canvas.h"

namespace legend {

// The window-based controls bind here; until a view has them, it is drawn
// on its canvas alone, as big as the canvas's clip box.

namespace {

win::RECT CanvasBox(const TLegend& view)
{
    return view.TargetCanvas ? view.TargetCanvas->ClipRect() : win::RECT{};
}

} // namespace

vcl::TColor PaneColor(const TLegend&)
{
    return vcl::clWhite;
}

vcl::TColor PaneFontColor(const TLegend&)
{
    return vcl::clBlack;
}

int PaneLeft(const TLegend&)
{
    return 0;
}

int PaneWidth(const TLegend& view)
{
    return CanvasBox(view).Width();
}

int PaneHeight(const TLegend& view)
{
    return CanvasBox(view).Height();
}

void SetPaneHeight(TLegend&, int) {}

void PlacePane(TLegend&, win::RECT&) {}

win::RECT PaneScreenRect(const TLegend& view)
{
    return CanvasBox(view);
}

int VertPosition(const TLegend&)
{
    return 0;
}

int HorzPosition(const TLegend&)
{
    return 0;
}

int HorzTag(const TLegend&)
{
    return 0;
}

void PlaceBar(vcl::TScrollBar*, const win::RECT&) {}

void ShowHorzBar(TLegend&, bool) {}

void SetBarRange(vcl::TScrollBar*, const TBarSettings&) {}

void EnableBar(vcl::TScrollBar*, bool) {}

void RepaintBar(vcl::TScrollBar*) {}

bool BarVisible(const vcl::TScrollBar*)
{
    return false;
}

} // namespace legend
