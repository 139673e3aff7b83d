/*
 * Keeps the button's look in fields and repaints as soon as one of them is set through Store.
 * Store writes the field and calls PaintNow, which goes on to Paint only where the button can be
 * seen; Paint gathers the state with Look and leaves the drawing to PaintKSButton.
 */
#include "controls/KSButton.h"

#include "platform/vcl/WinControl.h"

#include "platform/user/Messages.h"

namespace zafirel {

TKSButton::TKSButton(vcl::TComponent* owner)
    : TSpeedButton(owner)
{
    // The button paints all of itself: nothing is erased beneath it first.
    vcl::TControlStyle style = ControlStyle();
    style.Include(vcl::csOpaque);
    SetControlStyle(style);
    SetMessageHandler<&TKSButton::WMSize>(win::WM_SIZE, this);
}

template <class Field, class Value>
void TKSButton::Store(Field& field, Value value)
{
    // Look reads the fields, so the value must be in place before painting. An unchanged value
    // paints again too.
    field = value;
    PaintNow();
}

void TKSButton::SetBackColor(vcl::TColor color)
{
    Store(backColor_, color);
}

void TKSButton::SetBorderColorLT(vcl::TColor color)
{
    Store(borderColorLT_, color);
}

void TKSButton::SetBorderColorRB(vcl::TColor color)
{
    Store(borderColorRB_, color);
}

void TKSButton::SetTransparentColor(vcl::TColor color)
{
    Store(transparentColor_, color);
}

void TKSButton::SetNumRows(int16_t rows)
{
    Store(numRows_, rows);
}

void TKSButton::SetAktRow(int16_t row)
{
    Store(aktRow_, row);
}

void TKSButton::SetParentColor(bool parentColor)
{
    Store(parentColor_, parentColor);
}

void TKSButton::PaintNow()
{
    // A speed button has no window and draws on its parent's, so that handle must exist already.
    if (Showing() && Parent()->HandleAllocated())
        Paint();
}

void TKSButton::Paint()
{
    PaintKSButton(*Canvas(), Look());
}

TKSButtonLook TKSButton::Look()
{
    TKSButtonLook look;
    look.Width = Width();
    look.Height = Height();
    look.Glyph = Glyph();
    look.NumGlyphs = NumGlyphs();
    look.NumRows = numRows_;
    look.AktRow = aktRow_;
    look.Enabled = Enabled();
    look.Down = Down();
    look.Pressed = Pressed();
    look.GroupIndex = GroupIndex();
    look.Margin = Margin();
    look.RightDownX = rightDownX_;
    look.RightDownY = rightDownY_;
    look.BackColor = backColor_;
    look.BorderColorLT = borderColorLT_;
    look.BorderColorRB = borderColorRB_;
    look.TransparentColor = transparentColor_;
    // Without a parent, ParentBackground keeps its default even when parentColor_ is set.
    if (parentColor_ && Parent())
        look.ParentBackground = Parent()->Brush()->Color();
    return look;
}

void TKSButton::WMSize(vcl::TMessage& msg)
{
    Inherited(msg);
    // Set after the inherited handler so that its result is replaced; 0 reports WM_SIZE as
    // handled.
    msg.Result = 0;
}

} // namespace zafirel
