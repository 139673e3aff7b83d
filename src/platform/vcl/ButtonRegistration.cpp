/*
 * Tells the layout reader how to build and fill the small controls. Each class is registered under
 * its name with the name of its parent class, followed by a chain that ties property names to
 * setters, event members or handlers. A handler receives the component, the value from the layout
 * and a context for looking up other components, casts the component to its class and applies the
 * value, throwing ELayoutValueError when the value does not fit. Enumerator names are registered
 * separately, as one list of names and numbers.
 */
#include "platform/vcl/ButtonRegistration.h"

#include "platform/vcl/Bevel.h"
#include "platform/vcl/BitBtn.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/GroupBox.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/LayoutPictures.h"
#include "platform/vcl/LayoutRegistry.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/Shape.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/TabSet.h"

namespace vcl {

namespace {

// The pairs carry no enumeration type, only a name and its number, so the list mixes pen styles,
// brush styles, bevel shapes and modal results. Nothing in a pair ties a name to a property:
// bsSolid and bsBox stand side by side although one suits a brush and the other a bevel.
void RegisterIdents()
{
    RegisterLayoutIdents({
        {"blGlyphLeft", blGlyphLeft}, {"blGlyphRight", blGlyphRight}, {"blGlyphTop", blGlyphTop},
        {"blGlyphBottom", blGlyphBottom},
        {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter},
        {"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom},
        {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised},
        {"stRectangle", stRectangle}, {"stSquare", stSquare}, {"stRoundRect", stRoundRect},
        {"stRoundSquare", stRoundSquare}, {"stEllipse", stEllipse}, {"stCircle", stCircle},
        {"psSolid", psSolid}, {"psDash", psDash}, {"psDot", psDot}, {"psDashDot", psDashDot},
        {"psDashDotDot", psDashDotDot}, {"psClear", psClear}, {"psInsideFrame", psInsideFrame},
        {"bsSolid", bsSolid}, {"bsClear", bsClear}, {"bsHorizontal", bsHorizontal}, {"bsVertical", bsVertical},
        {"bsFDiagonal", bsFDiagonal}, {"bsBDiagonal", bsBDiagonal}, {"bsCross", bsCross}, {"bsDiagCross", bsDiagCross},
        {"bsLowered", bsLowered}, {"bsRaised", bsRaised},
        {"bsBox", bsBox}, {"bsFrame", bsFrame}, {"bsTopLine", bsTopLine}, {"bsBottomLine", bsBottomLine},
        {"bsLeftLine", bsLeftLine}, {"bsRightLine", bsRightLine},
        {"cbUnchecked", cbUnchecked}, {"cbChecked", cbChecked}, {"cbGrayed", cbGrayed},
        {"bkCustom", bkCustom}, {"bkOK", bkOK}, {"bkCancel", bkCancel},
        {"mrNone", mrNone}, {"mrOk", mrOk}, {"mrCancel", mrCancel}, {"mrAbort", mrAbort}, {"mrRetry", mrRetry},
        {"mrIgnore", mrIgnore}, {"mrYes", mrYes}, {"mrNo", mrNo}, {"mrAll", mrAll},
    });
}

// Glyph = SBQUIZNEXT: the program's bitmap of that name.
void SetGlyph(TComponent* c, const TLayoutValue& v, const TLayoutContext&)
{
    // The picture is local to this call and serves only to resolve the value; the button gets its
    // bitmap through the setter.
    TPicture picture;
    ResolveLayoutPicture(v, picture);
    // A picture without a graphic gives a null pointer here just as one of another kind does, so
    // both end in the same error and the button keeps its glyph.
    auto* bitmap = dynamic_cast<TBitmap*>(picture.Graphic());
    if (!bitmap)
        throw ELayoutValueError(v.Describe() + " is not a bitmap");
    // The cast goes to the type that has the glyph setter, not to a button class, which lets the
    // speed button and the bitmap button share this handler.
    TLayoutClass::Cast<TButtonGlyphProperties>(c)->SetGlyph(*bitmap);
}

// TBitBtn names TButton as its parent and so lists only what it adds, while TSpeedButton descends
// from TGraphicControl and has to list its glyph properties itself. A property added to both glyph
// buttons therefore needs an entry in each chain.
void RegisterButtons()
{
    RegisterLayoutClass<TSpeedButton>("TSpeedButton", "TGraphicControl")
        .Flag("AllowAllUp", &TSpeedButton::SetAllowAllUp)
        .Number("GroupIndex", &TSpeedButton::SetGroupIndex)
        .Flag("Down", &TSpeedButton::SetDown)
        .Property("Glyph", SetGlyph)
        .Number("NumGlyphs", &TSpeedButton::SetNumGlyphs)
        .Number("Margin", &TSpeedButton::SetMargin)
        .Number("Spacing", &TSpeedButton::SetSpacing)
        .Number("Layout", &TSpeedButton::SetLayout)
        .Flag("Flat", &TSpeedButton::SetFlat);
    RegisterLayoutClass<TButton>("TButton", "TWinControl")
        .Flag("Default", &TButton::SetDefault)
        .Flag("Cancel", &TButton::SetCancel)
        .Number("ModalResult", &TButton::SetModalResult);
    RegisterLayoutClass<TBitBtn>("TBitBtn", "TButton")
        .Number("Kind", &TBitBtn::SetKind)
        .Property("Glyph", SetGlyph)
        .Number("NumGlyphs", &TBitBtn::SetNumGlyphs)
        .Number("Margin", &TBitBtn::SetMargin)
        .Number("Spacing", &TBitBtn::SetSpacing)
        .Number("Layout", &TBitBtn::SetLayout);
    // Registered without a class type and with nullptr as the last argument, unlike the others: it
    // stands as the common parent of the two classes below and holds the Alignment they share.
    RegisterLayoutClass("TCheckBoxBase", "TWinControl", nullptr).Number("Alignment", &TCheckBoxBase::SetAlignment);
    RegisterLayoutClass<TCheckBox>("TCheckBox", "TCheckBoxBase")
        .Flag("Checked", &TCheckBox::SetChecked)
        .Number("State", &TCheckBox::SetState)
        .Flag("AllowGrayed", &TCheckBox::SetAllowGrayed);
    // Checked is registered for each class apart, since each has a setter of its own; only the
    // check box has State and AllowGrayed besides.
    RegisterLayoutClass<TRadioButton>("TRadioButton", "TCheckBoxBase").Flag("Checked", &TRadioButton::SetChecked);
}

void RegisterStaticControls()
{
    RegisterLayoutClass<TLabel>("TLabel", "TGraphicControl")
        .Number("Alignment", &TLabel::SetAlignment)
        .Flag("AutoSize", &TLabel::SetAutoSize)
        .Flag("WordWrap", &TLabel::SetWordWrap)
        .Number("Layout", &TLabel::SetLayout)
        .Flag("Transparent", &TLabel::SetTransparent)
        .Flag("ShowAccelChar", &TLabel::SetShowAccelChar)
        .Property("FocusControl", [](TComponent* c, const TLayoutValue& v, const TLayoutContext& context) {
            // The value is the name of another component, looked up through the context. A null
            // result or a component that is no TWinControl, such as another label, is refused
            // before the label is touched.
            auto* target = dynamic_cast<TWinControl*>(context.Component(v.Ident()));
            if (!target)
                throw ELayoutValueError(v.Ident() + " cannot take the focus");
            TLayoutClass::Cast<TLabel>(c)->SetFocusControl(target);
        });
    RegisterLayoutClass<TPanel>("TPanel", "TCustomControl")
        .Number("BevelInner", &TPanel::SetBevelInner)
        .Number("BevelOuter", &TPanel::SetBevelOuter)
        .Number("BevelWidth", &TPanel::SetBevelWidth)
        .Number("BorderWidth", &TPanel::SetBorderWidth)
        .Number("BorderStyle", &TPanel::SetBorderStyle)
        .Number("Alignment", &TPanel::SetAlignment);
    // Adds no properties of its own; the entry gives the class its name and its parent.
    RegisterLayoutClass<TGroupBox>("TGroupBox", "TCustomControl");
    RegisterLayoutClass<TBevel>("TBevel", "TGraphicControl")
        .Number("Shape", &TBevel::SetShape)
        .Number("Style", &TBevel::SetStyle);
    RegisterLayoutClass<TImage>("TImage", "TGraphicControl")
        .Flag("Stretch", &TImage::SetStretch)
        .Flag("Center", &TImage::SetCenter)
        .Flag("Transparent", &TImage::SetTransparent)
        .Flag("AutoSize", &TImage::SetAutoSize)
        .Property("Picture", [](TComponent* c, const TLayoutValue& v, const TLayoutContext&) {
            // Resolved straight into the image's own picture, with no check for a bitmap as the
            // glyph handler makes.
            ResolveLayoutPicture(v, *TLayoutClass::Cast<TImage>(c)->Picture());
        });

    // The chain returns a reference to the registered class, kept here so that the pen and brush
    // properties can be added once the two helpers exist.
    TLayoutClass& shape = RegisterLayoutClass<TShape>("TShape", "TGraphicControl").Number("Shape", &TShape::SetShape);
    auto pen = [](TComponent* c) { return TLayoutClass::Cast<TShape>(c)->Pen(); };
    auto brush = [](TComponent* c) { return TLayoutClass::Cast<TShape>(c)->Brush(); };
    // The dotted names are plain property names, each with its own handler that reaches through
    // the shape to its pen or brush. The helpers are captured by value because the handlers run
    // after this function has returned; a captured reference would dangle by then.
    shape.Property("Pen.Color", [pen](TComponent* c, const TLayoutValue& v, const TLayoutContext&) { pen(c)->SetColor(v.Color()); })
        .Property("Pen.Width", [pen](TComponent* c, const TLayoutValue& v, const TLayoutContext&) { pen(c)->SetWidth(LayoutNumber<int>(v)); })
        .Property("Pen.Style", [pen](TComponent* c, const TLayoutValue& v, const TLayoutContext&) { pen(c)->SetStyle(LayoutNumber<TPenStyle>(v)); })
        .Property("Brush.Color", [brush](TComponent* c, const TLayoutValue& v, const TLayoutContext&) { brush(c)->SetColor(v.Color()); })
        .Property("Brush.Style", [brush](TComponent* c, const TLayoutValue& v, const TLayoutContext&) { brush(c)->SetStyle(LayoutNumber<TBrushStyle>(v)); });
}

void RegisterPagedControls()
{
    RegisterLayoutClass<TNotebook>("TNotebook", "TCustomControl")
        .Property("Pages", [](TComponent* c, const TLayoutValue& v, const TLayoutContext&) {
            SetLayoutStrings(*TLayoutClass::Cast<TNotebook>(c)->Pages(), v);
        })
        .Number("PageIndex", &TNotebook::SetPageIndex)
        .Text("ActivePage", &TNotebook::SetActivePage)
        .EventProperty("OnPageChanged", &TNotebook::OnPageChanged)
        .Adopt([](TComponent* parent, int index, TComponent* child) {
            // All checks come before SetParent, so a child that is refused keeps the parent it
            // had.
            auto* control = dynamic_cast<TControl*>(child);
            if (!control)
                throw ELayoutValueError(child->Name() + " is not a control");
            // A negative index means that the layout named the notebook without a page, and the
            // message shows the form that is expected.
            if (index < 0)
                throw ELayoutValueError("a notebook's controls go on a page: " + parent->Name() + "[N]");
            // Pages count from 0, so 255 is the last index accepted, which allows 256 pages; 256
            // throws before EnsurePage sees it.
            if (index > 255)
                throw ELayoutValueError(std::to_string(index) + " is too many pages");
            control->SetParent(TLayoutClass::Cast<TNotebook>(parent)->EnsurePage(index));
        });
    RegisterLayoutClass<TTabSet>("TTabSet", "TCustomControl")
        .Property("Tabs", [](TComponent* c, const TLayoutValue& v, const TLayoutContext&) {
            // The strings are written into the tab set's own list, as with the notebook's pages;
            // TabIndex and the other entries go through setters instead.
            SetLayoutStrings(*TLayoutClass::Cast<TTabSet>(c)->Tabs(), v);
        })
        .Number("TabIndex", &TTabSet::SetTabIndex)
        .Colour("BackgroundColor", &TTabSet::SetBackgroundColor)
        .Colour("SelectedColor", &TTabSet::SetSelectedColor)
        .Colour("UnselectedColor", &TTabSet::SetUnselectedColor)
        .Flag("DitherBackground", &TTabSet::SetDitherBackground)
        .Number("StartMargin", &TTabSet::SetStartMargin)
        .Number("EndMargin", &TTabSet::SetEndMargin)
        .Number("TabHeight", &TTabSet::SetTabHeight)
        .EventProperty("OnChange", &TTabSet::OnChange);
}

} // namespace

void RegisterButtonLayoutClasses()
{
    RegisterIdents();
    RegisterButtons();
    RegisterStaticControls();
    RegisterPagedControls();
}

} // namespace vcl
