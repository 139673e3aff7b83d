#pragma once
// TRadioButton: one of a set of choices; of the radio buttons with the same
// parent at most one is checked. A click checks it (and unchecks the
// others); checking it in code does the same. OnClick fires when it
// becomes checked (not while a layout loads). Only the checked one is a
// Tab stop.

#include "platform/vcl/CheckBoxBase.h"

namespace vcl {

class TRadioButton : public TCheckBoxBase {
public:
    explicit TRadioButton(TComponent* owner);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

protected:
    void PaintMark(TCanvas& canvas, const win::RECT& r, bool pressed) override;
    void Activate() override { SetChecked(true); }

private:
    void UncheckSiblings();
    void WMGetDlgCode(TMessage& msg);

    bool checked_ = false;
};

} // namespace vcl
