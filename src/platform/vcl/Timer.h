#pragma once
// TTimer: OnTimer every Interval milliseconds while Enabled, on the
// platform clock. Changing Interval restarts the count. The timer may be
// disabled or freed inside its own OnTimer.

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlTypes.h"

#include "platform/user/UserTypes.h"

namespace vcl {

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    win::UINT Interval() const { return interval_; }
    void SetInterval(win::UINT ms);

    TNotifyEvent OnTimer;

protected:
    virtual void Timer();

private:
    void UpdateTimer();
    void Stop();

    bool enabled_ = true;
    win::UINT interval_ = 1000;
    win::UINT_PTR id_ = 0;
    win::HWND window_ = nullptr;
};

} // namespace vcl
