/*
 * Holds a check state of up to three values and paints it. Activate picks the next state and hands
 * it to SetState, which stores it, asks for a repaint and raises the click; PaintMark later reads
 * the stored state to choose the fill and the check's colour.
 */
#include "platform/vcl/CheckBox.h"

#include "platform/vcl/ButtonFace.h"

namespace vcl {

namespace {

// The check in the box's 9 x 9 well, from (2, 2).
const char* const kCheckRows[] = {
    "      x", "     xx", "x   xxx", "xx xxx ", "xxxxx  ", " xxx   ", "  x    ",
};

} // namespace

TCheckBox::TCheckBox(TComponent* owner)
    : TCheckBoxBase(owner)
{
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetState(TCheckBoxState state)
{
    // Setting the state already held ends here, with no repaint and no OnClick.
    if (state == state_)
        return;
    state_ = state;
    Invalidate();
    // Click comes last, so a handler reads the new state.
    if (!ComponentState().Contains(csLoading))
        Click();
}

void TCheckBox::Activate()
{
    switch (state_) {
    case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbGrayed: SetState(cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    }
}

void TCheckBox::PaintMark(TCanvas& canvas, const win::RECT& box, bool pressed)
{
    win::RECT r = box;
    if (Ctl3D()) {
        Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
        Frame3D(canvas, r, cl3DDkShadow, cl3DLight, 1);
    } else {
        Frame3D(canvas, r, clWindowFrame, clWindowFrame, 1);
        // Either branch leaves r two pixels inside the box, so the fill below covers the same
        // well.
        win::InflateRect(&r, -1, -1);
    }
    const bool dim = pressed || !Enabled();
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(dim ? clBtnFace : clWindow);
    canvas.FillRect(r);
    if (state_ == cbUnchecked)
        return;
    const TColor check = !Enabled() || state_ == cbGrayed ? clBtnShadow : clWindowText;
    DrawMarkArt(canvas, box.left + 3, box.top + 3, {kCheckRows, 7}, [check](char, int, int) { return check; });
}

} // namespace vcl
