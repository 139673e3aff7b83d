#pragma once
// TSpeedButton: a windowless push button with a glyph and a caption that
// never takes the focus. With a GroupIndex it is a latching button: a click
// toggles Down, and of the buttons of one parent with the same GroupIndex
// at most one is Down (unless AllowAllUp, exactly one once any was). A
// button with GroupIndex 0 is never Down.
//
// State() is what the face shows: bsDown while the left button is held on
// a button that is not Down and the pointer is over it (bsUp again when it
// leaves), bsExclusive while Down, bsDisabled while disabled.
//
// Order of a click: OnMouseDown, OnMouseUp, then Down changes, then OnClick.
// OnDblClick fires for the second press of a double click only on a button
// that is Down.

#include "platform/vcl/GraphicControl.h"
#include "platform/vcl/SpeedButtonGlyph.h"

namespace vcl {

class TSpeedButton : public TGraphicControl, public TButtonGlyphProperties {
public:
    explicit TSpeedButton(TComponent* owner);

    bool AllowAllUp() const { return allowAllUp_; }
    // Shared by the whole group.
    void SetAllowAllUp(bool allowAllUp);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int groupIndex);
    bool Down() const { return down_; }
    // Ignored for GroupIndex 0, and for going up while AllowAllUp is off.
    void SetDown(bool down);

    // A face without the raised frame; pressed and latched ones are sunken.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);

    TButtonState State() const { return state_; }

    // OnClick, as a release over the button gives it.
    void Click() override;
    void Loaded() override;
    // Its accelerator clicks it.
    bool DialogChar(char key) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DblClick() override;
    void EnabledChanged() override;
    void VisibleChanged() override;

    // The glyph and caption of the face in r, moved by offset.
    void PaintContent(const win::RECT& r, win::POINT offset);

private:
    // Takes the other buttons of the group up and gives them AllowAllUp.
    void UpdateExclusive();
    void SetState(TButtonState state);
    bool Inside(int x, int y);

    TButtonState state_ = bsUp;
    bool down_ = false;
    bool allowAllUp_ = false;
    int groupIndex_ = 0;
    bool flat_ = false;
    bool dragging_ = false;
    // Down as a layout gave it, before its GroupIndex may have been read.
    bool loadedDown_ = false;
};

} // namespace vcl
