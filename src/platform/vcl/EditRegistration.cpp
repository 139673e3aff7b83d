/*
 * Tells the layout registry which edit classes a form layout may name and which setter or event
 * each property leads to. The identifiers are registered with their enum values, so that a layout
 * can write ecUpperCase or ssBoth where a numeric property is set. Properties that need a check or
 * a conversion go through the two local functions instead of a member pointer.
 */
#include "platform/vcl/EditRegistration.h"

#include "platform/vcl/LayoutRegistry.h"
#include "platform/vcl/MaskEdit.h"
#include "platform/vcl/Memo.h"

namespace vcl {

namespace {

// PasswordChar = "*"; an empty string for none.
void SetPasswordChar(TComponent* c, const TLayoutValue& v, const TLayoutContext&)
{
    const std::string& s = v.String();
    // The check comes before the control is touched, so a refused value leaves it as it was. An
    // empty string becomes the zero character, which shows the text itself.
    if (s.size() > 1)
        throw ELayoutValueError("a password character is one character");
    TLayoutClass::Cast<TCustomEdit>(c)->SetPasswordChar(s.empty() ? '\0' : s[0]);
}

// Lines = "first", "second" (or one string).
void SetLines(TComponent* c, const TLayoutValue& v, const TLayoutContext&)
{
    // The strings are gathered first and handed to the memo in one call, not line by line.
    TStringList lines;
    SetLayoutStrings(lines, v);
    TLayoutClass::Cast<TCustomMemo>(c)->SetLines(lines);
}

} // namespace

void RegisterEditLayoutClasses()
{
    RegisterLayoutIdents({
        {"ecNormal", ecNormal}, {"ecUpperCase", ecUpperCase}, {"ecLowerCase", ecLowerCase},
        {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter},
        {"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth},
    });
    // TEdit, TMaskEdit and TMemo name this entry as their parent, so what the edits share is
    // listed once here and only their own additions below.
    RegisterLayoutClass("TCustomEdit", "TWinControl", nullptr)
        .Number("MaxLength", &TCustomEdit::SetMaxLength)
        .Flag("ReadOnly", &TCustomEdit::SetReadOnly)
        .Flag("AutoSelect", &TCustomEdit::SetAutoSelect)
        .Flag("HideSelection", &TCustomEdit::SetHideSelection)
        .Number("CharCase", &TCustomEdit::SetCharCase)
        .Number("BorderStyle", &TCustomEdit::SetBorderStyle)
        .Property("PasswordChar", SetPasswordChar)
        .EventProperty("OnChange", &TCustomEdit::OnChange)
        .EventProperty("OnEnter", &TCustomEdit::OnEnter)
        .EventProperty("OnExit", &TCustomEdit::OnExit);
    RegisterLayoutClass<TEdit>("TEdit", "TCustomEdit");
    RegisterLayoutClass<TMaskEdit>("TMaskEdit", "TCustomEdit").Text("EditMask", &TMaskEdit::SetEditMask);
    RegisterLayoutClass<TMemo>("TMemo", "TCustomEdit")
        .Flag("WordWrap", &TMemo::SetWordWrap)
        .Number("ScrollBars", &TMemo::SetScrollBars)
        .Flag("WantReturns", &TMemo::SetWantReturns)
        .Flag("WantTabs", &TMemo::SetWantTabs)
        .Number("Alignment", &TMemo::SetAlignment)
        .Property("Lines", SetLines);
}

} // namespace vcl
