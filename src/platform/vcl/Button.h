#pragma once
// TButton: a push button with a window of its own. A click (mouse, Space,
// Enter while it has the focus) gives the form its ModalResult, then runs
// OnClick, so a handler may still take the result back. Enter elsewhere on
// the form clicks the Default button (unless another button has the
// focus); Escape clicks the Cancel button. The focused button, or else the
// Default one, wears the black default frame; the focused one also the
// dotted focus rectangle.

#include "platform/vcl/CustomControl.h"
#include "platform/vcl/FormTypes.h"

namespace vcl {

class TForm;

class TButton : public TCustomControl {
public:
    explicit TButton(TComponent* owner);

    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    void Click() override;

protected:
    void Paint() override;
    // The caption (or what a derived button shows) in r, the area inside
    // the frame, moved down and right by a pixel while pressed.
    virtual void PaintContent(const win::RECT& r, bool pressed);
    bool Pressed() const { return pressed_; }

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(win::WORD& key, TShiftState shift) override;
    void KeyUp(win::WORD& key, TShiftState shift) override;
    bool DialogKey(win::WORD key, TShiftState shift) override;
    void EnabledChanged() override;

    // The form the button is on, or nullptr.
    TForm* ParentForm();

private:
    // Enter clicks this button: it has the focus, or it is the Default one
    // and no other button has.
    bool ActiveDefault();
    void SetPressed(bool pressed);
    void WMFocusChanged(TMessage& msg);
    void WMGetDlgCode(TMessage& msg);
    // The default frame moves with the focus: repaints the form's buttons.
    void InvalidateButtons();

    bool default_ = false;
    bool cancel_ = false;
    TModalResult modalResult_ = mrNone;
    bool pressed_ = false;
    bool tracking_ = false;  // the left button went down on it
    bool spaceDown_ = false; // Space went down while it had the focus
};

} // namespace vcl
