/*
 * Computes the thumbnail row's place from plain numbers, without touching the grid; selected
 * column 5 gives left column 3, and selected columns 0 to 2 give 0.
 */
#include "windows/AuswahlLayout.h"

namespace zafirel {

TAuswahlGridPlace PlaceAuswahlGrid(int columnCount, int visibleColumns, int selectedColumn, int rowHeight,
                                   int scrollBarHeight)
{
    TAuswahlGridPlace place;
    place.LeftColumn = selectedColumn > 2 ? selectedColumn - 2 : 0;
    if (visibleColumns < columnCount) {
        place.Top = 5;
        place.Height = rowHeight + 2 + scrollBarHeight;
    } else {
        place.Top = 10;
        place.Height = rowHeight + 2;
    }
    return place;
}

} // namespace zafirel
