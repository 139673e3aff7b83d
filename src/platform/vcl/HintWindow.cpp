#include "platform/vcl/HintWindow.h"

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/TextDraw.h"
#include "platform/user/HitTest.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowStyles.h"

#include <algorithm>

namespace vcl {

namespace {

// Space between the border and the text.
constexpr int kMarginX = 2;
constexpr int kMarginY = 1;

} // namespace

THintWindow::THintWindow(TComponent* owner)
    : TCustomControl(owner)
{
    SetVisible(false);
    SetColor(clInfoBk);
    Font()->SetColor(clInfoText);
    SetMessageHandler<&THintWindow::WMNcHitTest>(win::WM_NCHITTEST, this);
}

void THintWindow::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    // Replaces the styles set by the base class: a popup without a parent is not clipped to a
    // form, and the tool window style keeps it off the taskbar.
    params.Style = win::WS_POPUP | win::WS_BORDER;
    params.ExStyle = win::WS_EX_TOPMOST | win::WS_EX_TOOLWINDOW;
    params.WndParent = nullptr;
}

win::RECT THintWindow::CalcHintRect(int maxWidth, const std::string& text)
{
    win::HDC dc = win::CreateCompatibleDC(nullptr); // measures only
    win::HGDIOBJ old = win::SelectObject(dc, Font()->Handle());
    win::RECT r{0, 0, std::max(1, maxWidth - 2 * kMarginX - 2), 0};
    win::DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r,
                  win::DT_CALCRECT | win::DT_WORDBREAK | win::DT_NOPREFIX);
    win::SelectObject(dc, old);
    win::DeleteDC(dc);
    // The border and the margins around the text.
    return {0, 0, r.right + 2 * kMarginX + 2, r.bottom + 2 * kMarginY + 2};
}

void THintWindow::ActivateHint(const win::RECT& rect, const std::string& text, TColor color)
{
    SetCaption(text);
    SetColor(color);
    SetBounds(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    HandleNeeded();
    // A hint that is already showing must repaint for its new text.
    Invalidate();
    Show();
    // Raises the window without activating it; the zeros are ignored because of the no-move and
    // no-size flags.
    win::SetWindowPos(Handle(), win::HWND_TOPMOST, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
    // Paints at once instead of waiting for the message loop.
    Update();
}

void THintWindow::Paint()
{
    TCanvas* canvas = Canvas();
    win::RECT r = ClientRect();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);
    win::HDC dc = canvas->Handle();
    win::HGDIOBJ old = win::SelectObject(dc, Font()->Handle());
    win::SetTextColor(dc, ColorToGdi(Font()->Color()));
    int oldMode = win::SetBkMode(dc, win::TRANSPARENT);
    // A text of 120 by 13 got a window of 126 by 17; without border and margins, 120 by 13 is left
    // again.
    win::InflateRect(&r, -kMarginX, -kMarginY);
    std::string text = Caption();
    win::DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, win::DT_WORDBREAK | win::DT_NOPREFIX);
    win::SetBkMode(dc, oldMode);
    win::SelectObject(dc, old);
}

void THintWindow::WMNcHitTest(TMessage& msg)
{
    // Hands the mouse on to the window underneath.
    msg.Result = win::HTTRANSPARENT;
}

} // namespace vcl
