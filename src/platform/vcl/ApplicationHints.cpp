// The application's hints: a control with ShowHint and a Hint gets its hint
// once the pointer has rested on it for HintPause (HintShortPause when a
// hint was just showing), also when it takes on its hint while the pointer
// is over it; OnShowHint may change the text, place, colour and
// width; a press or a key hides it, and so does leaving the control or the
// hint's CursorRect.

#include "platform/vcl/Application.h"

#include "platform/vcl/Control.h"
#include "platform/vcl/HintWindow.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/Timer.h"

#include "platform/user/Messages.h"
#include "platform/user/Mouse.h"

#include <algorithm>

namespace vcl {

namespace {

// The hint window's top sits this far below the pointer.
constexpr int kBelowPointer = 20;

std::unique_ptr<TTimer> MakeTimer(std::function<void()> onTick)
{
    auto timer = std::make_unique<TTimer>(nullptr);
    timer->SetEnabled(false);
    timer->OnTimer = [onTick = std::move(onTick)](TObject*) { onTick(); };
    return timer;
}

// The text before a '|' (what follows is the long hint).
std::string ShortHint(const std::string& hint)
{
    return hint.substr(0, hint.find('|'));
}

} // namespace

void TApplication::SetShowHint(bool showHint)
{
    showHint_ = showHint;
    if (!showHint_)
        CancelHint();
}

void TApplication::SetHintPause(int ms)
{
    hintPause_ = ms;
    CancelHint();
}

THintWindow* TApplication::HintWindow() const
{
    return hintShown_ ? hintWindow_.get() : nullptr;
}

void TApplication::StartHintTimer(int ms)
{
    if (!hintTimer_)
        hintTimer_ = MakeTimer([this] { HintTimerExpired(); });
    hintTimer_->SetEnabled(false);
    hintTimer_->SetInterval(static_cast<win::UINT>(std::max(1, ms)));
    hintTimer_->SetEnabled(true);
}

void TApplication::HideHint()
{
    if (hintHideTimer_)
        hintHideTimer_->SetEnabled(false);
    if (hintWindow_)
        hintWindow_->ReleaseHandle();
    hintShown_ = false;
}

void TApplication::CancelHint()
{
    HideHint();
    if (hintTimer_)
        hintTimer_->SetEnabled(false);
    hintControl_ = nullptr;
    hintControlAlive_.reset();
    shownHint_ = THintInfo{};
}

void TApplication::HintInputMessage(TControl* control, const TMessage& msg)
{
    if (msg.Msg == win::WM_KEYDOWN || msg.Msg == win::WM_SYSKEYDOWN) {
        CancelHint();
        return;
    }
    if (!showHint_)
        return;
    if (msg.Msg != win::WM_MOUSEMOVE) {
        // A press hides the hint until the pointer goes to another control.
        HideHint();
        if (hintTimer_)
            hintTimer_->SetEnabled(false);
        hintSuppressed_ = true;
        return;
    }
    win::POINT p{win::GET_X_LPARAM(msg.LParam), win::GET_Y_LPARAM(msg.LParam)};
    bool same = control == hintControl_ && !hintControlAlive_.expired();
    if (same) {
        if (!shownHint_.HintControl) {
            // The control may take on a hint while the pointer is over it
            // (a hot region's, set by its own mouse move): the pause runs
            // from the first move after the last one, and whether there is
            // a hint is asked when it ends.
            const bool pending = hintTimer_ && hintTimer_->Enabled();
            if (!pending && !hintShown_ && !hintSuppressed_)
                StartHintTimer(hintPause_);
            return;
        }
        win::RECT area = shownHint_.CursorRect;
        if (shownHint_.HintControl && !win::PtInRect(&area, p) && !hintSuppressed_) {
            bool wasShown = hintShown_;
            HideHint();
            shownHint_ = THintInfo{};
            StartHintTimer(wasShown ? hintShortPause_ : hintPause_);
        }
        return;
    }
    bool wasShown = hintShown_;
    HideHint();
    if (hintTimer_)
        hintTimer_->SetEnabled(false);
    hintControl_ = control;
    hintControlAlive_ = control->Lifetime();
    hintSuppressed_ = false;
    shownHint_ = THintInfo{};
    if (control->ShowHint() && !control->Hint().empty())
        StartHintTimer(wasShown ? hintShortPause_ : hintPause_);
}

void TApplication::HintTimerExpired()
{
    if (hintTimer_)
        hintTimer_->SetEnabled(false);
    if (hintSuppressed_ || hintControlAlive_.expired() || !hintControl_)
        return;
    ActivateHint();
}

void TApplication::ActivateHint()
{
    TControl* control = hintControl_;
    if (!control->ShowHint() || !control->Showing() || control->Hint().empty())
        return;
    win::POINT cursor;
    win::GetCursorPos(&cursor);
    THintInfo info;
    info.HintControl = control;
    info.CursorPos = control->ScreenToClient(cursor);
    info.CursorRect = control->ClientRect();
    info.HintPos = {cursor.x, cursor.y + kBelowPointer};
    info.HintMaxWidth = Screen()->Width();
    info.HintColor = hintColor_;
    std::string text = ShortHint(control->Hint());
    bool canShow = true;
    std::weak_ptr<void> alive = hintControlAlive_;
    if (TShowHintEvent handler = OnShowHint)
        handler(text, canShow, info);
    if (alive.expired() || hintControl_ != control)
        return;
    // Remembered even when nothing shows: leaving CursorRect asks again.
    shownHint_ = info;
    shownHint_.HintControl = control;
    if (!canShow || text.empty())
        return;
    if (!hintWindow_)
        hintWindow_ = std::make_unique<THintWindow>(nullptr);
    win::RECT r = hintWindow_->CalcHintRect(info.HintMaxWidth, text);
    // Kept on the screen.
    int x = std::clamp(static_cast<int>(info.HintPos.x), 0, std::max(0, Screen()->Width() - r.right));
    int y = std::clamp(static_cast<int>(info.HintPos.y), 0, std::max(0, Screen()->Height() - r.bottom));
    win::OffsetRect(&r, x, y);
    hintWindow_->ActivateHint(r, text, info.HintColor);
    hintShown_ = true;
    if (hintHidePause_ > 0) {
        if (!hintHideTimer_)
            hintHideTimer_ = MakeTimer([this] { HideHint(); });
        hintHideTimer_->SetInterval(static_cast<win::UINT>(hintHidePause_));
        hintHideTimer_->SetEnabled(true);
    }
}

} // namespace vcl
