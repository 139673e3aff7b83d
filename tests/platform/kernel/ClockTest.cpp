/*
 * Checks the clock in its two modes, virtual time that the test moves and real time that passes by
 * itself. The mode is state shared by the whole process, so each test chooses its own at the start
 * and the fixture puts the real clock back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/kernel/Clock.h"

using kernel::Clock;

namespace {

class ClockTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so no later test inherits virtual time.
    ~ClockTest() override { Clock::UseReal(); }
};

TEST_F(ClockTest, VirtualTimeMovesOnlyWhenTold)
{
    Clock::UseVirtual(1000);
    EXPECT_EQ(Clock::Mode(), kernel::ClockMode::Virtual);
    EXPECT_EQ(Clock::Now(), 1000u);
    EXPECT_EQ(win::GetTickCount(), 1000u);
    Clock::Advance(250);
    EXPECT_EQ(Clock::Now(), 1250u);
    // A wait costs no real time: it jumps to its deadline.
    EXPECT_EQ(Clock::Wait(5000), 0);
    EXPECT_EQ(Clock::Now(), 5000u);
    EXPECT_EQ(Clock::Wait(10), 0); // a deadline passed already leaves the time alone
    EXPECT_EQ(Clock::Now(), 5000u);
    // With no deadline and no descriptor a virtual wait returns at once instead of hanging.
    EXPECT_EQ(Clock::Wait(Clock::kForever), 0);
    EXPECT_EQ(Clock::Now(), 5000u);
}

TEST_F(ClockTest, TickCountWrapsAt32Bits)
{
    // 0xFFFFFFF0 + 0x20 is 0x100000010: Now keeps all of it, the tick count only the low 32 bits,
    // 0x10.
    Clock::UseVirtual(0xFFFFFFF0u);
    win::DWORD before = win::GetTickCount();
    Clock::Advance(0x20);
    win::DWORD after = win::GetTickCount();
    EXPECT_EQ(before, 0xFFFFFFF0u);
    EXPECT_EQ(after, 0x10u);
    EXPECT_EQ(static_cast<win::DWORD>(after - before), 0x20u); // differences still work
    EXPECT_EQ(Clock::Now(), 0x100000010u);
}

TEST_F(ClockTest, AReadyDescriptorEndsTheWaitInBothModes)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    pollfd p{fds[0], POLLIN, 0};

    Clock::UseVirtual(100);
    EXPECT_EQ(Clock::Wait(900, {&p, 1}), 1);
    EXPECT_TRUE(p.revents & POLLIN);
    EXPECT_EQ(Clock::Now(), 100u); // the time did not jump

    Clock::UseReal();
    // Cleared so that the virtual wait's result is not left in the descriptor.
    p.revents = 0;
    EXPECT_EQ(Clock::Wait(Clock::kForever, {&p, 1}), 1);
    close(fds[0]);
    close(fds[1]);
}

TEST_F(ClockTest, RealWaitsReachTheirDeadline)
{
    Clock::UseReal();
    uint64_t deadline = Clock::Now() + 15;
    EXPECT_EQ(Clock::Wait(deadline), 0);
    EXPECT_GE(Clock::Now(), deadline);
    Clock::Advance(100000); // ignored in real mode
    EXPECT_LT(Clock::Now(), deadline + 100000);
}

} // namespace
