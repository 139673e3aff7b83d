/*
 * Keeps the timer records in the shared state, identified by window and id together, so two
 * windows can use the same id. Nothing is fired here; NextTimerDue only tells when the earliest
 * tick falls.
 */
#include "platform/user/Timers.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Messages.h"
#include "platform/user/internal/Internal.h"

#include <algorithm>

namespace win {

using namespace zf::user::detail;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    if (hwnd && !Find(hwnd))
        return 0;
    State& s = S();
    // The caller's id is ignored without a window; the counter supplies one instead.
    if (!hwnd)
        id = s.nextTimerId++;
    // A timer of 0 ms would fire at every look at the queue.
    DWORD interval = std::max<UINT>(elapse, 1);
    uint64_t due = kernel::Clock::Now() + interval;
    LPARAM procValue = reinterpret_cast<LPARAM>(proc);
    for (auto& t : s.timers) {
        if (t.hwnd == hwnd && t.id == id) {
            t.interval = interval;
            t.due = due;
            t.proc = procValue;
            // 0 means failure, so a window timer with id 0 reports 1 while its record keeps id 0.
            return id ? id : 1;
        }
    }
    s.timers.push_back({hwnd, id, interval, due, procValue});
    return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    auto& v = S().timers;
    auto it = std::find_if(v.begin(), v.end(), [&](const TimerRecord& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == v.end())
        return FALSE;
    v.erase(it);
    return TRUE;
}

} // namespace win

namespace zf::user::detail {

void KillWindowTimers(win::HWND hwnd)
{
    auto& v = S().timers;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const TimerRecord& t) { return t.hwnd == hwnd; }), v.end());
}

// Leaves due untouched and returns false when there are no timers.
bool NextTimerDue(uint64_t& due)
{
    bool any = false;
    for (const auto& t : S().timers) {
        if (!any || t.due < due)
            due = t.due;
        any = true;
    }
    return any;
}

} // namespace zf::user::detail
