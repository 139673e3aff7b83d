/*
 * Builds one legend view from the controls of each pane and keeps the four in global pointers,
 * through which the resize, navigation and pane handlers reach them.
 */
#include "pages/MainLegends.h"

#include "legend/LegendView.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Shape.h"

namespace zafirel {

namespace {

legend::PLegend CreatePaneLegend(const TLegendPane& pane, win::HWND owner)
{
    // A pane without a paint box still gets a view, with no canvas, and the font step is skipped.
    vcl::TCanvas* canvas = pane.PaintBox ? pane.PaintBox->Canvas() : nullptr;
    legend::PLegend view = legend::LegendCreate(pane.PaintBox, pane.VertBar, pane.HorzBar, pane.Frame, nullptr,
                                                owner, canvas, kPaneTextCapacity, legend::kScreenView);
    if (canvas)
        canvas->Font()->SetPixelsPerInch(vcl::kScreenPixelsPerInch);
    return view;
}

} // namespace

// Overwrites the four pointers without looking at them, so views from an earlier call must be
// freed first.
void CreateMainLegends(const TLegendPane& contents, const TLegendPane& figure, const TLegendPane& index,
                       const TLegendPane& tables, win::HWND owner)
{
    ContentsLegend = CreatePaneLegend(contents, owner);
    FigureLegend = CreatePaneLegend(figure, owner);
    IndexLegend = CreatePaneLegend(index, owner);
    TablesLegend = CreatePaneLegend(tables, owner);
}

// No handler may use the views after this.
void FreeMainLegends()
{
    legend::LegendFree(ContentsLegend);
    legend::LegendFree(FigureLegend);
    legend::LegendFree(IndexLegend);
    legend::LegendFree(TablesLegend);
}

} // namespace zafirel
