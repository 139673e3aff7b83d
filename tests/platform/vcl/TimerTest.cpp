// Timers on the virtual clock, freed or stopped inside their own tick.

#include "ControlTestSupport.h"

#include "platform/vcl/Timer.h"

#include <memory>

namespace zf::test {
namespace {

using namespace vcl;

using TimerTest = ControlTest;

TEST_F(TimerTest, TicksEveryIntervalWhileEnabledAndRestartsOnANewInterval)
{
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&ticks](TObject*) { ++ticks; };
    timer.SetInterval(100);
    // Ticks fall at 100, 200 and 300.
    Wait(350);
    EXPECT_EQ(ticks, 3);
    timer.SetEnabled(false);
    Wait(500);
    EXPECT_EQ(ticks, 3);
    timer.SetEnabled(true);
    Wait(80);
    timer.SetInterval(300); // the count starts again
    // The 80 already waited are dropped: 250 is short of 300, and 60 more makes 310, past the next
    // tick.
    Wait(250);
    EXPECT_EQ(ticks, 3);
    Wait(60);
    EXPECT_EQ(ticks, 4);
}

TEST_F(TimerTest, FreedOrDisabledInsideItsOwnTick)
{
    auto* freed = new TTimer(nullptr);
    freed->SetInterval(10);
    int freedTicks = 0;
    freed->OnTimer = [&](TObject* sender) {
        // Counted before the delete, because freeing the timer can destroy this handler and its
        // captures too.
        ++freedTicks;
        delete static_cast<TTimer*>(sender);
    };
    TTimer stopped(nullptr);
    stopped.SetInterval(10);
    int stoppedTicks = 0;
    stopped.OnTimer = [&](TObject*) {
        ++stoppedTicks;
        stopped.SetEnabled(false);
    };
    Wait(100);
    EXPECT_EQ(freedTicks, 1);
    EXPECT_EQ(stoppedTicks, 1);
    EXPECT_FALSE(stopped.Enabled());
}

TEST_F(TimerTest, OwnerFreesItsTimer)
{
    auto owner = std::make_unique<TComponent>(nullptr);
    // The owner frees this timer, so the test must not delete it or use the pointer after
    // owner.reset().
    auto* timer = new TTimer(owner.get());
    int ticks = 0;
    timer->SetInterval(20);
    timer->OnTimer = [&ticks](TObject*) { ++ticks; };
    // Covers the tick at 20; the next would be due at 40, after the owner is gone.
    Wait(30);
    owner.reset();
    Wait(100);
    EXPECT_EQ(ticks, 1);
}

} // namespace
} // namespace zf::test
