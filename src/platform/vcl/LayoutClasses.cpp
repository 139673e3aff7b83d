// The layout classes of the control base, the forms, the paint box and the
// timer, with the names of their enumerators. Control units add a call to
// their own registration below.

#include "platform/vcl/ButtonRegistration.h"
#include "platform/vcl/EditRegistration.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/GraphicControl.h"
#include "platform/vcl/Grid.h"
#include "platform/vcl/LayoutPictures.h"
#include "platform/vcl/LayoutRegistry.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/MenuRegistration.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/PopupMenuLink.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/Timer.h"

namespace vcl {

namespace {

// Gives number values to the words a layout may write for enumerators and cursors. The names of
// all these types stand in one list, so they must differ across types: fsBold is a font style,
// while fsNormal is a form style. A new enumerator needs an entry before a layout can use its
// name.
void RegisterIdents()
{
    RegisterLayoutIdents({
        {"crDefault", crDefault}, {"crNone", crNone}, {"crArrow", crArrow}, {"crCross", crCross},
        {"crIBeam", crIBeam}, {"crSize", crSize}, {"crSizeNESW", crSizeNESW}, {"crSizeNS", crSizeNS},
        {"crSizeNWSE", crSizeNWSE}, {"crSizeWE", crSizeWE}, {"crUpArrow", crUpArrow},
        {"crHourGlass", crHourGlass}, {"crDrag", crDrag}, {"crNoDrop", crNoDrop}, {"crHSplit", crHSplit},
        {"crVSplit", crVSplit}, {"crMultiDrag", crMultiDrag}, {"crSQLWait", crSQLWait}, {"crNo", crNo},
        {"crAppStart", crAppStart}, {"crHelp", crHelp}, {"crHandPoint", crHandPoint},
        {"alNone", alNone}, {"alTop", alTop}, {"alBottom", alBottom}, {"alLeft", alLeft}, {"alRight", alRight},
        {"alClient", alClient},
        {"csAcceptsControls", csAcceptsControls}, {"csCaptureMouse", csCaptureMouse},
        {"csClickEvents", csClickEvents}, {"csDoubleClicks", csDoubleClicks}, {"csOpaque", csOpaque},
        {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut},
        {"bsNone", bsNone}, {"bsSingle", bsSingle}, {"bsSizeable", bsSizeable}, {"bsDialog", bsDialog},
        {"bsToolWindow", bsToolWindow}, {"bsSizeToolWin", bsSizeToolWin},
        {"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}, {"biHelp", biHelp},
        {"poDesigned", poDesigned}, {"poDefault", poDefault}, {"poDefaultPosOnly", poDefaultPosOnly},
        {"poDefaultSizeOnly", poDefaultSizeOnly}, {"poScreenCenter", poScreenCenter},
        {"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized},
        {"fsNormal", fsNormal}, {"fsStayOnTop", fsStayOnTop},
    });
}

// Font = "Arial", -12, [fsBold], clNavy (the style and colour may be left out).
void SetFontFromList(TFont* font, const TLayoutValue& v)
{
    if (v.kind != TLayoutValue::Kind::List || v.list.size() < 2 || v.list.size() > 4)
        throw ELayoutValueError("expected \"NAME\", HEIGHT[, [STYLES][, COLOUR]]");
    // Set apart and given in one: the control and every child that takes
    // its font hear of the change once, not once for each part of it.
    TFont changed;
    changed.SetPixelsPerInch(font->PixelsPerInch());
    changed.Assign(*font);
    changed.SetName(v.list[0].String());
    changed.SetHeight(LayoutNumber<int>(v.list[1]));
    if (v.list.size() > 2)
        changed.SetStyle(TFontStyles::FromBits(v.list[2].SetBits()));
    if (v.list.size() > 3)
        changed.SetColor(v.list[3].Color());
    font->Assign(changed);
}

// Registers the properties that controls share, then the base classes that build on them. A null
// factory marks a class that only passes on its properties; the layout loader refuses to create an
// object of it.
void RegisterControl()
{
    TLayoutClass& c = RegisterLayoutClass("TControl", "TComponent", nullptr);
    // The order of this list has no bearing on loading, as properties are applied in the order the
    // layout writes them. Cursor and Align are registered as numbers, which is what the names from
    // RegisterIdents stand for.
    c.Number("Left", &TControl::SetLeft)
        .Number("Top", &TControl::SetTop)
        .Number("Width", &TControl::SetWidth)
        .Number("Height", &TControl::SetHeight)
        .Number("ClientWidth", &TControl::SetClientWidth)
        .Number("ClientHeight", &TControl::SetClientHeight)
        .Flag("Visible", &TControl::SetVisible)
        .Flag("Enabled", &TControl::SetEnabled)
        .Colour("Color", &TControl::SetColor)
        .Flag("ParentColor", &TControl::SetParentColor)
        .Flag("ParentFont", &TControl::SetParentFont)
        .Flag("Ctl3D", &TControl::SetCtl3D)
        .Flag("ParentCtl3D", &TControl::SetParentCtl3D)
        .Number("Cursor", &TControl::SetCursor)
        .Text("Hint", &TControl::SetHint)
        .Flag("ShowHint", &TControl::SetShowHint)
        .Flag("ParentShowHint", &TControl::SetParentShowHint)
        .Number("Align", &TControl::SetAlign)
        .Flags("ControlStyle", &TControl::SetControlStyle)
        .Text("Caption", &TControl::SetCaption)
        .Text("Text", &TControl::SetText)
        .EventProperty("OnClick", &TControl::OnClick)
        .EventProperty("OnDblClick", &TControl::OnDblClick)
        .EventProperty("OnMouseDown", &TControl::OnMouseDown)
        .EventProperty("OnMouseMove", &TControl::OnMouseMove)
        .EventProperty("OnMouseUp", &TControl::OnMouseUp)
        .EventProperty("OnDragOver", &TControl::OnDragOver)
        .EventProperty("OnDragDrop", &TControl::OnDragDrop)
        .EventProperty("OnEndDrag", &TControl::OnEndDrag);
    // Each setter below captures this helper by value, because the setters stay in the registry
    // after this function has returned and a reference to it would dangle.
    auto font = [](TComponent* comp) { return TLayoutClass::Cast<TControl>(comp)->Font(); };
    // Sets several parts of the font in one line. The dotted names that follow are separate
    // properties registered under their full text, so a later Font.Style line can change one part
    // and leave the rest.
    c.Property("Font", [font](TComponent* comp, const TLayoutValue& v, const TLayoutContext&) {
        SetFontFromList(font(comp), v);
    });
    c.Property("Font.Name", [font](TComponent* comp, const TLayoutValue& v, const TLayoutContext&) {
        font(comp)->SetName(v.String());
    });
    c.Property("Font.Height", [font](TComponent* comp, const TLayoutValue& v, const TLayoutContext&) {
        font(comp)->SetHeight(LayoutNumber<int>(v));
    });
    c.Property("Font.Size", [font](TComponent* comp, const TLayoutValue& v, const TLayoutContext&) {
        font(comp)->SetSize(LayoutNumber<int>(v));
    });
    c.Property("Font.Style", [font](TComponent* comp, const TLayoutValue& v, const TLayoutContext&) {
        font(comp)->SetStyle(TFontStyles::FromBits(v.SetBits()));
    });
    c.Property("Font.Color", [font](TComponent* comp, const TLayoutValue& v, const TLayoutContext&) {
        font(comp)->SetColor(v.Color());
    });
    c.Property("PopupMenu", [](TComponent* comp, const TLayoutValue& v, const TLayoutContext& context) {
        TPopupMenuLink& link = PopupMenuLink();
        // The menu class is reached only through the link, so this unit does not depend on it. If
        // the link is not set, or the component is no popup menu, the result is the same error.
        // The menu may stand further down in the layout than the control, as the loader creates
        // all components before it applies properties.
        TPopupMenu* menu = link.FromComponent ? link.FromComponent(context.Component(v.Ident())) : nullptr;
        if (!menu)
            throw ELayoutValueError(v.Ident() + " is not a popup menu");
        TLayoutClass::Cast<TControl>(comp)->SetPopupMenu(menu);
    });
    // TControl has already named this class as its parent, which works only while parents are
    // looked up by name when needed. The empty parent name ends the chain.
    RegisterLayoutClass("TComponent", "", nullptr)
        .Property("Tag", [](TComponent* comp, const TLayoutValue& v, const TLayoutContext&) {
            comp->SetTag(LayoutNumber<int32_t>(v));
        });

    RegisterLayoutClass("TWinControl", "TControl", nullptr)
        .Flag("TabStop", &TWinControl::SetTabStop)
        .Number("TabOrder", &TWinControl::SetTabOrder)
        .EventProperty("OnKeyDown", &TWinControl::OnKeyDown)
        .EventProperty("OnKeyPress", &TWinControl::OnKeyPress)
        .EventProperty("OnKeyUp", &TWinControl::OnKeyUp);
    // Adds no properties, but links TPaintBox to those of TControl.
    RegisterLayoutClass("TGraphicControl", "TControl", nullptr);
    // The template form supplies a factory, so this class can be placed in a layout as well as
    // serving as the parent of TForm.
    RegisterLayoutClass<TCustomControl>("TCustomControl", "TWinControl");
    RegisterLayoutClass<TPaintBox>("TPaintBox", "TGraphicControl").EventProperty("OnPaint", &TPaintBox::OnPaint);
}

// The form exists before its layout is loaded, so it needs no factory. The loader also falls back
// on this entry for a form class that has no registration of its own.
void RegisterForm()
{
    RegisterLayoutClass("TForm", "TCustomControl", nullptr)
        .Number("BorderStyle", &TForm::SetBorderStyle)
        .Flags("BorderIcons", &TForm::SetBorderIcons)
        .Number("Position", &TForm::SetPosition)
        .Number("WindowState", &TForm::SetWindowState)
        .Number("FormStyle", &TForm::SetFormStyle)
        .Flag("KeyPreview", &TForm::SetKeyPreview)
        .Flag("Scaled", &TForm::SetScaled)
        .Number("PixelsPerInch", &TForm::SetPixelsPerInch)
        .Property("Icon",
                  [](TComponent* comp, const TLayoutValue& v, const TLayoutContext&) {
                      // The icon found below is held by this local picture, so it has to be
                      // assigned before the picture goes out of scope.
                      TPicture picture;
                      ResolveLayoutPicture(v, picture);
                      // The cast gives null for a bitmap and also for a picture with no graphic,
                      // so both end in the same error.
                      auto* icon = dynamic_cast<TIcon*>(picture.Graphic());
                      if (!icon)
                          throw ELayoutValueError(v.Describe() + " is not an icon");
                      TLayoutClass::Cast<TForm>(comp)->Icon()->Assign(*icon);
                  })
        .Property("ActiveControl",
                  [](TComponent* comp, const TLayoutValue& v, const TLayoutContext& context) {
                      // An unknown name already throws in Component. The cast turns away
                      // components without a window, such as a timer or a paint box. The loader
                      // applies the form's properties after placing the controls but before
                      // setting theirs, so the control's own Enabled and Visible lines have not
                      // been applied yet.
                      auto* control = dynamic_cast<TWinControl*>(context.Component(v.Ident()));
                      if (!control)
                          throw ELayoutValueError(v.Ident() + " cannot take the focus");
                      TLayoutClass::Cast<TForm>(comp)->SetActiveControl(control);
                  })
        .EventProperty("OnCreate", &TForm::OnCreate)
        .EventProperty("OnDestroy", &TForm::OnDestroy)
        .EventProperty("OnShow", &TForm::OnShow)
        .EventProperty("OnHide", &TForm::OnHide)
        .EventProperty("OnClose", &TForm::OnClose)
        .EventProperty("OnCloseQuery", &TForm::OnCloseQuery)
        .EventProperty("OnResize", &TForm::OnResize)
        .EventProperty("OnActivate", &TForm::OnActivate)
        .EventProperty("OnDeactivate", &TForm::OnDeactivate)
        .EventProperty("OnPaint", &TForm::OnPaint);
}

void RegisterTimer()
{
    // A timer descends from TComponent and not from TControl, so it registers an Enabled of its
    // own, inherits Tag, and is refused by the loader if the layout gives it bounds.
    RegisterLayoutClass<TTimer>("TTimer", "TComponent")
        .Flag("Enabled", &TTimer::SetEnabled)
        .Number("Interval", &TTimer::SetInterval)
        .EventProperty("OnTimer", &TTimer::OnTimer);
}

} // namespace

// Has to run before the first layout is loaded, because the loader knows classes and their
// properties only from the registry and reports an unregistered object class as unknown. The
// shared names and base classes go in first, followed by the control units that extend them.
void RegisterStandardLayoutClasses()
{
    RegisterIdents();
    RegisterControl();
    RegisterForm();
    RegisterTimer();
    RegisterScrollBarLayoutClass();
    RegisterGridLayoutClasses();
    RegisterListBoxLayoutClass();
    RegisterEditLayoutClasses();
    RegisterButtonLayoutClasses();
    RegisterMenuLayoutClasses();
}

} // namespace vcl
