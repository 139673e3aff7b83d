/*
 * Finds the row for a typed key by giving LabelKeyRow the key character of each label's text, then
 * selects it in the grid.
 */
#include "viewer/LabelKeySearch.h"

#include "data/LabelRecord.h"

#include "platform/vcl/DrawGrid.h"

#include <algorithm>

namespace zafirel {

char LabelKeyChar(std::string_view text)
{
    for (const char c : text) {
        if (c >= '1' && c <= '9')
            return c;
        if (c >= 'a' && c <= 'z')
            return static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z')
            return c;
    }
    return 0;
}

void LabelKeySearch(vcl::TDrawGrid& grid, char key)
{
    // The grid keeps one row even without labels, so LabelCount bounds the search too.
    const int rows = std::min<int>(LabelCount, grid.RowCount());
    if (rows <= 0)
        return;
    const int selected = std::clamp(grid.Row(), 0, rows - 1);
    const int row = LabelKeyRow(selected, rows, key, [](int r) {
        return LabelKeyChar(LabelText(static_cast<int16_t>(r + 1)));
    });
    grid.SetRow(row);
}

} // namespace zafirel
