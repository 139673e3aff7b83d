/*
 * Describes three component classes to the layout reader: which property name leads to which
 * setter or event, and how a child is hung into its parent. Both menu classes take children
 * through an Adopt handler that checks them with ItemToAdopt, so a wrong child ends in
 * ELayoutValueError and is not added. ShortCut alone needs a function of its own, because its
 * value may be text or a number.
 */
#include "platform/vcl/MenuRegistration.h"

#include "platform/vcl/LayoutRegistry.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/PrintDialog.h"

namespace vcl {

namespace {

TMenuItem* ItemToAdopt(int index, TComponent* child)
{
    auto* item = dynamic_cast<TMenuItem*>(child);
    if (!item)
        throw ELayoutValueError(child->Name() + " is not a menu item");
    // A negative index means that no page was named; even page 0 is refused.
    if (index >= 0)
        throw ELayoutValueError("a menu has no pages");
    return item;
}

// ShortCut = "Strg+I" (a text in either language) or a code.
void SetShortCutFrom(TComponent* c, const TLayoutValue& v, const TLayoutContext&)
{
    TShortCut code = 0;
    if (v.kind == TLayoutValue::Kind::String) {
        code = TextToShortCut(v.String());
        // 0 is both "no shortcut" and the sign of unreadable text, so only non-empty text that
        // yields 0 is an error. Empty text sets 0.
        if (code == 0 && !v.String().empty())
            throw ELayoutValueError("\"" + v.String() + "\" is no shortcut");
    } else {
        code = LayoutNumber<TShortCut>(v);
    }
    TLayoutClass::Cast<TMenuItem>(c)->SetShortCut(code);
}

} // namespace

void RegisterMenuLayoutClasses()
{
    RegisterLayoutIdents({{"paLeft", paLeft}, {"paRight", paRight}, {"paCenter", paCenter}});
    RegisterLayoutClass<TPopupMenu>("TPopupMenu", "TComponent")
        .Number("Alignment", &TPopupMenu::SetAlignment)
        .Flag("AutoPopup", &TPopupMenu::SetAutoPopup)
        .EventProperty("OnPopup", &TPopupMenu::OnPopup)
        .Adopt([](TComponent* parent, int index, TComponent* child) {
            // The popup menu is not an item itself, so its children go under the item that Items()
            // returns.
            TLayoutClass::Cast<TPopupMenu>(parent)->Items()->Add(ItemToAdopt(index, child));
        });
    RegisterLayoutClass<TMenuItem>("TMenuItem", "TComponent")
        .Text("Caption", &TMenuItem::SetCaption)
        .Flag("Checked", &TMenuItem::SetChecked)
        .Flag("RadioItem", &TMenuItem::SetRadioItem)
        .Number("GroupIndex", &TMenuItem::SetGroupIndex)
        .Flag("Enabled", &TMenuItem::SetEnabled)
        .Flag("Visible", &TMenuItem::SetVisible)
        .Flag("Default", &TMenuItem::SetDefault)
        .Text("Hint", &TMenuItem::SetHint)
        .Property("ShortCut", &SetShortCutFrom)
        .EventProperty("OnClick", &TMenuItem::OnClick)
        .Adopt([](TComponent* parent, int index, TComponent* child) {
            TLayoutClass::Cast<TMenuItem>(parent)->Add(ItemToAdopt(index, child));
        });
    RegisterLayoutClass<TPrintDialog>("TPrintDialog", "TComponent").Number("Copies", &TPrintDialog::SetCopies);
}

} // namespace vcl
