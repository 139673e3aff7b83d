#pragma once
// The value types of grids: options, the draw state of a cell, cell
// coordinates and rectangles of cells, and the grids' events.

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Set.h"

#include "platform/kernel/WinTypes.h"

#include <functional>

namespace vcl {

class TObject;

enum TGridOption {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking,
};
using TGridOptions = Set<TGridOption>;

enum TGridDrawStateFlag { gdSelected, gdFocused, gdFixed };
using TGridDrawState = Set<TGridDrawStateFlag>;

struct TGridCoord {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// Cells Left..Right, Top..Bottom, both ends included.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool Contains(int col, int row) const { return col >= Left && col <= Right && row >= Top && row <= Bottom; }
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

// A column or row index outside the grid.
class EInvalidGridOperation : public Exception {
public:
    using Exception::Exception;
};

using TDrawCellEvent =
    std::function<void(TObject* sender, int col, int row, const win::RECT& rect, TGridDrawState state)>;
using TSelectCellEvent = std::function<void(TObject* sender, int col, int row, bool& canSelect)>;

} // namespace vcl
