#pragma once
// TLabel: a windowless caption. "&" marks the accelerator character
// (underlined) unless ShowAccelChar is off; "&&" is a plain "&". With
// AutoSize the label takes the size of its text (with WordWrap only its
// height, the width staying); a right-aligned one keeps its right edge. An
// opaque label fills itself with Color (the parent's unless set), a
// Transparent one lets its parent show through. A disabled label draws its
// text embossed.

#include "platform/vcl/GraphicControl.h"

namespace vcl {

class TWinControl;

// Where a label's text stands when the label is taller than the text.
enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);
    // The control that gets the focus for the label's accelerator; cleared
    // when that control is freed.
    TWinControl* FocusControl() const { return focusControlAlive_.expired() ? nullptr : focusControl_; }
    void SetFocusControl(TWinControl* control);

    // The DrawText format the label draws its caption with.
    win::UINT TextFormat() const;
    void Loaded() override;
    // Its accelerator focuses the FocusControl.
    bool DialogChar(char key) override;

protected:
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;

private:
    void AdjustBounds();
    // The caption's size laid out in width (for WordWrap).
    win::SIZE TextSize(int width);

    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    TTextLayout layout_ = tlTop;
    bool transparent_ = false;
    bool showAccelChar_ = true;
    TWinControl* focusControl_ = nullptr;
    std::weak_ptr<void> focusControlAlive_;
};

} // namespace vcl
