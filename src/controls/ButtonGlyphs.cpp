#include "controls/ButtonGlyphs.h"

#include "controls/KSButton.h"
#include "resources/ResourceArt.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/LayoutRegistry.h"

#include <string>

namespace zafirel {

bool LoadButtonGlyph(vcl::TSpeedButton& button, std::string_view name)
{
    vcl::TBitmap glyph;
    if (!LoadResourceBitmap(name, glyph))
        return false;
    button.SetGlyph(glyph);
    return true;
}

void RegisterControlLayoutClasses()
{
    using vcl::TLayoutClass;
    using vcl::TLayoutValue;
    vcl::RegisterLayoutClass<TKSButton>("TKSButton", "TSpeedButton")
        .Colour("BackColor", &TKSButton::SetBackColor)
        .Colour("BorderColorLT", &TKSButton::SetBorderColorLT)
        .Colour("BorderColorRB", &TKSButton::SetBorderColorRB)
        .Colour("TransparentColor", &TKSButton::SetTransparentColor)
        .Number("RightDownX", &TKSButton::SetRightDownX)
        .Number("RightDownY", &TKSButton::SetRightDownY)
        .Number("NumRows", &TKSButton::SetNumRows)
        .Number("AktRow", &TKSButton::SetAktRow)
        .Flag("ParentColor", &TKSButton::SetParentColor)
        .Property("Glyph", [](vcl::TComponent* c, const TLayoutValue& v, const vcl::TLayoutContext&) {
            const std::string& name = v.kind == TLayoutValue::Kind::String ? v.String() : v.Ident();
            if (!LoadButtonGlyph(*TLayoutClass::Cast<TKSButton>(c), name))
                throw vcl::ELayoutValueError("there is no glyph bitmap \"" + name + "\"");
        });
}

} // namespace zafirel
