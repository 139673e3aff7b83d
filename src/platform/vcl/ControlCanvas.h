#pragma once
// TControlCanvas: the canvas of a control. Outside painting it draws on a
// DC of the control's window (a windowless control: its parent's, moved to
// the control's place and clipped to it), so that what it draws reaches the
// screen and stays there. While the control paints, it draws on the paint
// DC instead. Window DCs are given back when the control moves, when its
// window goes, and whenever the application is idle.

#include "platform/vcl/Canvas.h"

#include <functional>

namespace vcl {

class TControl;

class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl* control);
    ~TControlCanvas() override;

    TControl* Control() const { return control_; }
    // Gives back the window DC; the next drawing takes a fresh one.
    void FreeHandle();
    // Runs paint with the canvas drawing on a DC someone else owns (the
    // paint DC). Safe when paint frees the control, and the canvas with it.
    void PaintOn(win::HDC dc, const std::function<void()>& paint);

    // Gives back the window DCs of every unlocked canvas.
    static void FreeAllHandles();
    // ... of the canvases drawing on that window, locked or not (it is going).
    static void FreeHandlesOf(win::HWND hwnd);
    // ... of one control's canvas.
    static void FreeHandleOf(TControl* control);

protected:
    void CreateHandle() override;

private:
    TControl* control_;
    win::HWND dcWindow_ = nullptr;
    win::HDC windowDC_ = nullptr;
};

} // namespace vcl
