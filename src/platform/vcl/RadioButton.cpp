/*
 * Keeps one choice checked among the radio buttons of a parent and draws the round mark.
 * SetChecked is the single path: it stores the state, moves the Tab stop along with it, repaints,
 * unchecks the siblings and finally calls Click.
 */
#include "platform/vcl/RadioButton.h"

#include "platform/user/Messages.h"

namespace vcl {

namespace {

// A 12 x 12 ring: o the outer edge, i the inner one, w the well; each edge
// is dark above the anti-diagonal and light below it.
const char* const kRingRows[] = {
    "....oooo....", "..ooiiiioo..", ".oiiwwwwiio.", ".oiwwwwwwio.", "oiwwwwwwwwio", "oiwwwwwwwwio",
    "oiwwwwwwwwio", "oiwwwwwwwwio", ".oiwwwwwwio.", ".oiiwwwwiio.", "..ooiiiioo..", "....oooo....",
};
const char* const kDotRows[] = {".xx.", "xxxx", "xxxx", ".xx."};

} // namespace

TRadioButton::TRadioButton(TComponent* owner)
    : TCheckBoxBase(owner)
{
    SetBounds(0, 0, 113, 17);
    SetTabStop(false);
    SetMessageHandler<&TRadioButton::WMGetDlgCode>(win::WM_GETDLGCODE, this);
}

void TRadioButton::SetChecked(bool checked)
{
    if (checked == checked_)
        return;
    // Stored before the siblings are visited. Their SetChecked(false) returns before
    // UncheckSiblings, so the walk goes one level deep and no Click comes from a button being
    // unchecked.
    checked_ = checked;
    SetTabStop(checked);
    Invalidate();
    if (!checked)
        return;
    UncheckSiblings();
    if (!ComponentState().Contains(csLoading))
        Click();
}

void TRadioButton::UncheckSiblings()
{
    TWinControl* parent = Parent();
    if (!parent)
        return;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        // Direct children only: buttons inside another container on the same parent form a set of
        // their own.
        auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i));
        if (other && other != this)
            other->SetChecked(false);
    }
}

void TRadioButton::PaintMark(TCanvas& canvas, const win::RECT& box, bool pressed)
{
    const TColor well = pressed || !Enabled() ? clBtnFace : clWindow;
    DrawMarkArt(canvas, box.left, box.top, {kRingRows, 12}, [well](char key, int x, int y) {
        // The anti-diagonal itself, x + y = 11, counts as lower: (4, 0) is dark, (7, 11) light.
        const bool upper = x + y < 11;
        switch (key) {
        case 'o': return upper ? clBtnShadow : clBtnHighlight;
        case 'i': return upper ? cl3DDkShadow : cl3DLight;
        default: return well;
        }
    });
    if (!checked_)
        return;
    const TColor dot = Enabled() ? clWindowText : clBtnShadow;
    // An offset of 4 centres the 4-pixel dot in the 12-pixel ring.
    DrawMarkArt(canvas, box.left + 4, box.top + 4, {kDotRows, 4}, [dot](char, int, int) { return dot; });
}

void TRadioButton::WMGetDlgCode(TMessage& msg)
{
    msg.Result = DLGC_BUTTON | DLGC_RADIOBUTTON;
}

} // namespace vcl
