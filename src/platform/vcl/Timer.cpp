#include "platform/vcl/Timer.h"

#include "platform/vcl/UtilityWindow.h"

#include "platform/user/Messages.h"
#include "platform/user/Timers.h"
#include "platform/user/WindowTree.h"

#include <map>

namespace vcl {

namespace {

// Running timers by id: a tick finds its timer here, so one freed since
// the tick was queued is not reached. Never destroyed: a window freed at
// exit, after the statics made later than this one, still stops its timers.
std::map<win::UINT_PTR, TTimer*>& Running()
{
    static auto* running = new std::map<win::UINT_PTR, TTimer*>;
    return *running;
}

win::UINT_PTR NextId()
{
    static win::UINT_PTR next = 0;
    return ++next;
}

} // namespace

TTimer::TTimer(TComponent* owner)
    : TComponent(owner)
{
    UpdateTimer();
}

TTimer::~TTimer()
{
    Stop();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(win::UINT ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    UpdateTimer();
}

void TTimer::Stop()
{
    if (!id_)
        return;
    Running().erase(id_);
    if (win::IsWindow(window_))
        win::KillTimer(window_, id_);
    id_ = 0;
    window_ = nullptr;
}

void TTimer::UpdateTimer()
{
    Stop();
    if (!enabled_ || interval_ == 0)
        return;
    static bool installed = false;
    if (!installed) {
        installed = true;
        SetUtilityHandler(win::WM_TIMER, [](win::UINT, win::WPARAM id, win::LPARAM) -> win::LRESULT {
            auto it = Running().find(id);
            if (it != Running().end())
                it->second->Timer();
            return 0;
        });
    }
    window_ = UtilityWindow();
    id_ = NextId();
    if (!win::SetTimer(window_, id_, interval_, nullptr)) {
        id_ = 0;
        window_ = nullptr;
        return;
    }
    Running()[id_] = this;
}

void TTimer::Timer()
{
    // A copy: the handler may free the timer, and the handler with it.
    if (TNotifyEvent handler = OnTimer)
        handler(this);
}

} // namespace vcl
