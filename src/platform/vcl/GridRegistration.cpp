// The grids in form layouts.

#include "platform/vcl/LayoutRegistry.h"
#include "platform/vcl/StringGrid.h"

namespace vcl {

// Makes the grids' class, property and option names known to the layout registry. Each of the two
// later classes names as its parent the class registered just before it: TCustomGrid, then
// TDrawGrid, then TStringGrid.
void RegisterGridLayoutClasses()
{
    // The table pairs the name of each TGridOption with its enumerator, so an option added to that
    // enum needs an entry here as well.
    RegisterLayoutIdents({
        {"goFixedVertLine", goFixedVertLine}, {"goFixedHorzLine", goFixedHorzLine}, {"goVertLine", goVertLine},
        {"goHorzLine", goHorzLine}, {"goRangeSelect", goRangeSelect}, {"goDrawFocusSelected", goDrawFocusSelected},
        {"goRowSizing", goRowSizing}, {"goColSizing", goColSizing}, {"goRowMoving", goRowMoving},
        {"goColMoving", goColMoving}, {"goEditing", goEditing}, {"goTabs", goTabs}, {"goRowSelect", goRowSelect},
        {"goAlwaysShowEditor", goAlwaysShowEditor}, {"goThumbTracking", goThumbTracking},
    });
    // The shared properties sit on TCustomGrid and go through its setters, so that a layout value
    // takes the same path as an assignment in code.
    RegisterLayoutClass("TCustomGrid", "TWinControl", nullptr)
        .Number("ColCount", &TCustomGrid::SetColCount)
        .Number("RowCount", &TCustomGrid::SetRowCount)
        .Number("FixedCols", &TCustomGrid::SetFixedCols)
        .Number("FixedRows", &TCustomGrid::SetFixedRows)
        .Number("DefaultColWidth", &TCustomGrid::SetDefaultColWidth)
        .Number("DefaultRowHeight", &TCustomGrid::SetDefaultRowHeight)
        .Number("GridLineWidth", &TCustomGrid::SetGridLineWidth)
        .Flags("Options", &TCustomGrid::SetOptions)
        .Number("ScrollBars", &TCustomGrid::SetScrollBars)
        .Number("BorderStyle", &TCustomGrid::SetBorderStyle)
        .Flag("DefaultDrawing", &TCustomGrid::SetDefaultDrawing)
        .Colour("FixedColor", &TCustomGrid::SetFixedColor);
    // The events are bound to the members themselves, not to setters.
    RegisterLayoutClass<TDrawGrid>("TDrawGrid", "TCustomGrid")
        .EventProperty("OnDrawCell", &TDrawGrid::OnDrawCell)
        .EventProperty("OnSelectCell", &TDrawGrid::OnSelectCell)
        .EventProperty("OnTopLeftChanged", &TDrawGrid::OnTopLeftChanged);
    // No property is added here; TStringGrid only names TDrawGrid as its parent.
    RegisterLayoutClass<TStringGrid>("TStringGrid", "TDrawGrid");
}

} // namespace vcl
