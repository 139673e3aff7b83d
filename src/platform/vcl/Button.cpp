#include "platform/vcl/Button.h"

#include "platform/vcl/ButtonDrawing.h"
#include "platform/vcl/ButtonFace.h"
#include "platform/vcl/Form.h"

#include "platform/gdi/TextDraw.h"
#include "platform/user/Keyboard.h"
#include "platform/user/Messages.h"
#include "platform/user/VirtualKeys.h"

namespace vcl {

namespace {

TWinControl* FocusedControl()
{
    return TWinControl::FindControl(win::GetFocus());
}

void FrameIn(TCanvas& canvas, win::RECT& r, TColor color)
{
    Frame3D(canvas, r, color, color, 1);
}

} // namespace

TButton::TButton(TComponent* owner)
    : TCustomControl(owner)
{
    // Clicks are the button's own: a release over it, Space and Enter.
    SetControlStyle({csCaptureMouse, csDoubleClicks, csOpaque});
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
    SetColor(clBtnFace);
    SetMessageHandler(win::WM_SETFOCUS, this, &TButton::WMFocusChanged);
    SetMessageHandler(win::WM_KILLFOCUS, this, &TButton::WMFocusChanged);
    SetMessageHandler(win::WM_GETDLGCODE, this, &TButton::WMGetDlgCode);
}

void TButton::SetDefault(bool isDefault)
{
    if (isDefault == default_)
        return;
    default_ = isDefault;
    Invalidate();
}

TForm* TButton::ParentForm()
{
    return dynamic_cast<TForm*>(TopParent());
}

void TButton::Click()
{
    std::weak_ptr<void> alive = Lifetime();
    if (TForm* form = ParentForm(); form && modalResult_ != mrNone)
        form->SetModalResult(modalResult_);
    if (!alive.expired())
        TCustomControl::Click();
}

bool TButton::ActiveDefault()
{
    if (Focused())
        return true;
    if (!default_)
        return false;
    return dynamic_cast<TButton*>(FocusedControl()) == nullptr;
}

void TButton::SetPressed(bool pressed)
{
    if (pressed == pressed_)
        return;
    pressed_ = pressed;
    Invalidate();
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && Enabled()) {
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

void TButton::MouseMove(TShiftState shift, int x, int y)
{
    TCustomControl::MouseMove(shift, x, y);
    if (tracking_) {
        win::RECT client = ClientRect();
        SetPressed(win::PtInRect(&client, {x, y}) != 0);
    }
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    std::weak_ptr<void> alive = Lifetime();
    TCustomControl::MouseUp(button, shift, x, y);
    if (alive.expired() || button != mbLeft || !tracking_)
        return;
    tracking_ = false;
    win::RECT client = ClientRect();
    const bool click = win::PtInRect(&client, {x, y}) != 0;
    SetPressed(spaceDown_);
    if (click)
        Click();
}

void TButton::KeyDown(win::WORD& key, TShiftState shift)
{
    TCustomControl::KeyDown(key, shift);
    if (key == win::VK_SPACE && shift.Empty()) {
        spaceDown_ = true;
        SetPressed(true);
        key = 0;
    }
}

void TButton::KeyUp(win::WORD& key, TShiftState shift)
{
    TCustomControl::KeyUp(key, shift);
    if (key == win::VK_SPACE && spaceDown_) {
        spaceDown_ = false;
        key = 0;
        SetPressed(tracking_);
        Click();
    }
}

bool TButton::DialogKey(win::WORD key, TShiftState shift)
{
    if (shift.Empty() && CanFocus() &&
        ((key == win::VK_RETURN && ActiveDefault()) || (key == win::VK_ESCAPE && cancel_))) {
        Click();
        return true;
    }
    return TCustomControl::DialogKey(key, shift);
}

void TButton::EnabledChanged()
{
    tracking_ = false;
    spaceDown_ = false;
    pressed_ = false;
    TCustomControl::EnabledChanged();
}

void TButton::WMFocusChanged(TMessage& msg)
{
    if (msg.Msg == win::WM_KILLFOCUS) {
        spaceDown_ = false;
        SetPressed(tracking_ && pressed_);
    }
    std::weak_ptr<void> alive = Lifetime();
    Inherited(msg);
    if (!alive.expired())
        InvalidateButtons();
}

void TButton::WMGetDlgCode(TMessage& msg)
{
    msg.Result = DLGC_BUTTON | (default_ ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void TButton::InvalidateButtons()
{
    std::vector<TWinControl*> all;
    TopParent()->GetTabOrderList(all);
    for (TWinControl* c : all) {
        if (auto* b = dynamic_cast<TButton*>(c))
            b->Invalidate();
    }
}

void TButton::Paint()
{
    TCanvas* canvas = Canvas();
    const win::RECT client = ClientRect();
    canvas->Brush()->SetColor(clBtnFace);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(client);
    win::RECT r = client;
    if (Enabled() && (ActiveDefault() || pressed_))
        FrameIn(*canvas, r, clWindowFrame);
    if (pressed_) {
        FrameIn(*canvas, r, clBtnShadow);
    } else {
        Frame3D(*canvas, r, clBtnHighlight, cl3DDkShadow, 1);
        Frame3D(*canvas, r, cl3DLight, clBtnShadow, 1);
    }
    win::RECT content = client;
    win::InflateRect(&content, -2, -2);
    if (pressed_)
        win::OffsetRect(&content, 1, 1);
    PaintContent(content, pressed_);
    if (Focused()) {
        win::RECT focus = client;
        win::InflateRect(&focus, -4, -4);
        canvas->DrawFocusRect(focus);
    }
}

void TButton::PaintContent(const win::RECT& r, bool pressed)
{
    const win::UINT format = win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE;
    std::string caption = Caption();
    win::RECT place = r;
    if (Enabled())
        DrawCaption(*Canvas(), *Font(), Font()->Color(), caption, place, format);
    else
        DrawDisabledCaption(*Canvas(), *Font(), caption, place, format);
}

} // namespace vcl
