/*
 * Passes the loss of the mouse capture on to a callback, after the panel's own handling.
 */
#include "pages/ZoomKnob.h"

#include "platform/user/Messages.h"
#include "platform/vcl/LayoutRegistry.h"

namespace zafirel {

TZoomKnob::TZoomKnob(vcl::TComponent* owner) : vcl::TPanel(owner)
{
    SetMessageHandler<&TZoomKnob::WMCaptureChanged>(win::WM_CAPTURECHANGED, this);
}

void TZoomKnob::WMCaptureChanged(vcl::TMessage& msg)
{
    Inherited(msg);
    // Calling an unset std::function would throw.
    if (OnCaptureLost)
        OnCaptureLost();
}

void RegisterZoomKnobLayoutClass()
{
    vcl::RegisterLayoutClass<TZoomKnob>("TZoomKnob", "TPanel");
}

} // namespace zafirel
