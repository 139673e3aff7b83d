/*
 * Stores cell contents sparsely in a map keyed by column and row, and draws the texts from it.
 * Lookups that find no entry give an empty text or 0, so readers need no range check, while the
 * setters refuse cells outside the grid.
 */
#include "platform/vcl/StringGrid.h"

namespace vcl {

std::string TStringGrid::Cells(int col, int row) const
{
    auto it = cells_.find({col, row});
    return it == cells_.end() ? std::string() : it->second.text;
}

void TStringGrid::SetCells(int col, int row, const std::string& text)
{
    if (!Inside(col, row))
        return;
    Cell& cell = cells_[{col, row}];
    if (cell.text == text)
        return;
    cell.text = text;
    // An entry goes only when text and object are both empty. The reference cell is dead after the
    // erase.
    if (cell.text.empty() && cell.object == 0)
        cells_.erase({col, row});
    InvalidateCell(col, row);
}

TStringGrid::TObjectValue TStringGrid::Objects(int col, int row) const
{
    auto it = cells_.find({col, row});
    return it == cells_.end() ? 0 : it->second.object;
}

void TStringGrid::SetObjects(int col, int row, TObjectValue value)
{
    if (!Inside(col, row))
        return;
    Cell& cell = cells_[{col, row}];
    cell.object = value;
    if (cell.text.empty() && cell.object == 0)
        cells_.erase({col, row});
}

void TStringGrid::CountsChanged()
{
    // erase returns the next entry, so the iterator is advanced only for cells that stay.
    for (auto it = cells_.begin(); it != cells_.end();) {
        if (Inside(it->first.first, it->first.second))
            ++it;
        else
            it = cells_.erase(it);
    }
}

void TStringGrid::DrawCell(int col, int row, const win::RECT& rect, TGridDrawState state)
{
    if (DefaultDrawing()) {
        // find, unlike operator[], adds no entry for a blank cell.
        auto it = cells_.find({col, row});
        if (it != cells_.end() && !it->second.text.empty())
            Canvas()->TextRect(rect, rect.left + 2, rect.top + 2, it->second.text);
    }
    TDrawGrid::DrawCell(col, row, rect, state);
}

} // namespace vcl
