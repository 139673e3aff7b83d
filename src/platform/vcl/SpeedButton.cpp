/*
 * A button that can stay latched and shares its latch with the buttons of the same group under one
 * parent. down_ is the latch, state_ the look that is painted and dragging_ a press under way. The
 * mouse methods carry a press from one to the next, SetDown changes the latch, and UpdateExclusive
 * then raises the others of the group. Group 0 means an ordinary push button, which does not
 * latch.
 */
#include "platform/vcl/SpeedButton.h"

#include "platform/vcl/ButtonAccelerator.h"
#include "platform/vcl/ButtonDrawing.h"
#include "platform/vcl/ButtonFace.h"
#include "platform/vcl/ButtonPropertySetter.h"
#include "platform/vcl/WinControl.h"

namespace vcl {

TSpeedButton::TSpeedButton(TComponent* owner)
    : TGraphicControl(owner)
{
    // Clicks are the button's own: a release over it, pressed or latched.
    SetControlStyle({csCaptureMouse, csDoubleClicks});
    SetBounds(0, 0, 25, 25);
    glyph_.OnChange = [this] { Invalidate(); };
}

void TSpeedButton::SetState(TButtonState state)
{
    if (SetIfChanged(state_, state))
        Invalidate();
}

void TSpeedButton::SetAllowAllUp(bool allowAllUp)
{
    if (allowAllUp == allowAllUp_)
        return;
    allowAllUp_ = allowAllUp;
    UpdateExclusive();
}

void TSpeedButton::SetGroupIndex(int groupIndex)
{
    if (groupIndex == groupIndex_)
        return;
    groupIndex_ = groupIndex;
    // A latched button that joins a group raises the one that was down there, and its allowAllUp_
    // is copied to the group.
    UpdateExclusive();
}

void TSpeedButton::SetDown(bool down)
{
    // The group index may not have been read yet, and with index 0 the latch would be refused
    // below; the value waits for Loaded.
    if (ComponentState().Contains(csLoading)) {
        loadedDown_ = down;
        return;
    }
    if (groupIndex_ == 0)
        down = false;
    if (down == down_)
        return;
    // Where one button must stay down, a latched one cannot be raised from here; it goes up when
    // another of its group is latched.
    if (down_ && !allowAllUp_)
        return;
    down_ = down;
    if (Enabled())
        SetState(down_ ? bsExclusive : bsUp);
    Invalidate();
    if (down_)
        UpdateExclusive();
}

void TSpeedButton::Loaded()
{
    TGraphicControl::Loaded();
    if (loadedDown_) {
        loadedDown_ = false;
        SetDown(true);
    }
}

void TSpeedButton::UpdateExclusive()
{
    if (groupIndex_ == 0 || !Parent())
        return;
    TWinControl* parent = Parent();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* other = dynamic_cast<TSpeedButton*>(parent->Controls(i));
        if (!other || other == this || other->groupIndex_ != groupIndex_)
            continue;
        if (down_ && other->down_) {
            // Written directly, because SetDown(false) would refuse when allowAllUp_ is false. A
            // disabled button loses the latch but keeps its disabled look.
            other->down_ = false;
            if (other->Enabled())
                other->SetState(bsUp);
            other->Invalidate();
        }
        other->allowAllUp_ = allowAllUp_;
    }
}

void TSpeedButton::SetFlat(bool flat)
{
    if (SetIfChanged(flat_, flat))
        Invalidate();
}

bool TSpeedButton::Inside(int x, int y)
{
    win::RECT client = ClientRect();
    win::POINT p{x, y};
    return win::PtInRect(&client, p);
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button != mbLeft || !Enabled())
        return;
    // A latched button keeps its latched look during a press.
    if (!down_)
        SetState(bsDown);
    dragging_ = true;
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y)
{
    TGraphicControl::MouseMove(shift, x, y);
    if (!dragging_)
        return;
    // The press ended where the button did not see it (the mouse was
    // taken away): no pressed look may stay behind.
    if (!shift.Contains(ssLeft)) {
        dragging_ = false;
        SetState(down_ ? bsExclusive : bsUp);
        return;
    }
    if (down_)
        SetState(bsExclusive);
    else
        SetState(Inside(x, y) ? bsDown : bsUp);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // The inherited call may run a handler that destroys the button, so this is checked before
    // members are read.
    std::weak_ptr<void> alive = Lifetime();
    TGraphicControl::MouseUp(button, shift, x, y);
    if (alive.expired() || button != mbLeft || !dragging_)
        return;
    dragging_ = false;
    const bool click = Inside(x, y);
    if (groupIndex_ == 0) {
        SetState(bsUp);
    } else {
        // In a group without allowAllUp_ the first click latches the button; a second one is
        // refused by SetDown and leaves it latched, yet Click still runs.
        if (click)
            SetDown(!down_);
        // A latched button that may not go up stays latched.
        SetState(down_ ? bsExclusive : bsUp);
    }
    // Comes last, after the latch and the look are settled, so the handler sees the new state and
    // may destroy the button.
    if (click)
        Click();
}

void TSpeedButton::Click()
{
    TGraphicControl::Click();
}

bool TSpeedButton::DialogChar(char key)
{
    if (!IsAccelerator(key, Caption()) || !Enabled() || !Showing())
        return false;
    Click();
    return true;
}

void TSpeedButton::DblClick()
{
    // Only a latched button passes a double click on.
    if (down_)
        TGraphicControl::DblClick();
}

void TSpeedButton::EnabledChanged()
{
    dragging_ = false;
    if (!Enabled())
        state_ = bsDisabled;
    else
        state_ = down_ ? bsExclusive : bsUp;
    Invalidate();
}

void TSpeedButton::VisibleChanged()
{
    // A hidden button loses the mouse, and with it the press.
    dragging_ = false;
    if (state_ == bsDown)
        state_ = bsUp;
    TGraphicControl::VisibleChanged();
}

void TSpeedButton::Paint()
{
    TCanvas* canvas = Canvas();
    const win::RECT client = ClientRect();
    const bool sunken = state_ == bsDown || state_ == bsExclusive;
    win::RECT face = client;
    if (flat_) {
        canvas->Brush()->SetColor(clBtnFace);
        canvas->Brush()->SetStyle(bsSolid);
        canvas->FillRect(client);
        if (sunken)
            Frame3D(*canvas, face, clBtnShadow, clBtnHighlight, 1);
    } else {
        DrawButtonFace(*canvas, client, 2, bsNew, false, sunken, false);
        // Leaves out the two-pixel edge, so that the dither of a latched button stays inside it.
        win::InflateRect(&face, -2, -2);
    }
    if (state_ == bsExclusive)
        FillDithered(*canvas, face, clBtnFace, clBtnHighlight);
    // The content moves one pixel down and right with a sunken face.
    PaintContent(client, sunken ? win::POINT{1, 1} : win::POINT{0, 0});
}

void TSpeedButton::PaintContent(const win::RECT& r, win::POINT offset)
{
    glyph_.Draw(*Canvas(), r, offset, Caption(), *Font(), state_);
}

} // namespace vcl
