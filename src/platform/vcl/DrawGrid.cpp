/*
 * Forwards the grid's virtual hooks to its events, calling a copy of each handler so that it
 * outlives a reassignment of the event while it runs.
 */
#include "platform/vcl/DrawGrid.h"

namespace vcl {

void TDrawGrid::DrawCell(int col, int row, const win::RECT& rect, TGridDrawState state)
{
    if (TDrawCellEvent handler = OnDrawCell)
        handler(this, col, row, rect, state);
}

bool TDrawGrid::SelectCell(int col, int row)
{
    // Without a handler the move is allowed.
    bool canSelect = true;
    if (TSelectCellEvent handler = OnSelectCell)
        handler(this, col, row, canSelect);
    return canSelect;
}

void TDrawGrid::TopLeftChanged()
{
    if (TNotifyEvent handler = OnTopLeftChanged)
        handler(this);
}

} // namespace vcl
