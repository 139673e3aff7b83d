/*
 * Keeps a screen view's pane in step with its scroll bars. LegendPaint draws the whole pane,
 * LegendScrollV moves the pixels that stay visible and draws just the rows uncovered, and
 * LegendScrollH redraws table rows after a change of column. PaintedTop links these calls: it
 * records the position last drawn, from which the next vertical scroll measures its distance.
 */
#include "legend/LegendPaint.h"

#include "legend/LegendDrawRow.h"
#include "legend/LegendPane.h"

#include "platform/gdi/Blits.h"
#include "platform/user/Activation.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/Canvas.h"

#include <cstdlib>

namespace legend {

namespace {

void FillPane(TLegend& view, int top)
{
    vcl::TCanvas& canvas = *view.TargetCanvas;
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(view.Background);
    canvas.FillRect({0, top, PaneWidth(view), PaneHeight(view)});
}

bool LineExists(const TLegend& view, int row)
{
    const int line = LineOfRow(view, row);
    return line >= 0 && line < view.LineCount;
}

// Draws rows first..last; from the first row without a line on, the pane is cleared.
void RedrawRows(PLegend& view, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        if (!LineExists(*view, row)) {
            // Rows count from 1, so row 4 starts at 3 * Pitch. The fill reaches to the pane's
            // bottom, which covers the remaining rows too.
            FillPane(*view, (row - 1) * view->Pitch);
            return;
        }
        LegendDrawRow(view, static_cast<uint16_t>(row), 0, false);
    }
}

// Moves height pixels of the pane from y to y + dy.
void CopyPane(TLegend& view, int y, int dy, int height)
{
    if (height <= 0)
        return;
    win::HDC dc = view.TargetCanvas->Handle();
    win::BitBlt(dc, 0, y + dy, view.ViewWidth + view.LeftMargin, height, dc, 0, y, win::SRCCOPY);
}

} // namespace

void LegendPaint(PLegend& view)
{
    TLegend& v = *view;
    const int position = VertPosition(v);
    bool drawn = false;
    if (v.TextLength > 0) {
        for (int row = 1; row <= v.VisibleLines; ++row) {
            if (position + row <= v.LineCount) {
                LegendDrawRow(view, static_cast<uint16_t>(row), 0, false);
                drawn = true;
            }
        }
    }
    // A pane smaller than a row, or without text, shows only its background.
    if (!drawn)
        FillPane(v, 0);
    v.PaintedTop = static_cast<int16_t>(position);
}

void LegendScrollV(PLegend& view)
{
    TLegend& v = *view;
    const int position = VertPosition(v);
    // Positive when the text moves up. PaintedTop must keep its old value until the end of the
    // function, or the distance would be lost.
    const int d = position - v.PaintedTop;
    const int p = v.Pitch;
    const int header = v.HeaderLines;
    const int visible = v.VisibleLines;
    const int h = header * p;
    const int body = visible - header;
    // Copying would also move the pixels of the window lying on top, so every row is drawn afresh,
    // header included.
    if (LegendObscured(view)) {
        RedrawRows(view, 1, visible);
    } else if (std::abs(d) > body) {
        RedrawRows(view, header + 1, visible);
    } else if (d > 0) {
        // With Pitch 20, one header row, ten visible rows and d 3, 120 pixels move from y 80 to y
        // 20, and rows 8 to 10 are drawn.
        CopyPane(v, h + d * p, -d * p, (body - d) * p);
        RedrawRows(view, visible - d + 1, visible);
    } else if (d < 0) {
        // The same view with d -3 moves 120 pixels from y 20 to y 80 and draws rows 2 to 4. The
        // strip below the last full row is cleared.
        CopyPane(v, h, -d * p, (body + d) * p);
        FillPane(v, visible * p);
        RedrawRows(view, header + 1, header - d);
    } else {
        RedrawRows(view, visible, visible);
    }
    v.PaintedTop = static_cast<int16_t>(position);
}

void LegendScrollH(PLegend& view)
{
    TLegend& v = *view;
    // Stored before drawing, and also read by LegendLinkAt to map a point to its column.
    v.ColumnOffset = static_cast<int16_t>(HorzPosition(v));
    if (v.TextLength == 0)
        return;
    for (int row = 1; row <= v.VisibleLines; ++row) {
        if (LineExists(v, row))
            LegendDrawRow(view, static_cast<uint16_t>(row), 0, true);
    }
}

// Tests the active window alone, by its bounding rectangle. GetActiveWindow gives null when
// another thread's window is active, which counts as not obscured.
bool LegendObscured(PLegend& view)
{
    const win::HWND active = win::GetActiveWindow();
    if (active == view->OwnerWindow)
        return false;
    win::RECT activeRect;
    if (!active || !win::GetWindowRect(active, &activeRect))
        return false;
    const win::RECT pane = PaneScreenRect(*view);
    win::RECT overlap;
    return win::IntersectRect(&overlap, &pane, &activeRect) != 0;
}

} // namespace legend
