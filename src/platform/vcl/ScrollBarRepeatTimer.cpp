/*
 * Runs one window timer at two speeds: Start arms it with the first delay, and the first Tick sets
 * it again under the same id, which replaces the interval; window_ is null while it is stopped.
 */
#include "platform/vcl/ScrollBarRepeatTimer.h"

#include "platform/user/Timers.h"

namespace vcl {

void TRepeatTimer::Start(win::HWND window)
{
    Stop();
    if (!window)
        return;
    window_ = window;
    repeating_ = false;
    win::SetTimer(window_, id_, firstDelay_, nullptr);
}

void TRepeatTimer::Stop()
{
    if (window_)
        win::KillTimer(window_, id_);
    window_ = nullptr;
    repeating_ = false;
}

bool TRepeatTimer::Tick(win::UINT_PTR id)
{
    if (id != id_)
        return false;
    if (window_ && !repeating_ && repeatDelay_ != firstDelay_) {
        repeating_ = true;
        win::SetTimer(window_, id_, repeatDelay_, nullptr);
    }
    return true;
}

} // namespace vcl
