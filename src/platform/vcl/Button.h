#pragma once
// TButton: a push button with a window of its own. A click (mouse, Space,
// Enter while it has the focus) gives the form its ModalResult, then runs
// OnClick, so a handler may still take the result back. Enter elsewhere on
// the form clicks the Default button (unless another button has the
// focus); Escape clicks the Cancel button. The focused button, or else the
// Default one, wears the black default frame; the focused one also the
// dotted focus rectangle.

#include "platform/vcl/ButtonControl.h"
#include "platform/vcl/FormTypes.h"

namespace vcl {

class TForm;

class TButton : public TButtonControl {
public:
    explicit TButton(TComponent* owner);

    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    void Click() override;
    // Its accelerator clicks it.
    bool DialogChar(char key) override;

protected:
    void Paint() override;
    // The caption (or what a derived button shows) in r, the area inside
    // the frame, moved down and right by a pixel while pressed.
    virtual void PaintContent(const win::RECT& r, bool pressed);
    void Activate() override { Click(); }
    // The default frame moves with the focus: repaints the form's buttons.
    void FocusMoved() override;
    bool DialogKey(win::WORD key, TShiftState shift) override;

    // The form the button is on, or nullptr.
    TForm* ParentForm();

private:
    // Enter clicks this button: it has the focus, or it is the Default one
    // and no other button has.
    bool ActiveDefault();
    void WMGetDlgCode(TMessage& msg);

    bool default_ = false;
    bool cancel_ = false;
    TModalResult modalResult_ = mrNone;
};

} // namespace vcl
