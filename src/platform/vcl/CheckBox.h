#pragma once
// TCheckBox: a box that is checked, unchecked or (with AllowGrayed) grayed.
// A click moves it on: unchecked to checked (or grayed first), grayed to
// checked, checked to unchecked. OnClick fires whenever the state changes,
// from a click or from code, though not while a layout loads.

#include "platform/vcl/CheckBoxBase.h"

namespace vcl {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TCheckBoxBase {
public:
    explicit TCheckBox(TComponent* owner);

    bool Checked() const { return state_ == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState state);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool allow) { allowGrayed_ = allow; }

protected:
    void PaintMark(TCanvas& canvas, const win::RECT& r, bool pressed) override;
    void Activate() override;

private:
    TCheckBoxState state_ = cbUnchecked;
    bool allowGrayed_ = false;
};

} // namespace vcl
