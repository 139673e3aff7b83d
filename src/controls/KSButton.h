#pragma once
// TKSButton: the image button every tool button of the main window is made
// of. A speed button that paints itself: its own face colour, a one-pixel
// 3-D frame in colours of its own, and one cell of a glyph grid of
// NumGlyphs columns (up, down, disabled) by NumRows rows, the row AktRow,
// centred, moved by (RightDownX, RightDownY) while pressed, with
// TransparentColor drawn in the face colour. The main window's two-row
// buttons use the row as an on/off switch.
//
// Clicks, Down, groups (GroupIndex, AllowAllUp), hints and the mouse events
// are the speed button's. Setting a colour, NumRows, AktRow or ParentColor
// paints the button at once; RightDownX and RightDownY show at the next
// paint.

#include "controls/KSButtonPaint.h"

#include "platform/vcl/SpeedButton.h"

#include <cstdint>

namespace zafirel {

class TKSButton : public vcl::TSpeedButton {
public:
    explicit TKSButton(vcl::TComponent* owner);

    vcl::TColor BackColor() const { return backColor_; }
    void SetBackColor(vcl::TColor color);
    vcl::TColor BorderColorLT() const { return borderColorLT_; }
    void SetBorderColorLT(vcl::TColor color);
    vcl::TColor BorderColorRB() const { return borderColorRB_; }
    void SetBorderColorRB(vcl::TColor color);
    vcl::TColor TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(vcl::TColor color);

    int16_t RightDownX() const { return static_cast<int16_t>(rightDownX_); }
    void SetRightDownX(int16_t shift) { rightDownX_ = shift; }
    int16_t RightDownY() const { return static_cast<int16_t>(rightDownY_); }
    void SetRightDownY(int16_t shift) { rightDownY_ = shift; }
    // 0 and 1 both mean one row.
    int16_t NumRows() const { return static_cast<int16_t>(numRows_); }
    void SetNumRows(int16_t rows);
    // From 1 (0 also shows the first row); not held to NumRows.
    int16_t AktRow() const { return static_cast<int16_t>(aktRow_); }
    int16_t GetAktRow() const { return AktRow(); }
    void SetAktRow(int16_t row);

    // Face and frame in the parent's background colour. The button's own,
    // not the control's colour link of the same name.
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);

    // Held down by the mouse: the speed button's pressed state.
    bool Pressed() const { return State() == vcl::bsDown; }

    // What the next paint draws.
    TKSButtonLook Look();

protected:
    void Paint() override;

private:
    // Stores a property of the look and paints it at once.
    template <class Field, class Value>
    void Store(Field& field, Value value);
    // Paints at once where the button shows; elsewhere its next paint
    // will show the change.
    void PaintNow();
    void WMSize(vcl::TMessage& msg);

    vcl::TColor transparentColor_ = vcl::clWhite;
    vcl::TColor borderColorLT_ = vcl::clWhite;
    vcl::TColor borderColorRB_ = vcl::clGray;
    vcl::TColor backColor_ = vcl::clBtnFace;
    // Stored as the 16-bit values given, sign-extended.
    int32_t numRows_ = 1;
    int32_t aktRow_ = 1;
    int32_t rightDownX_ = 0;
    int32_t rightDownY_ = 0;
    bool parentColor_ = false;
};

} // namespace zafirel
