/*
 * Ties the built-in pictures and the program's own controls to the form layouts, so that a layout
 * can name a control, its properties and a picture as plain text.
 */
#include "controls/ButtonGlyphs.h"

#include "controls/CaptionBarRegistration.h"
#include "controls/KSButton.h"
#include "resources/ResourceArt.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/LayoutPictures.h"
#include "platform/vcl/LayoutRegistry.h"
#include "platform/vcl/Picture.h"

#include <string>

namespace zafirel {

bool LoadButtonGlyph(vcl::TSpeedButton& button, std::string_view name)
{
    // Loading into a local bitmap first keeps the button untouched when the name is not found.
    vcl::TBitmap glyph;
    if (!LoadResourceBitmap(name, glyph))
        return false;
    button.SetGlyph(glyph);
    return true;
}

bool FindResourcePicture(const std::string& name, vcl::TPicture& picture)
{
    // The icon is tried only after the bitmap fails, so a bitmap wins when both share a name.
    return LoadResourceBitmap(name, *picture.Bitmap()) || LoadResourceIcon(name, *picture.Icon());
}

void RegisterControlLayoutClasses()
{
    // Each string is the property name a layout uses, paired with the setter that receives its
    // value.
    vcl::RegisterLayoutClass<TKSButton>("TKSButton", "TSpeedButton")
        .Colour("BackColor", &TKSButton::SetBackColor)
        .Colour("BorderColorLT", &TKSButton::SetBorderColorLT)
        .Colour("BorderColorRB", &TKSButton::SetBorderColorRB)
        .Colour("TransparentColor", &TKSButton::SetTransparentColor)
        .Number("RightDownX", &TKSButton::SetRightDownX)
        .Number("RightDownY", &TKSButton::SetRightDownY)
        .Number("NumRows", &TKSButton::SetNumRows)
        .Number("AktRow", &TKSButton::SetAktRow)
        .Flag("ParentColor", &TKSButton::SetParentColor);
    vcl::SetLayoutPictureResolver(FindResourcePicture);
    RegisterCaptionBarLayoutClasses();
}

} // namespace zafirel
