#pragma once
// TGroupBox: a windowed container framed by an etched line (a black one
// without Ctl3D) with its caption set into the frame's top edge, eight
// pixels from the left.

#include "platform/vcl/CustomControl.h"

namespace vcl {

class TGroupBox : public TCustomControl {
public:
    explicit TGroupBox(TComponent* owner);

    // Its accelerator focuses its first control.
    bool DialogChar(char key) override;

protected:
    void Paint() override;
};

} // namespace vcl
