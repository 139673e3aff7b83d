#pragma once
// A timer on a window that fires after a first pause and then at a steady
// pace until it is stopped: the repeat of a held scroll arrow, or of a
// drag held beyond the edge of a list.

#include "platform/user/UserTypes.h"

namespace vcl {

class TRepeatTimer {
public:
    TRepeatTimer(win::UINT_PTR id, win::UINT firstDelay, win::UINT repeatDelay)
        : id_(id), firstDelay_(firstDelay), repeatDelay_(repeatDelay)
    {
    }
    TRepeatTimer(const TRepeatTimer&) = delete;
    TRepeatTimer& operator=(const TRepeatTimer&) = delete;
    ~TRepeatTimer() { Stop(); }

    // Restarts it when it runs.
    void Start(win::HWND window);
    void Stop();
    bool Running() const { return window_ != nullptr; }
    // For WM_TIMER: true when the tick is this timer's. A tick that comes
    // after Stop is taken and nothing more.
    bool Tick(win::UINT_PTR id);
    bool IsMine(win::UINT_PTR id) const { return id == id_; }

private:
    win::UINT_PTR id_;
    win::UINT firstDelay_;
    win::UINT repeatDelay_;
    win::HWND window_ = nullptr;
    bool repeating_ = false;
};

} // namespace vcl
