// The list box in form layouts.

#include "platform/vcl/LayoutRegistry.h"
#include "platform/vcl/ListBox.h"

namespace vcl {

void RegisterListBoxLayoutClass()
{
    RegisterLayoutIdents({{"lbStandard", lbStandard}, {"lbOwnerDrawFixed", lbOwnerDrawFixed}});
    RegisterLayoutClass<TListBox>("TListBox", "TWinControl")
        .Number("ItemHeight", &TListBox::SetItemHeight)
        .Flag("IntegralHeight", &TListBox::SetIntegralHeight)
        .Flag("ExtendedSelect", &TListBox::SetExtendedSelect)
        .Number("Style", &TListBox::SetStyle)
        .Number("BorderStyle", &TListBox::SetBorderStyle)
        .Number("ItemIndex", &TListBox::SetItemIndex)
        .EventProperty("OnDrawItem", &TListBox::OnDrawItem)
        // Items = "one", "two": a text or a list of texts.
        .Property("Items", [](TComponent* c, const TLayoutValue& v, const TLayoutContext&) {
            SetLayoutStrings(*TLayoutClass::Cast<TListBox>(c)->Items(), v);
        });
}

} // namespace vcl
