#pragma once
// TButtonControl: the base of push buttons, check boxes and radio buttons,
// windowed controls that are pressed and released. A left press takes the
// focus and shows the control pressed while the pointer stays over it; a
// release over it, or Space pressed and released while it has the focus,
// activates it.

#include "platform/vcl/CustomControl.h"

namespace vcl {

class TButtonControl : public TCustomControl {
public:
    explicit TButtonControl(TComponent* owner);

protected:
    // What a click does: a push button clicks, a check box toggles.
    virtual void Activate() = 0;
    // The pressed look is due.
    bool Pressed() const { return pressed_; }
    // After the focus came or went; the default repaints.
    virtual void FocusMoved() { Invalidate(); }

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(win::WORD& key, TShiftState shift) override;
    void KeyUp(win::WORD& key, TShiftState shift) override;
    // A letter typed on it is an accelerator of the form's controls.
    void KeyPress(char& key) override;
    void EnabledChanged() override;

private:
    void SetPressed(bool pressed);
    void WMFocusChanged(TMessage& msg);
    void WMCaptureChanged(TMessage& msg);

    bool pressed_ = false;
    bool tracking_ = false;  // the left button went down on it
    bool spaceDown_ = false; // Space went down while it had the focus
};

} // namespace vcl
