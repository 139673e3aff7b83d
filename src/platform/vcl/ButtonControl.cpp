#include "platform/vcl/ButtonControl.h"

#include "platform/vcl/ButtonPropertySetter.h"

#include "platform/user/Keyboard.h"
#include "platform/user/Messages.h"
#include "platform/user/VirtualKeys.h"

namespace vcl {

TButtonControl::TButtonControl(TComponent* owner)
    : TCustomControl(owner)
{
    // Clicks are the control's own: a release over it, Space.
    SetControlStyle({csCaptureMouse, csDoubleClicks, csOpaque});
    SetTabStop(true);
    SetMessageHandler<&TButtonControl::WMFocusChanged>(win::WM_SETFOCUS, this);
    SetMessageHandler<&TButtonControl::WMFocusChanged>(win::WM_KILLFOCUS, this);
    SetMessageHandler<&TButtonControl::WMCaptureChanged>(win::WM_CAPTURECHANGED, this);
}

void TButtonControl::SetPressed(bool pressed)
{
    if (SetIfChanged(pressed_, pressed))
        Invalidate();
}

void TButtonControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && Enabled()) {
        // Taking the focus runs other handlers, which may destroy the control; the token is tested
        // before a member is written.
        std::weak_ptr<void> alive = Lifetime();
        if (!Focused() && CanFocus())
            SetFocus();
        if (alive.expired())
            return;
        tracking_ = true;
        SetPressed(true);
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TButtonControl::MouseMove(TShiftState shift, int x, int y)
{
    TCustomControl::MouseMove(shift, x, y);
    if (tracking_) {
        win::RECT client = ClientRect();
        // The look follows the pointer out and back in, but tracking_ stays set, so a press
        // dragged away and returned still clicks.
        SetPressed(win::PtInRect(&client, {x, y}) != 0);
    }
}

void TButtonControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    std::weak_ptr<void> alive = Lifetime();
    TCustomControl::MouseUp(button, shift, x, y);
    if (alive.expired() || button != mbLeft || !tracking_)
        return;
    // The hold ends before Activate, so code run by the click finds the control released. Activate
    // comes last because nothing here checks afterwards whether the control still exists.
    tracking_ = false;
    win::RECT client = ClientRect();
    SetPressed(spaceDown_);
    if (win::PtInRect(&client, {x, y}))
        Activate();
}

void TButtonControl::KeyDown(win::WORD& key, TShiftState shift)
{
    // The inherited handler goes first and gets the key by reference, so it can change it and keep
    // Space from pressing the control.
    TCustomControl::KeyDown(key, shift);
    if (key == win::VK_SPACE && shift.Empty()) {
        spaceDown_ = true;
        SetPressed(true);
        key = 0;
    }
}

void TButtonControl::KeyUp(win::WORD& key, TShiftState shift)
{
    TCustomControl::KeyUp(key, shift);
    // A release counts only if the press was seen here: Space held down while the focus moves in
    // does not click.
    if (key == win::VK_SPACE && spaceDown_) {
        spaceDown_ = false;
        key = 0;
        SetPressed(tracking_);
        Activate();
    }
}

void TButtonControl::KeyPress(char& key)
{
    TCustomControl::KeyPress(key);
    // Where char is signed, codes above 127 are negative. The cast keeps umlauts above the blank,
    // so they still reach DialogChar.
    if (static_cast<unsigned char>(key) > ' ' && TopParent()->DialogChar(key))
        key = 0;
}

void TButtonControl::EnabledChanged()
{
    tracking_ = false;
    spaceDown_ = false;
    pressed_ = false;
    TCustomControl::EnabledChanged();
}

void TButtonControl::WMCaptureChanged(TMessage& msg)
{
    // The mouse was taken away while the button is still held (the release
    // lets it go with the button up): no click, no pressed look.
    if (tracking_ && reinterpret_cast<win::HWND>(msg.LParam) != Handle() && win::GetKeyState(win::VK_LBUTTON) < 0) {
        tracking_ = false;
        SetPressed(spaceDown_);
    }
    Inherited(msg);
}

void TButtonControl::WMFocusChanged(TMessage& msg)
{
    if (msg.Msg == win::WM_KILLFOCUS) {
        spaceDown_ = false;
        // With Space forgotten, only a mouse hold can keep the pressed look.
        SetPressed(tracking_ && pressed_);
    }
    std::weak_ptr<void> alive = Lifetime();
    Inherited(msg);
    if (!alive.expired())
        FocusMoved();
}

} // namespace vcl
