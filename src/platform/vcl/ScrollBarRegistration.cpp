// The scroll bar in form layouts.

#include "platform/vcl/LayoutRegistry.h"
#include "platform/vcl/ScrollBar.h"

namespace vcl {

void RegisterScrollBarLayoutClass()
{
    // These names stand for the values of the bar's direction and of the scroll styles; Kind
    // itself is registered below as a number.
    RegisterLayoutIdents({
        {"sbHorizontal", sbHorizontal}, {"sbVertical", sbVertical},
        {"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth},
    });
    // The numeric properties are given as setters, the two events as the members OnChange and
    // OnScroll.
    RegisterLayoutClass<TScrollBar>("TScrollBar", "TWinControl")
        .Number("Kind", &TScrollBar::SetKind)
        .Number("Min", &TScrollBar::SetMin)
        .Number("Max", &TScrollBar::SetMax)
        .Number("Position", &TScrollBar::SetPosition)
        .Number("SmallChange", &TScrollBar::SetSmallChange)
        .Number("LargeChange", &TScrollBar::SetLargeChange)
        .EventProperty("OnChange", &TScrollBar::OnChange)
        .EventProperty("OnScroll", &TScrollBar::OnScroll);
}

} // namespace vcl
