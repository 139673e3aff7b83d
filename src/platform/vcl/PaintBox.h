#pragma once
// TPaintBox: a windowless area the program paints in OnPaint.

#include "platform/vcl/GraphicControl.h"

namespace vcl {

class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TComponent* owner);

    // Runs with Canvas given the box's Font and its Color as brush.
    TNotifyEvent OnPaint;

protected:
    void Paint() override;
};

} // namespace vcl
