#pragma once
// TGraphicControl: a control without a window. Its parent paints it (after
// the parent's own painting, in z-order), finds it under the mouse and
// passes it the mouse messages, and keeps the mouse for it from a press to
// the release as a window would. Its Canvas draws on the parent's window at
// the control's place.

#include "platform/vcl/Control.h"
#include "platform/vcl/ControlCanvas.h"

#include <memory>

namespace vcl {

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;

    TCanvas* Canvas() { return canvas_.get(); }

protected:
    // Paints the control on Canvas (control coordinates).
    virtual void Paint() {}
    void BoundsChanged(const win::RECT& old) override;

private:
    void WMPaint(TMessage& msg);

    std::unique_ptr<TControlCanvas> canvas_;
};

} // namespace vcl
