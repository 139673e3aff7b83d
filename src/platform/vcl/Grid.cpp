// The grid's sizes, the current cell and the selection, scrolling and the
// built-in scroll bars.

#include "platform/vcl/Grid.h"

#include "platform/user/Messages.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <string>

namespace vcl {

namespace {

// Raised before anything changes, so a caller that catches the error finds the grid as it was.
[[noreturn]] void IndexOutOfRange(int index)
{
    throw EInvalidGridOperation("Grid index out of range: " + std::to_string(index));
}

} // namespace

// The members already hold a 5 by 5 grid with one fixed column and row. With lines of 1 pixel the
// last column ends at 4 * 65 + 64 = 324 and the last row at 4 * 25 + 24 = 124, so the starting
// size of 320 by 120 already calls for both scroll bars.
TCustomGrid::TCustomGrid(TComponent* owner)
    : TCustomControl(owner), frame_(*this)
{
    SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
    SetTabStop(true);
    cols_.SetDefaultSize(64);
    rows_.SetDefaultSize(24);
    UpdateAxisLines();
    UpdateBorder();
    Canvas()->SetFont(*Font());
    frame_.OnScroll = [this](TScrollBarKind kind, TScrollCode code, int position) { OnBarScroll(kind, code, position); };
    SetMessageHandler<&TCustomGrid::WMTimer>(win::WM_TIMER, this);
    SetMessageHandler<&TCustomGrid::WMFocusChanged>(win::WM_SETFOCUS, this);
    SetMessageHandler<&TCustomGrid::WMFocusChanged>(win::WM_KILLFOCUS, this);
    SetMessageHandler<&TCustomGrid::WMGetDlgCode>(win::WM_GETDLGCODE, this);
    SetMessageHandler<&TCustomGrid::WMCancelMode>(win::WM_CANCELMODE, this);
    SetMessageHandler<&TCustomGrid::WMMouseWheel>(win::WM_MOUSEWHEEL, this);
    TCustomControl::SetBounds(0, 0, 320, 120);
    SizeChanged();
}

TCustomGrid::~TCustomGrid()
{
    selectTimer_.Stop();
    // The callback captures this, so it is dropped while the members it uses still exist.
    frame_.OnScroll = nullptr;
}

// The frame sees each message first, and what it handles does not go on to the inherited WndProc.
void TCustomGrid::WndProc(TMessage& msg)
{
    if (!frame_.HandleMessage(msg))
        TCustomControl::WndProc(msg);
}

win::RECT TCustomGrid::ClientRect()
{
    if (HandleAllocated())
        return TCustomControl::ClientRect();
    // Before there is a window, the frame works out the client area from the control's size. The
    // result is moved to start at 0, 0, as client coordinates do, so layout and scrolling can be
    // computed without a handle.
    win::RECT c = frame_.ClientRectFor(Width(), Height());
    return {0, 0, c.right - c.left, c.bottom - c.top};
}

void TCustomGrid::SetBounds(int left, int top, int width, int height)
{
    TCustomControl::SetBounds(left, top, width, height);
    // With a window, WM_SIZE brings the change to Resize.
    if (!HandleAllocated())
        SizeChanged();
}

void TCustomGrid::Resize()
{
    SizeChanged();
    TCustomControl::Resize();
}

void TCustomGrid::SizeChanged()
{
    UpdateScrollBars();
}

// ---- sizes ------------------------------------------------------------------

void TCustomGrid::SetColCount(int count)
{
    // The count goes first because it may also lower the fixed count, and the clamps below need
    // both new values. Going from 5 columns to 3 with column 4 current leaves column 2 current.
    // SelectCell is not asked about such a move.
    cols_.SetCount(count);
    current_.X = std::clamp(current_.X, cols_.FixedCount(), cols_.Count() - 1);
    anchor_.X = std::clamp(anchor_.X, cols_.FixedCount(), cols_.Count() - 1);
    Invalidate();
    UpdateScrollBars();
    // Runs last, so an override finds the cells, the top-left and the bars already fitted to the
    // new count.
    CountsChanged();
}

void TCustomGrid::SetRowCount(int count)
{
    rows_.SetCount(count);
    current_.Y = std::clamp(current_.Y, rows_.FixedCount(), rows_.Count() - 1);
    anchor_.Y = std::clamp(anchor_.Y, rows_.FixedCount(), rows_.Count() - 1);
    Invalidate();
    UpdateScrollBars();
    CountsChanged();
}

void TCustomGrid::SetFixedCols(int count)
{
    cols_.SetFixedCount(count);
    ResetToFirstCell();
}

void TCustomGrid::SetFixedRows(int count)
{
    rows_.SetFixedCount(count);
    ResetToFirstCell();
}

void TCustomGrid::ResetToFirstCell()
{
    // New fixed counts start the grid over at its first scrollable cell.
    current_ = {cols_.FixedCount(), rows_.FixedCount()};
    anchor_ = current_;
    // Assigned directly, not through MoveTopLeft, so this step by itself does not run
    // TopLeftChanged.
    topLeft_ = current_;
    Invalidate();
    UpdateScrollBars();
}

void TCustomGrid::SetDefaultColWidth(int width)
{
    cols_.SetDefaultSize(width);
    Invalidate();
    UpdateScrollBars();
}

void TCustomGrid::SetDefaultRowHeight(int height)
{
    rows_.SetDefaultSize(height);
    Invalidate();
    UpdateScrollBars();
}

void TCustomGrid::SetColWidths(int col, int width)
{
    // The setter raises for a bad index, while the ColWidths getter answers 0 for one.
    if (col < 0 || col >= ColCount())
        IndexOutOfRange(col);
    if (cols_.Size(col) == width)
        return;
    cols_.SetSize(col, width);
    Invalidate();
    UpdateScrollBars();
}

void TCustomGrid::SetRowHeights(int row, int height)
{
    if (row < 0 || row >= RowCount())
        IndexOutOfRange(row);
    if (rows_.Size(row) == height)
        return;
    rows_.SetSize(row, height);
    Invalidate();
    UpdateScrollBars();
}

void TCustomGrid::SetGridLineWidth(int width)
{
    gridLineWidth_ = std::max(0, width);
    UpdateAxisLines();
    Invalidate();
    UpdateScrollBars();
}

// Vertical lines stand between columns, so they give cols_ its line width, and horizontal lines do
// the same for rows_. An axis has one line width for its fixed and scrolled cells: with
// goFixedVertLine alone, the scrolled columns still keep room for a line after them.
void TCustomGrid::UpdateAxisLines()
{
    bool vert = options_.Contains(goFixedVertLine) || options_.Contains(goVertLine);
    bool horz = options_.Contains(goFixedHorzLine) || options_.Contains(goHorzLine);
    cols_.SetLineWidth(vert ? gridLineWidth_ : 0);
    rows_.SetLineWidth(horz ? gridLineWidth_ : 0);
}

void TCustomGrid::SetOptions(TGridOptions options)
{
    if (options == options_)
        return;
    options_ = options;
    // Without goRangeSelect the anchor must equal the current cell, so an existing range shrinks
    // to that cell.
    if (!options_.Contains(goRangeSelect))
        anchor_ = current_;
    UpdateAxisLines();
    Invalidate();
    UpdateScrollBars();
}

void TCustomGrid::SetScrollBars(TScrollStyle bars)
{
    if (bars == scrollBars_)
        return;
    scrollBars_ = bars;
    UpdateScrollBars();
}

void TCustomGrid::SetBorderStyle(TBorderStyle style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    UpdateBorder();
}

// The border depends on both the style and Ctl3D, so a change of either comes here. The frame is
// left alone when the outcome is the same border.
void TCustomGrid::UpdateBorder()
{
    TFrameBorder border = FrameBorderFor(borderStyle_, Ctl3D());
    if (border == frame_.Border())
        return;
    frame_.SetBorder(border);
    // Without a window no resize message follows the new border, so the bars are worked out here.
    if (!HandleAllocated())
        SizeChanged();
}

void TCustomGrid::Ctl3DChanged()
{
    UpdateBorder();
    TCustomControl::Ctl3DChanged();
}

void TCustomGrid::SetDefaultDrawing(bool on)
{
    if (on == defaultDrawing_)
        return;
    defaultDrawing_ = on;
    Invalidate();
}

void TCustomGrid::SetFixedColor(TColor color)
{
    if (color == fixedColor_)
        return;
    fixedColor_ = color;
    Invalidate();
}

void TCustomGrid::FontChanged()
{
    Canvas()->SetFont(*Font());
    TCustomControl::FontChanged();
}

void TCustomGrid::EnabledChanged()
{
    // A grid disabled in the middle of a drag must not go on scrolling or selecting, so both
    // activities end here. UpdateScrollBars then hands the new enabled state to the bars.
    if (!Enabled()) {
        frame_.CancelTracking();
        selectTimer_.Stop();
    }
    UpdateScrollBars();
    TCustomControl::EnabledChanged();
}

// ---- the current cell ---------------------------------------------------------

void TCustomGrid::SetCol(int col)
{
    if (col < 0 || col >= ColCount())
        IndexOutOfRange(col);
    // Setting the column that is already current does nothing: no Click, no scrolling, and a
    // selected range stays.
    if (col != current_.X)
        FocusCell(col, current_.Y, true);
}

void TCustomGrid::SetRow(int row)
{
    if (row < 0 || row >= RowCount())
        IndexOutOfRange(row);
    if (row != current_.Y)
        FocusCell(current_.X, row, true);
}

// The anchor may lie on any side of the current cell, so the corners are sorted: anchor 4, 2 and
// current 2, 5 give columns 2 to 4 and rows 2 to 5. With goRowSelect the columns are replaced by
// the whole scrollable span.
TGridRect TCustomGrid::SelectionFor(TGridCoord anchor, TGridCoord current) const
{
    TGridRect r{std::min(anchor.X, current.X), std::min(anchor.Y, current.Y), std::max(anchor.X, current.X),
                std::max(anchor.Y, current.Y)};
    if (options_.Contains(goRowSelect)) {
        r.Left = cols_.FixedCount();
        r.Right = cols_.Count() - 1;
    }
    return r;
}

TGridRect TCustomGrid::Selection() const
{
    return SelectionFor(anchor_, current_);
}

// Unlike SetCol and SetRow, this clamps cells outside the grid instead of raising, and it neither
// asks SelectCell, scrolls nor runs Click. The top left becomes the anchor and the bottom right
// the current cell.
void TCustomGrid::SetSelection(const TGridRect& rect)
{
    auto col = [this](int c) { return std::clamp(c, cols_.FixedCount(), cols_.Count() - 1); };
    auto row = [this](int r) { return std::clamp(r, rows_.FixedCount(), rows_.Count() - 1); };
    // The old selection is invalidated before the cells change and the new one after, because
    // Selection is computed from them.
    InvalidateGridRect(Selection());
    anchor_ = {col(rect.Left), row(rect.Top)};
    current_ = {col(rect.Right), row(rect.Bottom)};
    if (!options_.Contains(goRangeSelect))
        anchor_ = current_;
    InvalidateGridRect(Selection());
}

bool TCustomGrid::MoveCurrent(int col, int row, bool moveAnchor, bool show)
{
    if (col < 0 || col >= ColCount())
        IndexOutOfRange(col);
    if (row < 0 || row >= RowCount())
        IndexOutOfRange(row);
    // Nothing to move and no range to collapse, so SelectCell is not asked. The result is still
    // true, which lets FocusCell run Click.
    if (col == current_.X && row == current_.Y && (!moveAnchor || anchor_ == current_)) {
        if (show)
            ClampInView(current_);
        return true;
    }
    // SelectCell is overridable and may end up destroying the grid. The weak pointer tells, and no
    // member may be touched once it has expired.
    std::weak_ptr<void> alive = Lifetime();
    if (!SelectCell(col, row) || alive.expired())
        return false;
    InvalidateGridRect(Selection());
    current_ = {col, row};
    // Without goRangeSelect the anchor follows even when the caller asked to leave it behind.
    if (moveAnchor || !options_.Contains(goRangeSelect))
        anchor_ = current_;
    InvalidateGridRect(Selection());
    if (show)
        ClampInView(current_);
    return true;
}

void TCustomGrid::FocusCell(int col, int row, bool moveAnchor)
{
    std::weak_ptr<void> alive = Lifetime();
    // Bringing the cell into view can run TopLeftChanged, so the grid's life is checked again
    // before Click.
    if (MoveCurrent(col, row, moveAnchor, true) && !alive.expired())
        Click();
}

// ---- scrolling ----------------------------------------------------------------

int TCustomGrid::VisibleColCount()
{
    // LastFullyVisible answers first - 1 when no cell fits whole, which makes the count 0. With
    // first 3 and last 6 the count is 4.
    return std::max(0, cols_.LastFullyVisible(topLeft_.X, ClientWidth()) - topLeft_.X + 1);
}

int TCustomGrid::VisibleRowCount()
{
    return std::max(0, rows_.LastFullyVisible(topLeft_.Y, ClientHeight()) - topLeft_.Y + 1);
}

void TCustomGrid::SetLeftCol(int col)
{
    MoveTopLeft(col, topLeft_.Y);
}

void TCustomGrid::SetTopRow(int row)
{
    MoveTopLeft(topLeft_.X, row);
}

void TCustomGrid::MoveTopLeft(int col, int row)
{
    col = std::clamp(col, cols_.FixedCount(), cols_.MaxFirst(ClientWidth()));
    row = std::clamp(row, rows_.FixedCount(), rows_.MaxFirst(ClientHeight()));
    if (col == topLeft_.X && row == topLeft_.Y)
        return;
    // Stored before UpdateScrollBars, which calls back here through ClampTopLeft: the nested call
    // then normally finds nothing to move, and the recursion ends.
    topLeft_ = {col, row};
    Invalidate();
    UpdateScrollBars();
    TopLeftChanged();
}

void TCustomGrid::ClampTopLeft()
{
    MoveTopLeft(topLeft_.X, topLeft_.Y);
}

void TCustomGrid::ClampInView(TGridCoord cell)
{
    TGridCoord target = topLeft_;
    // Fixed cells show without scrolling, and with goRowSelect the whole row is selected, so no
    // column needs bringing into view.
    if (!options_.Contains(goRowSelect) && cell.X >= cols_.FixedCount()) {
        if (cell.X < target.X)
            target.X = cell.X;
        else if (cell.X > cols_.LastFullyVisible(target.X, ClientWidth()))
            target.X = std::max(target.X, cols_.FirstShowingWhole(cell.X, ClientWidth()));
    }
    // Scrolls as little as possible. A row above the first becomes the first; one below the last
    // whole row comes to the bottom. With rows of 24 plus a 1 pixel line, one fixed row and 100
    // pixels of height, rows 1 to 3 fit, so moving to row 5 makes row 3 the first.
    if (cell.Y >= rows_.FixedCount()) {
        if (cell.Y < target.Y)
            target.Y = cell.Y;
        else if (cell.Y > rows_.LastFullyVisible(target.Y, ClientHeight()))
            target.Y = std::max(target.Y, rows_.FirstShowingWhole(cell.Y, ClientHeight()));
    }
    MoveTopLeft(target.X, target.Y);
}

void TCustomGrid::UpdateScrollBars()
{
    // Showing or hiding a bar can change the client size and lead back here through Resize. The
    // flag turns such nested calls away until the bars are settled.
    if (updatingBars_)
        return;
    updatingBars_ = true;
    // Measured from the outer size less the border, since the client area already lacks the room
    // of bars now showing.
    int border = frame_.BorderWidth();
    int innerWidth = std::max(0, Width() - 2 * border);
    int innerHeight = std::max(0, Height() - 2 * border);
    int barWidth = win::GetSystemMetrics(win::SM_CXVSCROLL);
    int barHeight = win::GetSystemMetrics(win::SM_CYHSCROLL);
    // Each bar takes room from the other direction: settle both.
    bool vertical = false;
    bool horizontal = false;
    // A bar found necessary in one pass shrinks the other direction in the next. Say the columns
    // need 324 pixels, the inner width is 330, a bar takes 17 and the rows overflow: the first
    // pass turns on the vertical bar, the second sees a width of 313 and adds the horizontal one,
    // and the third measures with both.
    for (int pass = 0; pass < 3; ++pass) {
        int width = innerWidth - (vertical ? barWidth : 0);
        int height = innerHeight - (horizontal ? barHeight : 0);
        vertical = HasVerticalBar(scrollBars_) && rows_.MaxFirst(height) > rows_.FixedCount();
        horizontal = HasHorizontalBar(scrollBars_) && cols_.MaxFirst(width) > cols_.FixedCount();
    }
    frame_.SetBarsVisible(horizontal, vertical);
    // Cleared before ClampTopLeft, so that a move of the top-left can run this method again in
    // full.
    updatingBars_ = false;

    // The client area may have changed: keep the top-left within reach
    // (which comes back here to set the positions).
    TGridCoord before = topLeft_;
    ClampTopLeft();
    // The top-left moved, so the nested call has already set the ranges and positions.
    if (!(topLeft_ == before))
        return;
    int maxTop = rows_.MaxFirst(ClientHeight());
    int maxLeft = cols_.MaxFirst(ClientWidth());
    // Bar positions count from the first scrollable cell. With one fixed row, a highest top row of
    // 10 and row 4 on top, the range is 0 to 9 and the position 3. OnBarScroll adds the fixed
    // count back.
    frame_.SetRange(sbVertical, {0, maxTop - rows_.FixedCount(), topLeft_.Y - rows_.FixedCount(), 0, Enabled()});
    frame_.SetRange(sbHorizontal, {0, maxLeft - cols_.FixedCount(), topLeft_.X - cols_.FixedCount(), 0, Enabled()});
}

void TCustomGrid::OnBarScroll(TScrollBarKind kind, TScrollCode code, int position)
{
    bool vertical = kind == sbVertical;
    int first = vertical ? topLeft_.Y : topLeft_.X;
    int fixed = vertical ? rows_.FixedCount() : cols_.FixedCount();
    // At least 1, so paging still moves when not a single cell fits whole.
    int page = std::max(1, vertical ? VisibleRowCount() : VisibleColCount());
    int last = vertical ? rows_.MaxFirst(ClientHeight()) : cols_.MaxFirst(ClientWidth());
    int target = first;
    // Targets may overshoot either end here, as MoveTopLeft clamps them.
    switch (code) {
    case scLineUp: target = first - 1; break;
    case scLineDown: target = first + 1; break;
    case scPageUp: target = first - page; break;
    case scPageDown: target = first + page; break;
    case scTrack:
        // Without goThumbTracking the cells stay put while the thumb is dragged, and scPosition
        // moves them.
        if (!options_.Contains(goThumbTracking))
            return;
        target = position + fixed;
        break;
    case scPosition: target = position + fixed; break;
    case scTop: target = fixed; break;
    case scBottom: target = last; break;
    case scEndScroll: return;
    }
    if (vertical)
        MoveTopLeft(topLeft_.X, target);
    else
        MoveTopLeft(target, topLeft_.Y);
}

// ---- where cells are --------------------------------------------------------

TGridCoord TCustomGrid::MouseCoord(int x, int y)
{
    int col = cols_.CellAt(x, topLeft_.X, ClientWidth());
    int row = rows_.CellAt(y, topLeft_.Y, ClientHeight());
    // A point that misses in one direction misses altogether, so callers do not get a column
    // without a row.
    if (col < 0 || row < 0)
        return {-1, -1};
    return {col, row};
}

void TCustomGrid::MouseToCell(int x, int y, int& col, int& row)
{
    TGridCoord c = MouseCoord(x, y);
    col = c.X;
    row = c.Y;
}

win::RECT TCustomGrid::CellRect(int col, int row)
{
    int width = ClientWidth();
    int height = ClientHeight();
    // This test must come before Start, which has a place only for fixed cells and for those from
    // the first scrolled one on.
    auto shows = [](const TGridAxis& axis, int index, int first, int length) {
        if (index < 0 || index >= axis.Count())
            return false;
        return index < axis.FixedCount() || (index >= first && index <= axis.LastVisible(first, length));
    };
    if (!shows(cols_, col, topLeft_.X, width) || !shows(rows_, row, topLeft_.Y, height))
        return {};
    int x = cols_.Start(col, topLeft_.X);
    int y = rows_.Start(row, topLeft_.Y);
    // The grid line after the cell is left out, and the client edge cuts the rest: a column of 64
    // starting at 270 in a client width of 300 ends at 300.
    win::RECT r{x, y, std::min(width, x + cols_.Size(col)), std::min(height, y + rows_.Size(row))};
    // Cells of size 0 and fixed cells pushed past the client edge end up here.
    if (r.right <= r.left || r.bottom <= r.top)
        return {};
    return r;
}

void TCustomGrid::InvalidateCell(int col, int row)
{
    InvalidateGridRect({col, row, col, row});
}

void TCustomGrid::InvalidateRow(int row)
{
    // Starts at column 0, so the row's fixed cells are repainted too.
    InvalidateGridRect({0, row, ColCount() - 1, row});
}

void TCustomGrid::InvalidateGridRect(const TGridRect& rect)
{
    if (!HandleAllocated())
        return;
    int width = ClientWidth();
    int height = ClientHeight();
    // The part of the rectangle that shows: fixed cells and scrolled ones.
    auto span = [](const TGridAxis& axis, int from, int to, int first, int length, int& start, int& end) {
        from = std::max(from, 0);
        to = std::min(to, axis.Count() - 1);
        if (from > to)
            return false;
        int last = axis.LastVisible(first, length);
        // Scrolled cells are cut to those showing. With one fixed row and rows 5 to 9 in view, a
        // request for 2 to 7 becomes 5 to 7, one for 0 to 20 becomes 0 to 9, and one for 2 to 3 is
        // dropped because its start of 5 passes its end.
        int a = from < axis.FixedCount() ? from : std::max(from, first);
        int b = to < axis.FixedCount() ? to : std::min(to, last);
        if (a > b || (a >= axis.FixedCount() && a > last))
            return false;
        start = axis.Start(a, first);
        // Unlike CellRect, this takes in the line after the last cell, so the line is repainted
        // with it.
        end = std::min(length, axis.Start(b, first) + axis.Size(b) + axis.LineWidth());
        return end > start;
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    if (!span(cols_, rect.Left, rect.Right, topLeft_.X, width, left, right) ||
        !span(rows_, rect.Top, rect.Bottom, topLeft_.Y, height, top, bottom))
        return;
    InvalidateArea({left, top, right, bottom}, false);
}

} // namespace vcl
