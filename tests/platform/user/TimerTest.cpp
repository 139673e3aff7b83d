// Timers on the virtual clock.

#include "WindowTestSupport.h"

#include "platform/user/Timers.h"
#include "platform/user/WindowStyles.h"

namespace zf::test {
namespace {

using namespace win;

// Moves the virtual clock with Advance and then pumps, checking how many timer ticks come out.
// Time stands still otherwise, so the counts are exact. Window timers are counted from the log;
// the windowless one calls CountTick, a plain function without a context argument, hence this
// global, which a test must reset before use.
int g_procTicks = 0;
void CountTick(HWND, UINT, UINT_PTR, DWORD)
{
    ++g_procTicks;
}

TEST_F(WindowTest, ATimerTicksOnTheClockAndALateOneTicksOnce)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    SetTimer(w, 7, 100, nullptr);
    Pump();
    EXPECT_TRUE(Logged(w, WM_TIMER).empty());
    Advance(99);
    Pump();
    EXPECT_TRUE(Logged(w, WM_TIMER).empty());
    Advance(1);
    Pump();
    ASSERT_EQ(Logged(w, WM_TIMER).size(), 1u);
    EXPECT_EQ(Logged(w, WM_TIMER)[0].wParam, 7u);
    // Ten intervals go by without a pump, yet one tick is delivered. At 1100 the next is due at
    // 1200, so 99 more bring nothing.
    Advance(1000);
    Pump();
    EXPECT_EQ(Logged(w, WM_TIMER).size(), 2u); // no backlog of ten ticks
    Advance(99);
    Pump();
    EXPECT_EQ(Logged(w, WM_TIMER).size(), 2u);
}

TEST_F(WindowTest, KillingATimerOrItsWindowInItsOwnTickIsSafe)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    HWND doomed = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    On(w, WM_TIMER, [](HWND h, WPARAM id, LPARAM) -> LRESULT {
        KillTimer(h, id);
        return 0;
    });
    On(doomed, WM_TIMER, [](HWND h, WPARAM, LPARAM) -> LRESULT {
        DestroyWindow(h);
        return 0;
    });
    SetTimer(w, 1, 1, nullptr);
    SetTimer(doomed, 1, 1, nullptr);
    Advance(5);
    Pump();
    // Both timers have an interval of 1 and would be long due again, so a count of one shows that
    // they ended with their first tick.
    Advance(5);
    Pump();
    EXPECT_EQ(Logged(w, WM_TIMER).size(), 1u);
    EXPECT_EQ(Logged(doomed, WM_TIMER).size(), 1u);
    EXPECT_FALSE(IsWindow(doomed));
}

TEST_F(WindowTest, SettingATimerAgainRestartsItAndAWindowlessOneCallsItsProc)
{
    HWND w = CreateTop(WS_OVERLAPPEDWINDOW, 0, 0, 200, 200);
    SetTimer(w, 3, 300, nullptr);
    Advance(200);
    // Set at 200 with an interval of 100, it is due at 300: nothing at 299, one tick a step later.
    SetTimer(w, 3, 100, nullptr); // a new interval, from now
    Advance(99);
    Pump();
    EXPECT_TRUE(Logged(w, WM_TIMER).empty());
    Advance(1);
    Pump();
    EXPECT_EQ(Logged(w, WM_TIMER).size(), 1u);

    g_procTicks = 0;
    // Without a window the timer gets an id from the system, and KillTimer needs that returned
    // value, not the 0 passed in.
    UINT_PTR id = SetTimer(nullptr, 0, 50, &CountTick);
    EXPECT_NE(id, 0u);
    Advance(50);
    Pump();
    EXPECT_EQ(g_procTicks, 1);
    EXPECT_TRUE(KillTimer(nullptr, id));
    Advance(50);
    Pump();
    EXPECT_EQ(g_procTicks, 1);
}

} // namespace
} // namespace zf::test
