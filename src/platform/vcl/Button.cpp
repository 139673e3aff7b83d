#include "platform/vcl/Button.h"

#include "platform/vcl/ButtonAccelerator.h"
#include "platform/vcl/ButtonDrawing.h"
#include "platform/vcl/ButtonFace.h"
#include "platform/vcl/ButtonPropertySetter.h"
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
    : TButtonControl(owner)
{
    SetBounds(0, 0, 75, 25);
    SetColor(clBtnFace);
    SetMessageHandler<&TButton::WMGetDlgCode>(win::WM_GETDLGCODE, this);
}

void TButton::SetDefault(bool isDefault)
{
    if (SetIfChanged(default_, isDefault))
        Invalidate();
}

TForm* TButton::ParentForm()
{
    return dynamic_cast<TForm*>(TopParent());
}

void TButton::Click()
{
    // The token tells whether the button outlived SetModalResult; if not, no member may be
    // touched.
    std::weak_ptr<void> alive = Lifetime();
    if (TForm* form = ParentForm(); form && modalResult_ != mrNone)
        form->SetModalResult(modalResult_);
    if (!alive.expired())
        TButtonControl::Click();
}

bool TButton::DialogChar(char key)
{
    if (!IsAccelerator(key, Caption()) || !CanFocus())
        return TButtonControl::DialogChar(key);
    Click();
    return true;
}

bool TButton::ActiveDefault()
{
    if (Focused())
        return true;
    if (!default_)
        return false;
    // With no focused control, or one that is not a TButton, the cast gives null and the default
    // button stays active. A control derived only from TButtonControl does not take that role from
    // it.
    return dynamic_cast<TButton*>(FocusedControl()) == nullptr;
}

bool TButton::DialogKey(win::WORD key, TShiftState shift)
{
    // Any held modifier, as in Ctrl+Enter, leaves the key to the inherited handling.
    if (shift.Empty() && CanFocus() &&
        ((key == win::VK_RETURN && ActiveDefault()) || (key == win::VK_ESCAPE && cancel_))) {
        Click();
        return true;
    }
    return TButtonControl::DialogKey(key, shift);
}

void TButton::FocusMoved()
{
    // The default button can gain or lose its frame without being the old or the new focus, so
    // repainting those two would not do.
    std::vector<TWinControl*> all;
    TopParent()->GetTabOrderList(all);
    for (TWinControl* c : all) {
        if (auto* b = dynamic_cast<TButton*>(c))
            b->Invalidate();
    }
}

void TButton::WMGetDlgCode(TMessage& msg)
{
    msg.Result = DLGC_BUTTON | (default_ ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void TButton::Paint()
{
    TCanvas* canvas = Canvas();
    const win::RECT client = ClientRect();
    canvas->Brush()->SetColor(clBtnFace);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(client);
    // The frames work on this copy and move it inwards as they nest. client stays whole for the
    // content and the focus rectangle.
    win::RECT r = client;
    if (Enabled() && (ActiveDefault() || Pressed()))
        FrameIn(*canvas, r, clWindowFrame);
    if (Pressed()) {
        FrameIn(*canvas, r, clBtnShadow);
    } else {
        Frame3D(*canvas, r, clBtnHighlight, cl3DDkShadow, 1);
        Frame3D(*canvas, r, cl3DLight, clBtnShadow, 1);
    }
    // The content is measured from client, not r, so the caption does not jump when the default
    // frame comes or goes. A 75 x 25 button gives 2 to 73 across and 2 to 23 down, and 3 to 74 and
    // 3 to 24 while pressed.
    win::RECT content = client;
    win::InflateRect(&content, -2, -2);
    if (Pressed())
        win::OffsetRect(&content, 1, 1);
    PaintContent(content, Pressed());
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
