#pragma once
// Watches file descriptors while the user-interface thread waits for SDL
// events, and wakes it with an SDL event when one becomes ready: SDL's wait
// cannot include descriptors of its own.

#include <poll.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace zf::sdl {

class FdWatcher {
public:
    // wakeEvent: the SDL event type pushed when a descriptor is ready.
    explicit FdWatcher(uint32_t wakeEvent);
    ~FdWatcher();
    FdWatcher(const FdWatcher&) = delete;
    FdWatcher& operator=(const FdWatcher&) = delete;

    // Starts watching copies of fds (for reading); one wake-up at most.
    void Watch(std::span<const pollfd> fds);
    // Stops watching; when it returns the descriptors are no longer polled.
    void Stop();

private:
    enum class Phase { Idle, Watching, Quit };

    void Run();
    void Interrupt();
    void DrainInterrupts();

    uint32_t wakeEvent_;
    int interrupt_[2] = {-1, -1};
    std::mutex mutex_;
    std::condition_variable changed_;
    Phase phase_ = Phase::Idle;
    bool polling_ = false;
    std::vector<pollfd> fds_;
    std::thread thread_;
};

} // namespace zf::sdl
