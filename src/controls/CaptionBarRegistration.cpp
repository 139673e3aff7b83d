// The caption bar and its items in form layouts, so that a window declares
// its bar, title and buttons as it declares its controls.

#include "controls/CaptionBarRegistration.h"

#include "controls/CaptionBar.h"
#include "controls/SystemButtons.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/LayoutPictures.h"
#include "platform/vcl/LayoutRegistry.h"
#include "platform/vcl/Picture.h"

namespace zafirel {

using namespace vcl;

namespace {

// Glyph = CAPTIONCLOSE: the program's bitmap of that name.
void SetItemGlyph(TComponent* c, const TLayoutValue& v, const TLayoutContext&)
{
    TPicture picture;
    ResolveLayoutPicture(v, picture);
    // A picture without a graphic and one holding another class, such as an icon, both give null
    // here, so one test covers both.
    auto* bitmap = dynamic_cast<TBitmap*>(picture.Graphic());
    if (!bitmap)
        throw ELayoutValueError(v.Describe() + " is not a bitmap");
    // The bitmap belongs to the local picture and goes with it when this function returns, so
    // SetGlyph has to copy it rather than keep the reference.
    TLayoutClass::Cast<TQVCaptionBarGlyphBase>(c)->SetGlyph(*bitmap);
}

// Title = bgSammlung: a title item of the layout.
void SetTitle(TComponent* c, const TLayoutValue& v, const TLayoutContext& context)
{
    // The value names another component of the layout. The cast also turns down one that exists
    // but is of another class.
    auto* title = dynamic_cast<TQVCaptionBarGlyph*>(context.Component(v.Ident()));
    if (!title)
        throw ELayoutValueError(v.Ident() + " is not a title item");
    // Unlike a glyph, the title is handed over as a pointer to the item itself, so the bar depends
    // on an object it did not create.
    TLayoutClass::Cast<TQVCaptionBar>(c)->SetTitle(title);
}

} // namespace

// Each base is registered before the classes that name it: TQVCaptionBarComponent, then
// TQVCaptionBarGlyphBase, then the item classes built on it.
void RegisterCaptionBarLayoutClasses()
{
    // Only the pair ties a layout's text to its constant. Renaming a constant leaves existing
    // layouts readable as long as the string stays the same.
    RegisterLayoutIdents({
        {"cboButtonsSameHeight", cboButtonsSameHeight}, {"cboButtonsSameWidth", cboButtonsSameWidth},
        {"cboButtonsAutosize", cboButtonsAutosize}, {"cboCaptionBarAutosize", cboCaptionBarAutosize},
        {"cboDesignTimeActive", cboDesignTimeActive}, {"cboDesignTimeEnhancements", cboDesignTimeEnhancements},
        {"cboDesignTimeTips", cboDesignTimeTips},
        {"cctPushButton", cctPushButton}, {"cctToggleButton", cctToggleButton}, {"cctStaticButton", cctStaticButton},
        {"sbkSystemClose", sbkSystemClose}, {"sbkMaximize", sbkMaximize}, {"sbkMinimize", sbkMinimize},
        {"sbkSystemMenu", sbkSystemMenu},
        {"sbsOwnerGlyph", sbsOwnerGlyph}, {"sbsAutoDetect", sbsAutoDetect}, {"sbsWin31", sbsWin31}, {"sbsNew", sbsNew},
    });
    // Flag takes one boolean, Flags a combination such as Options. Title needs a function of its
    // own because its value must first be looked up as a component.
    RegisterLayoutClass<TQVCaptionBar>("TQVCaptionBar", "TComponent")
        .Number("Height", &TQVCaptionBar::SetHeight)
        .Number("VertMargin", &TQVCaptionBar::SetVertMargin)
        .Colour("ActiveColor", &TQVCaptionBar::SetActiveColor)
        .Colour("InactiveColor", &TQVCaptionBar::SetInactiveColor)
        .Colour("TransparentColor", &TQVCaptionBar::SetTransparentColor)
        .Flag("Transparent", &TQVCaptionBar::SetTransparent)
        .Flag("Designer", &TQVCaptionBar::SetDesigner)
        .Flags("Options", &TQVCaptionBar::SetOptions)
        .Property("Title", SetTitle);
    // With nullptr and no template class, this entry names nothing to create. It holds the
    // properties that the item classes share through their parent name, so one added here reaches
    // the glyph, system button and rollup entries alike.
    RegisterLayoutClass("TQVCaptionBarComponent", "TComponent", nullptr)
        .Number("Align", &TQVCaptionBarComponent::SetAlign)
        .Number("Index", &TQVCaptionBarComponent::SetIndex)
        .Flag("Visible", &TQVCaptionBarComponent::SetVisible)
        .Number("Width", &TQVCaptionBarComponent::SetWidth)
        .Number("Height", &TQVCaptionBarComponent::SetHeight)
        .Number("HorzGap", &TQVCaptionBarComponent::SetHorzGap)
        .Number("VertGap", &TQVCaptionBarComponent::SetVertGap)
        .Flag("Center", &TQVCaptionBarComponent::SetCenter)
        .Flag("Autosize", &TQVCaptionBarComponent::SetAutosize)
        .Flag("AllowDragging", &TQVCaptionBarComponent::SetAllowDragging)
        .Number("ButtonType", &TQVCaptionBarComponent::SetButtonType)
        .Flag("Enabled", &TQVCaptionBarComponent::SetEnabled)
        .Flag("Down", &TQVCaptionBarComponent::SetDown)
        .EventProperty("OnClick", &TQVCaptionBarComponent::OnClick)
        .EventProperty("OnDblClick", &TQVCaptionBarComponent::OnDblClick)
        .EventProperty("OnMouseDown", &TQVCaptionBarComponent::OnMouseDown)
        .EventProperty("OnMouseMove", &TQVCaptionBarComponent::OnMouseMove)
        .EventProperty("OnMouseUp", &TQVCaptionBarComponent::OnMouseUp);
    // This is a shared base as well. Glyph goes through SetItemGlyph because a bitmap has to be
    // resolved from the value before any setter can take it.
    RegisterLayoutClass("TQVCaptionBarGlyphBase", "TQVCaptionBarComponent", nullptr)
        .Text("Caption", &TQVCaptionBarGlyphBase::SetCaption)
        .Property("Glyph", SetItemGlyph)
        .Number("NumGlyphs", &TQVCaptionBarGlyphBase::SetNumGlyphs)
        .Number("BevelWidth", &TQVCaptionBarGlyphBase::SetBevelWidth)
        .Number("Layout", &TQVCaptionBarGlyphBase::SetLayout)
        .Number("Margin", &TQVCaptionBarGlyphBase::SetMargin)
        .Number("Spacing", &TQVCaptionBarGlyphBase::SetSpacing)
        .Flag("Transparent", &TQVCaptionBarGlyphBase::SetTransparent)
        .Colour("TransparentColor", &TQVCaptionBarGlyphBase::SetTransparentColor);
    // No properties of its own, but the entry is what lets a layout create the class that SetTitle
    // accepts.
    RegisterLayoutClass<TQVCaptionBarGlyph>("TQVCaptionBarGlyph", "TQVCaptionBarGlyphBase");
    // Kind and Style are enum values set through Number, with names taken from the identifier
    // table above.
    RegisterLayoutClass<TQVCaptionBarSystemButton>("TQVCaptionBarSystemButton", "TQVCaptionBarGlyphBase")
        .Number("Kind", &TQVCaptionBarSystemButton::SetKind)
        .Number("Style", &TQVCaptionBarSystemButton::SetStyle);
    // Its parent is the glyph base and not the system button, so Kind and Style are not among its
    // properties.
    RegisterLayoutClass<TQVCaptionBarRollupButton>("TQVCaptionBarRollupButton", "TQVCaptionBarGlyphBase")
        .Flag("RolledUp", &TQVCaptionBarRollupButton::SetRolledUp)
        .EventProperty("OnBeforeRollUp", &TQVCaptionBarRollupButton::OnBeforeRollUp)
        .EventProperty("OnAfterRollUp", &TQVCaptionBarRollupButton::OnAfterRollUp)
        .EventProperty("OnBeforeRollDown", &TQVCaptionBarRollupButton::OnBeforeRollDown)
        .EventProperty("OnAfterRollDown", &TQVCaptionBarRollupButton::OnAfterRollDown);
}

} // namespace zafirel
