#pragma once
// TCustomControl: a windowed control that paints itself on a Canvas.

#include "platform/vcl/ControlCanvas.h"
#include "platform/vcl/WinControl.h"

#include <memory>

namespace vcl {

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;

    TCanvas* Canvas() { return canvas_.get(); }

protected:
    // Paints the control on Canvas (client coordinates).
    virtual void Paint() {}
    void PaintWindow(win::HDC dc) override;

private:
    std::unique_ptr<TControlCanvas> canvas_;
};

} // namespace vcl
