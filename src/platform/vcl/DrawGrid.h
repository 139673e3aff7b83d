#pragma once
// TDrawGrid: a grid whose cells its owner paints in OnDrawCell (after the
// default fill when DefaultDrawing is on), with OnSelectCell to refuse a
// move of the current cell and OnTopLeftChanged after every scroll.

#include "platform/vcl/Grid.h"

namespace vcl {

class TDrawGrid : public TCustomGrid {
public:
    explicit TDrawGrid(TComponent* owner) : TCustomGrid(owner) {}

    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    TNotifyEvent OnTopLeftChanged;

protected:
    void DrawCell(int col, int row, const win::RECT& rect, TGridDrawState state) override;
    bool SelectCell(int col, int row) override;
    void TopLeftChanged() override;
};

} // namespace vcl
