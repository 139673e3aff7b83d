// The grid's mouse and keys: a press selects the cell under it and a drag
// carries the selection along (scrolling on a timer while the pointer is
// beyond the cells); the arrows, PageUp/PageDown and Home/End move the
// current cell, with Ctrl the view or the ends of the grid; the wheel
// scrolls the view.

#include "platform/vcl/Grid.h"

#include "platform/user/Messages.h"
#include "platform/user/VirtualKeys.h"

#include <algorithm>

namespace vcl {

void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // SetFocus and MoveCurrent can run handlers that destroy the grid. The weak pointer expires
    // with it, and no member may be touched after that.
    std::weak_ptr<void> alive = Lifetime();
    if (button == mbLeft) {
        if (!Focused() && CanFocus()) {
            SetFocus();
            if (alive.expired())
                return;
        }
        TGridCoord cell = MouseCoord(x, y);
        // MouseCoord gives -1, -1 where there is no cell, which fails this test too, as the fixed
        // counts are never negative. Such a press, or one on a fixed cell, still reaches the
        // handlers but starts no drag.
        if (cell.X >= FixedCols() && cell.Y >= FixedRows()) {
            // Extending leaves the anchor where it was, so the range runs from there to the
            // pressed cell.
            bool extend = shift.Contains(ssShift) && options_.Contains(goRangeSelect);
            MoveCurrent(cell.X, cell.Y, !extend, true);
            if (alive.expired())
                return;
            selectPointer_ = {x, y};
            // The timer also serves as the flag that a drag is on, which MouseMove tests. It
            // starts even when SelectCell refused the pressed cell, so the drag can still reach
            // another one.
            selectTimer_.Start(Handle());
        }
    }
    // The handlers see the cell the press chose.
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomGrid::MouseMove(TShiftState shift, int x, int y)
{
    std::weak_ptr<void> alive = Lifetime();
    if (selectTimer_.Running()) {
        selectPointer_ = {x, y};
        win::RECT client = ClientRect();
        // Outside the client area only the pointer is stored; the steps there come from WMTimer,
        // at the timer's pace and not with each mouse message.
        if (x >= 0 && y >= 0 && x < client.right && y < client.bottom)
            SelectTowards(x, y);
        if (alive.expired())
            return;
    }
    TCustomControl::MouseMove(shift, x, y);
}

void TCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft)
        selectTimer_.Stop();
    TCustomControl::MouseUp(button, shift, x, y);
}

TGridCoord TCustomGrid::CellNearPointer(int x, int y)
{
    // Beyond the cells the selection goes one cell further that way.
    win::RECT client = ClientRect();
    // Starting from the current cell means that a pointer over the scrollable part changes
    // nothing, and WMTimer then has no move to make. Over the fixed cells it counts as beyond:
    // with one fixed row, Row 5 goes to 4, and Row 1 stays at 1.
    TGridCoord cell = current_;
    int fixedRight = cols_.FixedExtent();
    int fixedBottom = rows_.FixedExtent();
    if (y < fixedBottom)
        cell.Y = std::max(FixedRows(), current_.Y - 1);
    else if (y >= client.bottom)
        cell.Y = std::min(RowCount() - 1, current_.Y + 1);
    // With whole rows selected the column has no part in the drag, so sideways movement is
    // ignored.
    if (!options_.Contains(goRowSelect)) {
        if (x < fixedRight)
            cell.X = std::max(FixedCols(), current_.X - 1);
        else if (x >= client.right)
            cell.X = std::min(ColCount() - 1, current_.X + 1);
    }
    return cell;
}

void TCustomGrid::SelectTowards(int x, int y)
{
    TGridCoord cell = MouseCoord(x, y);
    // Leaving out the current cell keeps SelectCell from being asked again for each small movement
    // inside it.
    if (cell.X < FixedCols() || cell.Y < FixedRows() || cell == current_)
        return;
    // Without goRangeSelect the anchor moves along, so the drag carries a single cell instead of
    // stretching a range.
    MoveCurrent(cell.X, cell.Y, !options_.Contains(goRangeSelect), true);
}

void TCustomGrid::WMTimer(TMessage& msg)
{
    if (!selectTimer_.Tick(msg.WParam)) {
        Inherited(msg);
        return;
    }
    if (!selectTimer_.Running())
        return;
    TGridCoord cell = CellNearPointer(selectPointer_.x, selectPointer_.y);
    if (!(cell == current_))
        MoveCurrent(cell.X, cell.Y, !options_.Contains(goRangeSelect), true);
}

void TCustomGrid::WMCancelMode(TMessage& msg)
{
    // The release may never arrive once the mode is cancelled, and without this the selection
    // would go on moving with the timer.
    selectTimer_.Stop();
    Inherited(msg);
}

