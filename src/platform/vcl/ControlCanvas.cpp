/*
 * Lends a control's canvas a device context: a window DC when drawing asks for one, or the paint
 * DC for the length of a paint call. A canvas holding a window DC sits in one static list, entered
 * in CreateHandle and left in FreeHandle, which the static functions search by lock count, window
 * or control.
 */
#include "platform/vcl/ControlCanvas.h"

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/WinControl.h"

#include <memory>

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/Regions.h"
#include "platform/user/Painting.h"

#include <algorithm>
#include <vector>

namespace vcl {

namespace {

// Canvases that hold a window DC.
std::vector<TControlCanvas*>& Holding()
{
    static std::vector<TControlCanvas*> canvases;
    return canvases;
}

} // namespace

TControlCanvas::TControlCanvas(TControl* control)
    : control_(control)
{
}

TControlCanvas::~TControlCanvas()
{
    FreeHandle();
    SetHandle(nullptr);
}

void TControlCanvas::CreateHandle()
{
    auto* windowed = dynamic_cast<TWinControl*>(control_);
    TWinControl* parent = windowed ? windowed : control_->Parent();
    if (!parent)
        throw EInvalidOperation("Control '" + control_->Name() + "' has no parent window");
    win::HWND window = parent->Handle();
    win::HDC dc = win::GetDC(window);
    if (!dc)
        return;
    if (!windowed) {
        // The clip is given in logical coordinates, so the origin has to move first. A control at
        // (30, 10) then draws its (0, 0) at (30, 10) of the parent.
        win::SetViewportOrgEx(dc, control_->Left(), control_->Top(), nullptr);
        win::IntersectClipRect(dc, 0, 0, control_->Width(), control_->Height());
    }
    dcWindow_ = window;
    windowDC_ = dc;
    Holding().push_back(this);
    SetHandle(dc);
}

void TControlCanvas::FreeHandle()
{
    if (!windowDC_)
        return;
    win::HDC dc = windowDC_;
    win::HWND window = dcWindow_;
    windowDC_ = nullptr;
    dcWindow_ = nullptr;
    auto& holding = Holding();
    holding.erase(std::remove(holding.begin(), holding.end(), this), holding.end());
    // The canvas may have been set to another DC meanwhile; that one is left in place.
    if (HandleAllocated() && Handle() == dc)
        SetHandle(nullptr);
    win::ReleaseDC(window, dc);
}

void TControlCanvas::PaintOn(win::HDC dc, const std::function<void()>& paint)
{
    // paint may free the control and this canvas with it; done then returns before it touches a
    // member.
    std::weak_ptr<void> alive = control_->Lifetime();
    FreeHandle();
    Lock();
    SetHandle(dc);
    auto done = [this, &alive] {
        if (alive.expired())
            return;
        if (!windowDC_)
            SetHandle(nullptr);
        Unlock();
    };
    try {
        paint();
    } catch (...) {
        done();
        throw;
    }
    done();
}

void TControlCanvas::FreeAllHandles()
{
    // A copy, because FreeHandle erases from the list being walked.
    std::vector<TControlCanvas*> holding = Holding();
    for (TControlCanvas* c : holding) {
        if (c->LockCount() == 0)
            c->FreeHandle();
    }
}

void TControlCanvas::FreeHandlesOf(win::HWND hwnd)
{
    std::vector<TControlCanvas*> holding = Holding();
    for (TControlCanvas* c : holding) {
        if (c->dcWindow_ == hwnd)
            c->FreeHandle();
    }
}

void TControlCanvas::FreeHandleOf(TControl* control)
{
    std::vector<TControlCanvas*> holding = Holding();
    for (TControlCanvas* c : holding) {
        if (c->control_ == control)
            c->FreeHandle();
    }
}

} // namespace vcl
