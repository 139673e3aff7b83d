#pragma once
// TForm: a top-level window of the program. Its border style and icons
// become window styles; it remembers the control that has the focus,
// previews keys for its controls (KeyPreview), moves the focus with Tab,
// and closes through OnCloseQuery and OnClose. ShowModal runs a nested
// message loop until ModalResult is set; the close box, Alt+F4 and the
// system menu close a modal form with mrCancel.
//
// A form is freed with Free, by the caFree close action or with Release
// (after the messages being handled): OnDestroy then runs while the derived
// form is still whole.

#include "platform/vcl/CustomControl.h"
#include "platform/vcl/FormTypes.h"
#include "platform/vcl/Icon.h"

#include <memory>

namespace vcl {

class TForm : public TCustomControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    // Runs OnCreate once; CreateForm calls it, and a form made otherwise
    // gets it at the latest when it is first shown.
    void AfterConstruction();
    // Runs OnDestroy once (before the derived form is torn down).
    void BeforeDestruction();
    void Free();
    // Frees the form once the messages now being handled are done.
    void Release();

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TWindowState WindowState();
    void SetWindowState(TWindowState state);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool preview) { keyPreview_ = preview; }
    TIcon* Icon() { return &icon_; }
    // Kept, without effect: the screen is always at 96 pixels per inch.
    bool Scaled() const { return scaled_; }
    void SetScaled(bool scaled) { scaled_ = scaled; }
    int PixelsPerInch() const { return 96; }
    void SetPixelsPerInch(int) {}

    // The control that has (or will get) the focus within the form.
    TWinControl* ActiveControl() const;
    void SetActiveControl(TWinControl* control);
    // The form is the active window.
    bool Active() const { return active_; }

    void Show();
    void Close();
    // OnCloseQuery's answer (true without one).
    virtual bool CloseQuery();
    int ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    bool Modal() const { return modal_; }

    void BringToFront() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnResize;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Paint() override;
    void Resize() override;
    void VisibleChanged() override;
    // The close action: caHide, or what OnClose makes of it.
    virtual void DoClose(TCloseAction& action);

    void PreviewKeyDown(win::WORD& key, TShiftState shift) override;
    void PreviewKeyUp(win::WORD& key, TShiftState shift) override;
    void PreviewKeyPress(char& key) override;
    bool DialogKey(win::WORD key, TShiftState shift) override;
    void FocusChanged(TWinControl* control) override;
    bool DeferFocus(TWinControl* control) override;

private:
    void WMClose(TMessage& msg);
    void WMActivate(TMessage& msg);
    void WMActivateApp(TMessage& msg);
    void WMSize(TMessage& msg);
    void PlaceOnScreen();
    void FocusActiveControl();
    // The modal loop's check once ModalResult is set: false when the form
    // refused to close and the loop goes on.
    bool CloseModal();
    void RunEvent(const TNotifyEvent& event);

    TBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    TFormStyle formStyle_ = fsNormal;
    bool keyPreview_ = false;
    bool scaled_ = true;
    TIcon icon_;
    TWinControl* activeControl_ = nullptr;
    std::weak_ptr<void> activeControlAlive_;
    bool active_ = false;
    bool modal_ = false;
    TModalResult modalResult_ = mrNone;
    bool created_ = false;
    bool destroyed_ = false;
    bool placed_ = false;
    bool creatingToShow_ = false; // the window appears after OnShow
    bool releasePending_ = false;
};

} // namespace vcl
