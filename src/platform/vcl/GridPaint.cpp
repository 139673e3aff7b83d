// Painting the grid: every cell that shows, in rows, each handed to
// DrawCell with its state; the lines between cells; the default fill and
// focus frame when DefaultDrawing is on; the client area beyond the last
// cell in the grid's colour.

#include "platform/vcl/ButtonFace.h"
#include "platform/vcl/Grid.h"

#include "platform/gdi/Gdi.h"

#include <vector>

namespace vcl {

namespace {

// Right and bottom edges are exclusive: a rectangle ending at 25 does not meet one starting at 25.
bool Intersects(const win::RECT& a, const win::RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The cells of an axis that show: the fixed ones, then from `first` on.
std::vector<int> ShowingCells(const TGridAxis& axis, int first, int length)
{
    std::vector<int> cells;
    for (int i = 0; i < axis.FixedCount(); ++i) {
        if (axis.Start(i, first) < length)
            cells.push_back(i);
    }
    // LastVisible returns first - 1 when the fixed cells fill the length, and the loop then adds
    // nothing. Indexes come out ascending, so Paint can take back() as the cell furthest along.
    for (int i = first, last = axis.LastVisible(first, length); i <= last; ++i)
        cells.push_back(i);
    return cells;
}

// Fills with a colour of its own, leaving the canvas's brush to the cells.
void Fill(win::HDC dc, const win::RECT& r, TColor color)
{
    // Paint relies on this: it passes strips whose edges cross when the cells already fill the
    // client area.
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    // The brush is a GDI object owned here, so each call must delete what it created.
    win::HBRUSH brush = win::CreateSolidBrush(ColorToGdi(color));
    win::FillRect(dc, &r, brush);
    win::DeleteObject(brush);
}

} // namespace

TGridDrawState TCustomGrid::StateOf(int col, int row, const TGridRect& selection, bool focused) const
{
    TGridDrawState state;
    // A fixed cell is never selected or focused as well, even where the selection covers its
    // index.
    if (col < cols_.FixedCount() || row < rows_.FixedCount())
        return TGridDrawState(gdFixed);
    if (selection.Contains(col, row))
        state.Include(gdSelected);
    if (focused && col == current_.X && row == current_.Y)
        state.Include(gdFocused);
    return state;
}

void TCustomGrid::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->SetFont(*Font());
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    win::HDC dc = canvas->Handle();
    win::RECT clip = canvas->ClipRect();
    int width = ClientWidth();
    int height = ClientHeight();
    bool focused = Focused();
    TGridRect selection = Selection();
    std::vector<int> cols = ShowingCells(cols_, topLeft_.X, width);
    std::vector<int> rows = ShowingCells(rows_, topLeft_.Y, height);
    int colLine = cols_.LineWidth();
    int rowLine = rows_.LineWidth();
    // Silver lines would vanish on a silver grid, so they turn gray there.
    bool silver = ColorToRGB(Color()) == ColorToRGB(clSilver);
    TColor lineColor = silver ? clGray : clSilver;
    // DrawCell runs code of the derived grid, which may destroy this one in the middle of the
    // loops.
    std::weak_ptr<void> alive = Lifetime();

    for (int row : rows) {
        int y = rows_.Start(row, topLeft_.Y);
        int cellHeight = rows_.Size(row);
        for (int col : cols) {
            int x = cols_.Start(col, topLeft_.X);
            win::RECT cell{x, y, x + cols_.Size(col), y + cellHeight};
            // Tested with its lines first, since the clip may touch only a line; the line is then
            // repainted and DrawCell is skipped.
            win::RECT withLines{cell.left, cell.top, cell.right + colLine, cell.bottom + rowLine};
            if (!Intersects(withLines, clip))
                continue;
            // Both lines reach over the corner where they meet, so it is filled even when Options
            // asks for just one of them.
            bool fixed = col < cols_.FixedCount() || row < rows_.FixedCount();
            // The lines right of and below the cell, where Options asks.
            if (colLine > 0 && options_.Contains(fixed ? goFixedVertLine : goVertLine))
                Fill(dc, {cell.right, cell.top, cell.right + colLine, cell.bottom + rowLine}, fixed ? clBlack : lineColor);
            if (rowLine > 0 && options_.Contains(fixed ? goFixedHorzLine : goHorzLine))
                Fill(dc, {cell.left, cell.bottom, cell.right + colLine, cell.bottom + rowLine}, fixed ? clBlack : lineColor);
            if (!Intersects(cell, clip))
                continue;
            TGridDrawState state = StateOf(col, row, selection, focused);
            if (defaultDrawing_) {
                // Set again for each cell, because a selected cell or DrawCell may have left
                // another colour behind.
                canvas->Font()->SetColor(Font()->Color());
                if (state.Contains(gdFixed)) {
                    canvas->Brush()->SetColor(fixedColor_);
                } else if (state.Contains(gdSelected) &&
                           (!state.Contains(gdFocused) || options_.Contains(goDrawFocusSelected) ||
                            options_.Contains(goRowSelect))) {
                    // The focused cell keeps the grid's own colour unless an option asks
                    // otherwise, which sets it apart within a range. Without the focus, gdFocused
                    // is missing and the current cell is highlighted like the rest of the
                    // selection.
                    canvas->Brush()->SetColor(clHighlight);
                    canvas->Font()->SetColor(clHighlightText);
                } else {
                    canvas->Brush()->SetColor(Color());
                }
                canvas->FillRect(cell);
                if (state.Contains(gdFixed) && Ctl3D()) {
                    // Frame3D works on a copy, so DrawCell still gets the full cell.
                    win::RECT edge = cell;
                    Frame3D(*canvas, edge, clBtnHighlight, clBtnShadow, 1);
                }
            }
            DrawCell(col, row, cell, state);
            if (alive.expired())
                return;
            // Drawn after DrawCell, whose painting would otherwise cover the frame.
            if (defaultDrawing_ && state.Contains(gdFocused) && !options_.Contains(goRowSelect))
                canvas->DrawFocusRect(cell);
        }
    }

    // What lies beyond the last cell.
    int right = cols.empty() ? 0 : cols_.Start(cols.back(), topLeft_.X) + cols_.Size(cols.back()) + colLine;
    int bottom = rows.empty() ? 0 : rows_.Start(rows.back(), topLeft_.Y) + rows_.Size(rows.back()) + rowLine;
    // Two strips that do not overlap: with cells ending at 125 by 100 in a client area of 200 by
    // 150, the first covers 125 to 200 at full height, the second 0 to 125 from 100 down.
    Fill(dc, {right, 0, width, height}, Color());
    Fill(dc, {0, bottom, std::min(right, width), height}, Color());

    // With whole rows selected, one frame runs around all the scrollable cells that show in the
    // current row. It waits until the cells are painted, as it crosses them. CellRect is empty
    // when the row is scrolled out of sight, and then no frame is drawn.
    if (defaultDrawing_ && focused && options_.Contains(goRowSelect) && !cols.empty()) {
        win::RECT first = CellRect(std::max(cols_.FixedCount(), topLeft_.X), current_.Y);
        win::RECT last = CellRect(cols.back(), current_.Y);
        if (first.right > first.left && last.right > last.left)
            canvas->DrawFocusRect({first.left, first.top, last.right, last.bottom});
    }
}

} // namespace vcl
