// What a caption provides, done by the caption bar: the hit test that lets
// the window be moved by the bar, presses, clicks and double clicks on its
// items with the pressed look while the button is held, the keyboard way
// to the system menu, the system commands and the size limits.

#include "controls/CaptionBar.h"

#include "controls/SystemButtons.h"

#include "platform/vcl/Form.h"
#include "platform/vcl/Timer.h"

#include "platform/user/HitTest.h"
#include "platform/user/Messages.h"
#include "platform/user/MessageStructs.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/SysCommands.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/WindowTree.h"

#include <algorithm>

namespace zafirel {

using namespace vcl;

namespace {

// Whether the pointer was last reported inside the pressed item during a
// captured press; one for all bars.
bool PointerInPressedItem = false;

win::POINT PointOf(win::LPARAM lParam)
{
    return {win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
}

constexpr int kClickWait = 100; // ms in which a second press makes a double click

} // namespace

void TQVCaptionBar::RegisterInputHandlers()
{
    SetMessageHandler<&TQVCaptionBar::WMCancelMode>(win::WM_CANCELMODE, this);
    SetMessageHandler<&TQVCaptionBar::WMGetMinMaxInfo>(win::WM_GETMINMAXINFO, this);
    SetMessageHandler<&TQVCaptionBar::WMNcHitTest>(win::WM_NCHITTEST, this);
    SetMessageHandler<&TQVCaptionBar::WMNcMouseMove>(win::WM_NCMOUSEMOVE, this);
    SetMessageHandler<&TQVCaptionBar::WMNcLButtonDown>(win::WM_NCLBUTTONDOWN, this);
    SetMessageHandler<&TQVCaptionBar::WMNcLButtonDblClk>(win::WM_NCLBUTTONDBLCLK, this);
    SetMessageHandler<&TQVCaptionBar::WMKeyWithoutSystemMenu>(win::WM_KEYUP, this);
    SetMessageHandler<&TQVCaptionBar::WMKeyWithoutSystemMenu>(win::WM_SYSKEYDOWN, this);
    SetMessageHandler<&TQVCaptionBar::WMKeyWithoutSystemMenu>(win::WM_SYSKEYUP, this);
    SetMessageHandler<&TQVCaptionBar::WMSysChar>(win::WM_SYSCHAR, this);
    SetMessageHandler<&TQVCaptionBar::WMCommand>(win::WM_COMMAND, this);
    SetMessageHandler<&TQVCaptionBar::WMSysCommand>(win::WM_SYSCOMMAND, this);
    SetMessageHandler<&TQVCaptionBar::WMMouseMove>(win::WM_MOUSEMOVE, this);
    SetMessageHandler<&TQVCaptionBar::WMLButtonUp>(win::WM_LBUTTONUP, this);
}

bool TQVCaptionBar::OnPressedItem(win::POINT screenPt) const
{
    TQVCaptionBarComponent* at = nullptr;
    return pressedItem_ && ItemAt(screenPt.x, screenPt.y, at) && at == pressedItem_;
}

void TQVCaptionBar::WMNcHitTest(TMessage& msg)
{
    if (probing_ || win::IsIconic(Form()->Handle())) {
        Inherited(msg);
        return;
    }
    win::POINT p = PointOf(msg.LParam);
    win::RECT bar = ScreenBarRect();
    if (p.x >= bar.left && p.x < bar.right && p.y >= bar.top && p.y < bar.bottom) {
        msg.Result = win::HTCAPTION;
        return;
    }
    if (Form()->BorderStyle() == bsSizeable) {
        win::RECT w;
        win::GetWindowRect(Form()->Handle(), &w);
        if (p.y >= w.bottom - topFrame_ && p.y < w.bottom && p.x >= w.left && p.x < w.right) {
            if (p.x - 13 <= w.left)
                msg.Result = win::HTBOTTOMLEFT;
            else if (p.x + 13 >= w.right)
                msg.Result = win::HTBOTTOMRIGHT;
            else
                msg.Result = win::HTBOTTOM;
            return;
        }
    }
    Inherited(msg);
}

void TQVCaptionBar::WMNcLButtonDown(TMessage& msg)
{
    if (msg.WParam != win::HTCAPTION) {
        Inherited(msg);
        return;
    }
    win::POINT p = PointOf(msg.LParam);
    TQVCaptionBarComponent* item = nullptr;
    pressedItem_ = ItemAt(p.x, p.y, item) ? item : nullptr;
    if (!item) {
        Inherited(msg); // the window manager drags the window
        return;
    }
    std::weak_ptr<void> life = LifeToken();
    try {
        if (item->State() == gsDisabled)
            return;
        if (item->AllowDragging()) {
            Inherited(msg);
            return;
        }
        SetMouseCapture(true);
        pressedItemState_ = item->State();
        // A new press starts inside its item, whatever the last one ended on.
        PointerInPressedItem = true;
        item->MouseDown(mbLeft, {}, p.x, p.y);
        if (life.expired())
            return;
        // A menu opened by the press has had the mouse since: the capture
        // is not ours any more.
        if (MouseCaptured() && win::GetCapture() != Form()->Handle())
            SetMouseCapture(false);
    } catch (const std::exception&) {
        if (!life.expired())
            pressedItem_ = nullptr;
    }
}

void TQVCaptionBar::WMNcMouseMove(TMessage& msg)
{
    win::POINT p = PointOf(msg.LParam);
    TQVCaptionBarComponent* item = nullptr;
    if (msg.WParam == win::HTCAPTION && !ClickWaiting() && ItemAt(p.x, p.y, item)) {
        item->MouseMove({}, p.x, p.y);
        return;
    }
    Inherited(msg);
}

void TQVCaptionBar::WMMouseMove(TMessage& msg)
{
    if (!MouseCaptured() || !pressedItem_) {
        Inherited(msg);
        return;
    }
    win::POINT client = PointOf(msg.LParam);
    win::POINT screen = client;
    win::ClientToScreen(Form()->Handle(), &screen);
    std::weak_ptr<void> life = LifeToken();
    try {
        bool on = OnPressedItem(screen);
        if (on && !PointerInPressedItem) {
            PointerInPressedItem = true;
            pressedItem_->MouseReenter(client.x, client.y);
        } else if (!on && PointerInPressedItem) {
            PointerInPressedItem = false;
            pressedItem_->MouseLeave(client.x, client.y);
        } else if (!on) {
            Inherited(msg);
        }
    } catch (const std::exception&) {
        if (!life.expired())
            pressedItem_ = nullptr;
    }
}

void TQVCaptionBar::WMLButtonUp(TMessage& msg)
{
    if (!MouseCaptured()) {
        Inherited(msg);
        return;
    }
    win::POINT client = PointOf(msg.LParam);
    win::POINT screen = client;
    win::ClientToScreen(Form()->Handle(), &screen);
    std::weak_ptr<void> life = LifeToken();
    try {
        SetMouseCapture(false);
        TQVCaptionBarComponent* item = pressedItem_;
        if (!item)
            return;
        item->MouseUp(mbLeft, {}, client.x, client.y);
        if (life.expired() || pressedItem_ != item)
            return;
        bool inside = OnPressedItem(screen);
        item->FinishClick(inside);
        if (life.expired() || pressedItem_ != item)
            return;
        if (inside && !item->AllowDragging()) {
            if (item->WantsDblClick())
                StartClickWait();
            else
                ClickTimerTick(nullptr);
        }
    } catch (const std::exception&) {
        if (!life.expired())
            pressedItem_ = nullptr;
    }
}

void TQVCaptionBar::StartClickWait()
{
    doubleClicked_ = false;
    clickTimer_->SetInterval(kClickWait);
    clickTimer_->SetEnabled(true);
}

void TQVCaptionBar::ClickTimerTick(TObject*)
{
    clickTimer_->SetEnabled(false);
    bool doubled = doubleClicked_;
    doubleClicked_ = false;
    if (TQVCaptionBarComponent* item = pressedItem_) {
        if (doubled)
            item->DblClick();
        else
            item->Click();
    }
}

void TQVCaptionBar::WMNcLButtonDblClk(TMessage& msg)
{
    if (msg.WParam != win::HTCAPTION) {
        Inherited(msg);
        return;
    }
    win::POINT p = PointOf(msg.LParam);
    TQVCaptionBarComponent* item = nullptr;
    if (!ItemAt(p.x, p.y, item) || item->AllowDragging()) {
        Inherited(msg);
        return;
    }
    // A second press on another item is a press of its own, and a disabled
    // item takes no double click either.
    if (item != pressedItem_) {
        WMNcLButtonDown(msg);
        return;
    }
    if (item->State() == gsDisabled)
        return;
    doubleClicked_ = true;
    ClickTimerTick(nullptr);
}

void TQVCaptionBar::WMCancelMode(TMessage& msg)
{
    std::weak_ptr<void> life = LifeToken();
    Inherited(msg);
    if (life.expired())
        return;
    if (MouseCaptured()) {
        SetMouseCapture(false);
        // The pressed look goes with the press.
        if (pressedItem_)
            pressedItem_->FinishClick(false);
    }
    UpdateFrame();
}

void TQVCaptionBar::WMKeyWithoutSystemMenu(TMessage& msg)
{
    // Without the system-menu style the window manager opens no menu of its
    // own for the Alt key.
    win::HWND hwnd = Form()->Handle();
    win::LONG_PTR style = win::GetWindowLong(hwnd, win::GWL_STYLE);
    win::SetWindowLong(hwnd, win::GWL_STYLE, style & ~static_cast<win::LONG_PTR>(win::WS_SYSMENU));
    struct Restore {
        win::HWND hwnd;
        win::LONG_PTR style;
        ~Restore()
        {
            if (win::IsWindow(hwnd))
                win::SetWindowLong(hwnd, win::GWL_STYLE, style);
        }
    } restore{hwnd, style};
    Inherited(msg);
}

void TQVCaptionBar::WMSysChar(TMessage& msg)
{
    if (msg.WParam != ' ') {
        Inherited(msg);
        return;
    }
    TQVCaptionBarSystemButton* button = nullptr;
    if (FindSystemMenuButton(button))
        button->ShowPopup();
}

void TQVCaptionBar::WMCommand(TMessage& msg)
{
    if (msg.WParam >= 0xF000)
        win::PostMessage(Form()->Handle(), win::WM_SYSCOMMAND, msg.WParam, msg.LParam);
    Inherited(msg);
}

void TQVCaptionBar::WMSysCommand(TMessage& msg)
{
    std::weak_ptr<void> life = LifeToken();
    win::WPARAM command = msg.WParam & 0xFFF0;
    BeginUpdate();
    try {
        Inherited(msg);
    } catch (...) {
        if (!life.expired())
            EndUpdate();
        throw;
    }
    if (life.expired())
        return; // the command freed the form
    if (command == win::SC_MAXIMIZE || command == win::SC_RESTORE) {
        for (int i = ItemCount() - 1; i >= 0; --i)
            if (auto* b = dynamic_cast<TQVCaptionBarSystemButton*>(Items(i)); b && b->Kind() == sbkMaximize)
                b->LoadSystemGlyph();
    }
    EndUpdate();
    UpdateFrame();
}

void TQVCaptionBar::WMGetMinMaxInfo(TMessage& msg)
{
    auto* mmi = reinterpret_cast<win::MINMAXINFO*>(msg.LParam);
    if (!mmi)
        return;
    win::HWND tray = win::FindWindow("Shell_TrayWnd", nullptr);
    if (!tray) {
        mmi->ptMaxTrackSize = {win::GetSystemMetrics(win::SM_CXSCREEN), win::GetSystemMetrics(win::SM_CYSCREEN)};
    } else {
        win::RECT t;
        win::GetWindowRect(tray, &t);
        mmi->ptMaxTrackSize = {win::GetSystemMetrics(win::SM_CXFULLSCREEN) + 1,
                               win::GetSystemMetrics(win::SM_CYFULLSCREEN) + win::GetSystemMetrics(win::SM_CYCAPTION) + 1};
        mmi->ptMaxPosition = {0, 0};
        if (t.left == -2 && t.top == -2) {
            if (t.right > t.bottom)
                mmi->ptMaxPosition.y = t.bottom;
            else
                mmi->ptMaxPosition.x = t.right;
        }
    }
    int items = 0;
    for (int i = 0; i < ItemCount(); ++i)
        if (Items(i)->Visible())
            items += Items(i)->Width() + Items(i)->HorzGap();
    mmi->ptMinTrackSize = {std::max(leftFrame_ + rightFrame_ + items, 60) + 2, 2 * topFrame_ + height_};
    msg.Result = 0;
}

} // namespace zafirel
