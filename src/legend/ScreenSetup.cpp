/*
 * Places the two scroll bars of a laid-out view and sets their ranges. The horizontal bar comes
 * first: it takes height from the pane, which lowers r.bottom and VisibleLines, and the vertical
 * bar's place and range are worked out from both. Results also go into the view's HeaderLines,
 * FrozenColumns, Tabs and ColumnOffset.
 */
#include "legend/ScreenSetup.h"

#include "legend/LegendModule.h"
#include "legend/LegendPane.h"
#include "legend/Positions.h"

#include "platform/user/SystemMetrics.h"

#include <algorithm>

namespace legend {

namespace {

bool OldLook()
{
    return WinMinorVersion < 95;
}

void SetUpHorzBar(TLegend& view, win::RECT& r, int cxV)
{
    TBarSettings settings;
    if (view.WidestLine > view.ViewWidth) {
        const int cyH = win::GetSystemMetrics(win::SM_CYHSCROLL);
        const int left = PaneLeft(view) + HorzTag(view);
        if (OldLook()) {
            // In the old look the bars lie a pixel further out, so the pane first grows by that
            // pixel. With r.bottom = 300 and cyH = 17 the bar covers 284 to 301, and r.bottom
            // becomes 301 - 17 = 284, meeting the bar's top.
            PlaceBar(view.HorzBar, {left - 1, r.bottom - cyH + 1, r.right - cxV + 2, r.bottom + 1});
            SetPaneHeight(view, PaneHeight(view) + 1);
            r.bottom += 1;
        } else {
            PlaceBar(view.HorzBar, {left, r.bottom - cyH, r.right - cxV + 1, r.bottom});
        }
        r.bottom -= cyH;
        SetPaneHeight(view, std::max(0, PaneHeight(view) - cyH));
        ShowHorzBar(view, true);
        // Counted again because the bar has just taken height from the pane; a Pitch of 0 is
        // divided as 1.
        view.VisibleLines = ClampUnsigned(PaneHeight(view) / std::max<int>(1, view.Pitch));
        // A frozen column that starts beyond the pane's right edge would leave no room for
        // scrolled ones, so it is released.
        while (view.FrozenColumns > 0 && view.Tabs[static_cast<std::size_t>(view.FrozenColumns)] > view.ViewWidth)
            --view.FrozenColumns;
        // Has to run before Max is worked out, since it can raise the column count in Tabs[0].
        AddScrollStops(view);
        // More frozen columns than the rows use leave nothing to scroll.
        settings.Max = std::max(0, view.Tabs[0] - view.FrozenColumns);
    } else {
        ShowHorzBar(view, false);
    }
    SetBarRange(view.HorzBar, settings);
    view.ColumnOffset = 0;
    if (BarVisible(view.HorzBar))
        RepaintBar(view.HorzBar);
}

void PlaceVertBar(TLegend& view, win::RECT r, int cxV, int ruleOffset)
{
    r.left = r.right - cxV;
    // The bar starts at the last header row plus the offset: r.top = 10, two header lines, Pitch
    // 16 and ruleOffset 14 give 10 + 16 + 14 = 40.
    const int headerTop = r.top + (view.HeaderLines - 1) * view.Pitch + ruleOffset;
    const bool header = view.HeaderLines > 0;
    if (OldLook())
        PlaceBar(view.VertBar, header ? win::RECT{r.left + 1, headerTop, r.right + 1, r.bottom + 1}
                                      : win::RECT{r.left + 1, r.top - 1, r.right + 1, r.bottom + 1});
    else
        PlaceBar(view.VertBar, header ? win::RECT{r.left, headerTop + 1, r.right, r.bottom} : r);
}

int FirstPosition(const TLegend& view, int firstRedLine, int max)
{
    const int lines = view.LineCount, visible = view.VisibleLines, header = view.HeaderLines;
    int position;
    if (firstRedLine < visible)
        position = 0;
    else if (lines - visible + header + 1 > firstRedLine)
        position = firstRedLine - header - 2;
    else
        position = lines - visible + 1;
    return std::clamp(position, 0, max);
}

void SetUpVertBar(TLegend& view, int firstRedLine)
{
    TBarSettings settings;
    const bool scrolls = view.LineCount > view.VisibleLines;
    if (scrolls) {
        settings.Max = std::max(0, view.LineCount - view.HeaderLines - 1);
        settings.Position = FirstPosition(view, firstRedLine, settings.Max);
        settings.LargeChange = std::max(1, view.VisibleLines - view.HeaderLines - 1);
    }
    // When all lines fit, the bar stays in place but is disabled, with position and maximum 0.
    EnableBar(view.VertBar, scrolls);
    SetBarRange(view.VertBar, settings);
    RepaintBar(view.VertBar);
}

} // namespace

// Adds nothing if the widest line ends within one WrapLimit of the last column. With no columns,
// LeftMargin 5, WrapLimit 300 and WidestLine 350, the step is 100 and the stops are 105, 205 and
// 305. The step is at least 1, so the stops advance, and kMaxColumns keeps them inside the table.
void AddScrollStops(TLegend& view)
{
    const int last = view.Tabs[0];
    const int lastStop = view.Tabs[static_cast<std::size_t>(last)];
    if (last != 0 && view.WidestLine <= lastStop + view.WrapLimit)
        return;
    // Stops go on from the last column, so that each lies right of the one before.
    const int base = last > 0 ? lastStop : view.LeftMargin;
    const int step = std::max(1, view.WrapLimit / 3);
    while (view.Tabs[0] < kMaxColumns && view.WidestLine > base + static_cast<long long>(step) * (view.Tabs[0] - last + 1)) {
        ++view.Tabs[0];
        view.Tabs[static_cast<std::size_t>(view.Tabs[0])] =
            ClampPosition(base + static_cast<long long>(step) * (view.Tabs[0] - last));
    }
}

void SetUpScrollBars(TLegend& view, win::RECT r, int ruleOffset, int firstRedLine)
{
    // Signed: a pane of fewer than two whole rows shows no header.
    if (static_cast<int>(view.HeaderLines) > static_cast<int>(view.VisibleLines) - 2)
        view.HeaderLines = 0;
    const int cxV = win::GetSystemMetrics(win::SM_CXVSCROLL);
    SetUpHorzBar(view, r, cxV);
    // Reset before SetUpVertBar sets a position, which the bar may report at once.
    view.PaintedTop = 0;
    PlaceVertBar(view, r, cxV, ruleOffset);
    SetUpVertBar(view, firstRedLine);
}

} // namespace legend