// The wheel scrolls the view; the current cell stays.
void TCustomGrid::WMMouseWheel(TMessage& msg)
{
    // A positive count of lines lowers TopRow, which brings earlier rows into view.
    if (!wheel_.Handle(msg, VisibleRowCount(), [this](int lines) { SetTopRow(TopRow() - lines); }))
        Inherited(msg);
}

void TCustomGrid::WMFocusChanged(TMessage& msg)
{
    std::weak_ptr<void> alive = Lifetime();
    // The inherited handling comes first because it can run focus handlers, and these may destroy
    // the grid or move the current cell that is then repainted.
    Inherited(msg);
    if (alive.expired())
        return;
    // The current cell shows whether the grid has the focus.
    if (options_.Contains(goRowSelect))
        InvalidateRow(current_.Y);
    else
        InvalidateCell(current_.X, current_.Y);
}

void TCustomGrid::WMGetDlgCode(TMessage& msg)
{
    // In a dialog the arrows and Tab would otherwise move between controls and not arrive as keys
    // here.
    msg.Result = DLGC_WANTARROWS | (options_.Contains(goTabs) ? DLGC_WANTTAB : 0);
}

void TCustomGrid::KeyDown(win::WORD& key, TShiftState shift)
{
    std::weak_ptr<void> alive = Lifetime();
    // The handlers get the key first and can swallow it by setting it to 0.
    TCustomControl::KeyDown(key, shift);
    if (alive.expired() || key == 0)
        return;
    bool rowSelect = options_.Contains(goRowSelect);
    // At least 1, so that the page keys still move when not even one row shows whole.
    int page = std::max(1, VisibleRowCount());
    int pageWidth = std::max(1, VisibleColCount());
    TGridCoord cell = current_;
    TGridCoord view = topLeft_;
    bool handled = true;
    if (shift.Contains(ssCtrl)) {
        switch (key) {
        // Ctrl with Up or Down changes only view, so the current cell may scroll out of sight.
        case win::VK_UP: --view.Y; break;
        case win::VK_DOWN: ++view.Y; break;
        case win::VK_LEFT:
            if (!rowSelect) {
                cell.X -= pageWidth;
                view.X -= pageWidth;
            }
            break;
        case win::VK_RIGHT:
            if (!rowSelect) {
                cell.X += pageWidth;
                view.X += pageWidth;
            }
            break;
        case win::VK_PRIOR: cell.Y = topLeft_.Y; break;
        // The last row that shows whole: with TopRow 20 and ten visible rows, this is 29.
        case win::VK_NEXT: cell.Y = topLeft_.Y + page - 1; break;
        case win::VK_HOME: cell = {FixedCols(), FixedRows()}; break;
        case win::VK_END: cell = {ColCount() - 1, RowCount() - 1}; break;
        default: handled = false; break;
        }
    } else {
        switch (key) {
        case win::VK_UP: --cell.Y; break;
        case win::VK_DOWN: ++cell.Y; break;
        case win::VK_LEFT:
            if (rowSelect)
                --cell.Y;
            else
                --cell.X;
            break;
        case win::VK_RIGHT:
            if (rowSelect)
                ++cell.Y;
            else
                ++cell.X;
            break;
        case win::VK_NEXT:
            // Cell and view move by the same amount, so the current cell keeps its place on the
            // screen while there is room to scroll.
            cell.Y += page;
            view.Y += page;
            break;
        case win::VK_PRIOR:
            cell.Y -= page;
            view.Y -= page;
            break;
        case win::VK_HOME:
            if (rowSelect)
                cell.Y = FixedRows();
            else
                cell.X = FixedCols();
            break;
        case win::VK_END:
            if (rowSelect)
                cell.Y = RowCount() - 1;
            else
                cell.X = ColCount() - 1;
            break;
        default: handled = false; break;
        }
    }
    if (!handled)
        return;
    // The steps above may overshoot freely. In a grid of 100 rows showing ten, PageDown from Row
    // 95 gives 105, which becomes 99. Only cell is clamped here; view goes to MoveTopLeft as it
    // was computed.
    cell.X = std::clamp(cell.X, FixedCols(), ColCount() - 1);
    cell.Y = std::clamp(cell.Y, FixedRows(), RowCount() - 1);
    // The view goes first. FocusCell brings the cell into view by itself, and from the old view it
    // could scroll by less than a page.
    if (!(view == topLeft_)) {
        MoveTopLeft(view.X, view.Y);
        if (alive.expired())
            return;
    }
    // A key that leads nowhere, such as Up in the first scrollable row, asks no SelectCell and
    // runs no Click.
    if (!(cell == current_)) {
        bool extend = shift.Contains(ssShift) && options_.Contains(goRangeSelect);
        FocusCell(cell.X, cell.Y, !extend);
    }
}

} // namespace vcl
