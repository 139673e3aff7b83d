#include "viewer/LabelList.h"

#include "data/LabelRecord.h"

#include "platform/gdi/Objects.h"
#include "platform/gdi/TextDraw.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/DrawGrid.h"

#include <algorithm>
#include <string_view>

namespace zafirel {

int32_t LabelTextWidth = 0;

namespace {

constexpr int kTextMargin = 4;
constexpr int kRowPadding = 6;

// Sets each label's row to its text's height at the width; the sum.
int MeasureRows(vcl::TDrawGrid& grid, int width)
{
    vcl::TCanvas& canvas = *grid.Canvas();
    const win::HDC dc = canvas.Handle();
    const win::HGDIOBJ oldFont = win::SelectObject(dc, canvas.Font()->Handle());
    const int rows = std::min<int>(LabelCount, grid.RowCount());
    int sum = 0;
    for (int16_t label = 1; label <= rows; ++label) {
        const std::string_view text = LabelStoredText(label);
        win::RECT r{0, 0, width, grid.DefaultRowHeight() - 1};
        const int height = win::DrawText(dc, text.data(), static_cast<int>(text.size()), &r,
                                         win::DT_CALCRECT | win::DT_WORDBREAK | win::DT_NOCLIP | win::DT_NOPREFIX) +
                           kRowPadding;
        grid.SetRowHeights(label - 1, height);
        sum += height;
    }
    win::SelectObject(dc, oldFont);
    return sum;
}

} // namespace

bool LoadFigureLabels(int32_t figure, vcl::TDrawGrid& grid)
{
    const bool loaded = LoadLabelRecord(figure);
    grid.SetRow(0);
    // A row for every label found, whatever the header claims, so that
    // every label has its row and no row is without a label.
    grid.SetRowCount(std::max<int>(LabelCount, 1));
    LabelTextWidth = grid.Width() - kTextMargin;
    if (LabelCount > 0 && MeasureRows(grid, LabelTextWidth) > grid.Height()) {
        // The rows will need the scroll bar, which takes from the text.
        LabelTextWidth = grid.Width() - win::GetSystemMetrics(win::SM_CXVSCROLL) - kTextMargin;
        MeasureRows(grid, LabelTextWidth);
    }
    grid.SetRow(0);
    return loaded;
}

void RefitFigureLabels(int32_t figure, vcl::TDrawGrid& grid)
{
    const int row = grid.Row();
    LoadFigureLabels(figure, grid);
    if (row < grid.RowCount())
        grid.SetRow(row);
}

} // namespace zafirel
