#pragma once
// Where the chooser's thumbnail row sits: a grid that cannot show all its
// columns makes room for its scroll bar and starts two columns before the
// preselected one.

namespace zafirel {

struct TAuswahlGridPlace {
    int Top = 0;
    int Height = 0;
    int LeftColumn = 0; // the first visible column
};

TAuswahlGridPlace PlaceAuswahlGrid(int columnCount, int visibleColumns, int selectedColumn, int rowHeight,
                                   int scrollBarHeight);

} // namespace zafirel
