#pragma once
// The zoom knob: a panel dragged along the zoom track. It tells when it
// loses the mouse capture in mid-drag, so the pointer is not left confined.

#include "platform/vcl/Panel.h"

#include <functional>

namespace zafirel {

class TZoomKnob : public vcl::TPanel {
public:
    explicit TZoomKnob(vcl::TComponent* owner);

    std::function<void()> OnCaptureLost;

private:
    void WMCaptureChanged(vcl::TMessage& msg);
};

// The knob as layouts name it, "TZoomKnob", with the panel's properties.
void RegisterZoomKnobLayoutClass();

} // namespace zafirel
