#pragma once
// One direction of a grid (its columns or its rows): how many cells, how
// many of them are fixed at the start, each cell's size and the line after
// each cell. The fixed cells always show; the others show from a first
// scrolled cell on. All positions are pixels from the start of the
// client area.

#include <vector>

namespace vcl {

class TGridAxis {
public:
    int Count() const { return count_; }
    // At least 1; the fixed cells shrink to leave one that is not fixed.
    void SetCount(int count);
    int FixedCount() const { return fixed_; }
    // Held to 0 .. Count - 1.
    void SetFixedCount(int fixed);
    int DefaultSize() const { return defaultSize_; }
    // Every cell takes the new size.
    void SetDefaultSize(int size);
    int LineWidth() const { return lineWidth_; }
    void SetLineWidth(int width);

    // 0 for an index outside the axis.
    int Size(int index) const;
    void SetSize(int index, int size);

    // The first scrollable cell's start: the fixed cells and their lines.
    int FixedExtent() const;
    // Where a cell starts when the scrolled part begins at `first`; only
    // fixed cells and cells from `first` on have a place.
    int Start(int index, int first) const;
    // The cell at a pixel, -1 when none is there.
    int CellAt(int pixel, int first, int length) const;
    // The last cell that shows, wholly or in part, within `length` pixels;
    // first - 1 when none does.
    int LastVisible(int first, int length) const;
    // The last cell that shows whole; first - 1 when not even `first` does.
    int LastFullyVisible(int first, int length) const;
    // The lowest first cell that shows `last` whole: `last` comes to the
    // end (or `last` itself when it is longer than the room there is).
    int FirstShowingWhole(int last, int length) const;
    // The highest first cell worth scrolling to: the one that shows the
    // last cell whole at the end.
    int MaxFirst(int length) const { return FirstShowingWhole(count_ - 1, length); }

private:
    int count_ = 5;
    int fixed_ = 1;
    int defaultSize_ = 24;
    int lineWidth_ = 1;
    std::vector<int> sizes_; // empty while every cell has the default size
};

} // namespace vcl
