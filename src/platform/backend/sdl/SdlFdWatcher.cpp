/*
 * Runs a thread that blocks in poll while the user-interface thread blocks in SDL. The mutex
 * guards the phase, the polling flag and the descriptor list, and changed_ signals both ways: a
 * new phase to the thread, the end of a poll to its callers. The poll has no timeout, so a pipe
 * polled along with the descriptors lets Stop and the destructor end it.
 */
#include "platform/backend/sdl/SdlFdWatcher.h"

#include <SDL_events.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zf::sdl {

FdWatcher::FdWatcher(uint32_t wakeEvent) : wakeEvent_(wakeEvent)
{
    // Non-blocking, so that draining stops at an empty pipe and a write cannot stall while the
    // lock is held.
    if (::pipe2(interrupt_, O_CLOEXEC | O_NONBLOCK) != 0)
        interrupt_[0] = interrupt_[1] = -1;
    // Started last, because Run uses the pipe set up above.
    thread_ = std::thread([this] { Run(); });
}

FdWatcher::~FdWatcher()
{
    {
        std::unique_lock lock(mutex_);
        phase_ = Phase::Quit;
        if (polling_)
            Interrupt();
    }
    changed_.notify_all();
    thread_.join();
    for (int fd : interrupt_) {
        if (fd >= 0)
            ::close(fd);
    }
}

void FdWatcher::Watch(std::span<const pollfd> fds)
{
    {
        std::unique_lock lock(mutex_);
        // A poll still running must end first: on its way out it would set the new phase back to
        // Idle.
        changed_.wait(lock, [this] { return !polling_; });
        fds_.assign(fds.begin(), fds.end());
        for (pollfd& p : fds_) {
            p.events = POLLIN;
            p.revents = 0;
        }
        phase_ = Phase::Watching;
    }
    changed_.notify_all();
}

void FdWatcher::Stop()
{
    std::unique_lock lock(mutex_);
    // If the thread has not begun to poll yet, this alone keeps it from starting.
    if (phase_ == Phase::Watching)
        phase_ = Phase::Idle;
    if (polling_)
        Interrupt();
    changed_.wait(lock, [this] { return !polling_; });
}

// Called with the lock held, and only while the thread polls: it drains
// the pipe under the same lock once its poll has returned.
void FdWatcher::Interrupt()
{
    if (interrupt_[1] < 0)
        return;
    const char byte = 0;
    while (::write(interrupt_[1], &byte, 1) < 0 && errno == EINTR) {
    }
}

void FdWatcher::DrainInterrupts()
{
    char buffer[64];
    while (interrupt_[0] >= 0 && ::read(interrupt_[0], buffer, sizeof buffer) > 0) {
    }
}

void FdWatcher::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return phase_ != Phase::Idle; });
        if (phase_ == Phase::Quit)
            return;
        std::vector<pollfd> fds = fds_;
        // Put last, so that pop_back leaves just the caller's descriptors to be checked.
        fds.push_back({interrupt_[0], POLLIN, 0});
        // Set before the lock is released, so Stop cannot miss a poll about to begin.
        polling_ = true;
        lock.unlock();
        int ready = 0;
        do {
            ready = ::poll(fds.data(), fds.size(), -1);
        } while (ready < 0 && errno == EINTR);
        fds.pop_back();
        bool fdReady = false;
        for (const pollfd& p : fds)
            fdReady = fdReady || (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
        if (fdReady) {
            SDL_Event wake{};
            wake.type = wakeEvent_;
            SDL_PushEvent(&wake);
        }
        lock.lock();
        polling_ = false;
        // A byte left in the pipe would end the next poll at once.
        DrainInterrupts();
        // One poll per watch: a ready descriptor stays ready until the
        // user-interface thread reads it.
        if (phase_ == Phase::Watching)
            phase_ = Phase::Idle;
        changed_.notify_all();
    }
}

} // namespace zf::sdl
