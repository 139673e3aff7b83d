#pragma once
// The one clock of the platform layer. Real mode follows the monotonic
// system clock; virtual mode moves only when told to, so waits and timers in
// headless runs cost no real time and give the same result every run.

#include <poll.h>

#include <cstdint>
#include <span>

#include "platform/kernel/WinTypes.h"

namespace kernel {

enum class ClockMode { Real, Virtual };

class Clock {
public:
    static constexpr uint64_t kForever = UINT64_MAX;

    static void UseReal();
    // Virtual time starts at `startMs` and moves by Advance and Wait only.
    static void UseVirtual(uint64_t startMs = 0);
    static ClockMode Mode();

    // Milliseconds; never goes backwards within one mode.
    static uint64_t Now();

    // Moves virtual time forward; ignored in real mode.
    static void Advance(uint64_t ms);

    // Sleeps until `deadlineMs` (Now-based) or until one of `fds` is ready,
    // whichever comes first; returns poll's result (> 0 with revents set,
    // 0 at the deadline, -1 on error). Virtual mode never blocks: the fds are
    // polled once and, when none is ready, time jumps to a finite deadline.
    static int Wait(uint64_t deadlineMs, std::span<pollfd> fds = {});
};

} // namespace kernel

namespace win {

// Milliseconds on the platform clock, wrapping at 32 bits like the original.
DWORD GetTickCount();

} // namespace win
