#pragma once
// TCustomGrid: a table of cells drawn by their owner. Fixed columns and
// rows stay at the left and top; the others scroll, from LeftCol and
// TopRow on, by the built-in scroll bars (shown only while there is
// something to scroll), the keys and the mouse; the wheel scrolls the
// rows without moving the current cell.
//
// The current cell (Col, Row) is always selected, alone or with the
// anchor of a range (goRangeSelect), or its whole row (goRowSelect).
// Moving it, by the keys or by setting Col or Row in code, asks
// SelectCell first, brings the cell into view and then runs Click: code
// that sets Row gets OnClick, as a key press does. A press of the mouse
// moves it too (OnMouseDown sees the new cell); the click comes with the
// release. Setting a Col or Row outside the grid raises
// EInvalidGridOperation; counts and sizes are held to what makes sense.

#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/CustomControl.h"
#include "platform/vcl/GridAxis.h"
#include "platform/vcl/GridTypes.h"
#include "platform/vcl/MouseWheel.h"
#include "platform/vcl/ScrollBarFrame.h"
#include "platform/vcl/ScrollBarRepeatTimer.h"

namespace vcl {

class TCustomGrid : public TCustomControl {
public:
    explicit TCustomGrid(TComponent* owner);
    ~TCustomGrid() override;

    int ColCount() const { return cols_.Count(); }
    void SetColCount(int count);
    int RowCount() const { return rows_.Count(); }
    void SetRowCount(int count);
    int FixedCols() const { return cols_.FixedCount(); }
    void SetFixedCols(int count);
    int FixedRows() const { return rows_.FixedCount(); }
    void SetFixedRows(int count);
    int DefaultColWidth() const { return cols_.DefaultSize(); }
    // Every column takes the new width.
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return rows_.DefaultSize(); }
    void SetDefaultRowHeight(int height);
    int ColWidths(int col) const { return cols_.Size(col); }
    void SetColWidths(int col, int width);
    int RowHeights(int row) const { return rows_.Size(row); }
    void SetRowHeights(int row, int height);
    // The lines run only where Options asks for them.
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int width);

    int Col() const { return current_.X; }
    void SetCol(int col);
    int Row() const { return current_.Y; }
    void SetRow(int row);
    TGridRect Selection() const;
    void SetSelection(const TGridRect& rect);
    int LeftCol() const { return topLeft_.X; }
    void SetLeftCol(int col);
    int TopRow() const { return topLeft_.Y; }
    void SetTopRow(int row);
    // Scrollable columns and rows that show whole.
    int VisibleColCount();
    int VisibleRowCount();

    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle bars);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool on);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor color);

    // The cell under a client point; -1, -1 where there is none.
    TGridCoord MouseCoord(int x, int y);
    void MouseToCell(int x, int y, int& col, int& row);
    // The cell's rectangle as it shows, cut to the client area; empty for
    // a cell that does not show.
    win::RECT CellRect(int col, int row);

    void SetBounds(int left, int top, int width, int height) override;
    win::RECT ClientRect() override;
    void WndProc(TMessage& msg) override;

protected:
    // What a derived grid paints in the cell (after the default fill when
    // DefaultDrawing is on).
    virtual void DrawCell(int col, int row, const win::RECT& rect, TGridDrawState state) {}
    // Whether the current cell may move there.
    virtual bool SelectCell(int col, int row) { return true; }
    virtual void TopLeftChanged() {}
    // After ColCount or RowCount changed.
    virtual void CountsChanged() {}

    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(win::WORD& key, TShiftState shift) override;
    void Resize() override;
    void FontChanged() override;
    void Ctl3DChanged() override;
    void EnabledChanged() override;

    void InvalidateCell(int col, int row);
    void InvalidateRow(int row);
    void InvalidateGridRect(const TGridRect& rect);

private:
    // Moves the current cell (asking SelectCell), the anchor with it or not,
    // and brings it into view; false when SelectCell said no.
    bool MoveCurrent(int col, int row, bool moveAnchor, bool show);
    // MoveCurrent, then Click.
    void FocusCell(int col, int row, bool moveAnchor);
    void MoveTopLeft(int col, int row);
    void ClampInView(TGridCoord cell);
    void SizeChanged();
    void ResetToFirstCell();
    void UpdateScrollBars();
    void ClampTopLeft();
    void OnBarScroll(TScrollBarKind kind, TScrollCode code, int position);
    void UpdateAxisLines();
    void UpdateBorder();
    TGridRect SelectionFor(TGridCoord anchor, TGridCoord current) const;
    TGridDrawState StateOf(int col, int row, const TGridRect& selection, bool focused) const;
    void DrawLines(const win::RECT& area, bool fixedCols, bool fixedRows);
    void FillOutside();
    TGridCoord CellNearPointer(int x, int y);
    void SelectTowards(int x, int y);
    void WMTimer(TMessage& msg);
    void WMFocusChanged(TMessage& msg);
    void WMGetDlgCode(TMessage& msg);
    void WMCancelMode(TMessage& msg);
    void WMMouseWheel(TMessage& msg);

    TGridAxis cols_;
    TGridAxis rows_;
    TGridCoord current_{1, 1};
    TGridCoord anchor_{1, 1};
    TGridCoord topLeft_{1, 1};
    TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    TScrollStyle scrollBars_ = ssBoth;
    TBorderStyle borderStyle_ = bsSingle;
    bool defaultDrawing_ = true;
    TColor fixedColor_ = clBtnFace;
    int gridLineWidth_ = 1;
    TScrollBarFrame frame_;
    bool updatingBars_ = false;
    // Runs while a press selects: the drag beyond the cells goes on with it.
    TRepeatTimer selectTimer_{0x6D01, 60, 60};
    win::POINT selectPointer_{};
    TWheelScroll wheel_;
};

// Makes the grids known to form layouts (RegisterStandardLayoutClasses calls it).
void RegisterGridLayoutClasses();

} // namespace vcl
