/*
 * Supplies milliseconds from the monotonic system clock or from a counter that moves only when
 * told to. Wait combines sleeping until a deadline with watching descriptors, and in virtual mode
 * it jumps to the deadline instead of sleeping.
 */
#include "platform/kernel/Clock.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <ctime>

namespace kernel {

namespace {

std::atomic<ClockMode> gMode{ClockMode::Real};
std::atomic<uint64_t> gVirtualMs{0};

uint64_t RealNow()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

} // namespace

void Clock::UseReal()
{
    gMode = ClockMode::Real;
}

void Clock::UseVirtual(uint64_t startMs)
{
    // Set before the mode, so that a thread seeing Virtual also sees the start time.
    gVirtualMs = startMs;
    gMode = ClockMode::Virtual;
}

ClockMode Clock::Mode()
{
    return gMode;
}

uint64_t Clock::Now()
{
    return gMode == ClockMode::Virtual ? gVirtualMs.load() : RealNow();
}

void Clock::Advance(uint64_t ms)
{
    if (gMode == ClockMode::Virtual) gVirtualMs += ms;
}

int Clock::Wait(uint64_t deadlineMs, std::span<pollfd> fds)
{
    if (gMode == ClockMode::Virtual) {
        int ready = fds.empty() ? 0 : poll(fds.data(), fds.size(), 0);
        if (ready != 0) return ready;
        // Time only moves forward here; with kForever it stays put and the call returns 0 at once.
        if (deadlineMs != kForever && deadlineMs > gVirtualMs) gVirtualMs = deadlineMs;
        return 0;
    }
    // The time left is worked out anew on each pass, so a signal does not lengthen the wait.
    for (;;) {
        int timeout = -1;
        if (deadlineMs != kForever) {
            uint64_t now = RealNow();
            uint64_t left = deadlineMs > now ? deadlineMs - now : 0;
            timeout = left > INT_MAX ? INT_MAX : static_cast<int>(left);
        }
        int ready = poll(fds.data(), fds.size(), timeout);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0 && deadlineMs != kForever && RealNow() < deadlineMs) continue; // capped timeout
        return ready;
    }
}

} // namespace kernel

namespace win {

DWORD GetTickCount()
{
    // The cast wraps after 2^32 ms, about 49.7 days. Unsigned differences still hold: from
    // 4294967290 to 4 is 10.
    return static_cast<DWORD>(kernel::Clock::Now());
}

} // namespace win
