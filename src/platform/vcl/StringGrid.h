#pragma once
// TStringGrid: a draw grid that keeps a text and an object value for each
// cell. With DefaultDrawing on it writes the text into the cell before
// OnDrawCell runs. Cells outside the grid read as empty, and a text or
// object set there is not kept; cells that fall outside when the grid
// shrinks are dropped.

#include "platform/vcl/DrawGrid.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace vcl {

class TStringGrid : public TDrawGrid {
public:
    using TObjectValue = intptr_t;

    explicit TStringGrid(TComponent* owner) : TDrawGrid(owner) {}

    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text);
    TObjectValue Objects(int col, int row) const;
    void SetObjects(int col, int row, TObjectValue value);

protected:
    void DrawCell(int col, int row, const win::RECT& rect, TGridDrawState state) override;
    void CountsChanged() override;

private:
    struct Cell {
        std::string text;
        TObjectValue object = 0;
    };
    bool Inside(int col, int row) const { return col >= 0 && row >= 0 && col < ColCount() && row < RowCount(); }

    std::map<std::pair<int, int>, Cell> cells_; // (col, row); only cells that hold something
};

} // namespace vcl
