#include "platform/vcl/Canvas.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Graphic.h"

#include "platform/gdi/Blits.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Regions.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/TextMetrics.h"
#include "platform/gdi/TextOut.h"

namespace vcl {

TCanvas::TCanvas()
    : copyMode_(win::SRCCOPY)
{
    pen_.OnChange = [this](TObject*) { Invalidate(csPenValid, oldPen_, pen_.HandleAllocated()); };
    brush_.OnChange = [this](TObject*) { Invalidate(csBrushValid, oldBrush_, brush_.HandleAllocated()); };
    font_.OnChange = [this](TObject*) { Invalidate(csFontValid, oldFont_, font_.HandleAllocated()); };
}

TCanvas::~TCanvas()
{
    // Done while the pen, brush and font still exist, since GDI does not delete an object that is
    // selected into a DC.
    DeselectHandles();
}

win::HDC TCanvas::Handle()
{
    RequiredState(csHandleValid);
    return handle_;
}

win::HDC TCanvas::FontHandle()
{
    RequiredState({csHandleValid, csFontValid});
    return handle_;
}

void TCanvas::SetHandle(win::HDC dc)
{
    if (dc == handle_)
        return;
    DeselectHandles();
    handle_ = dc;
    // Only the handle counts as valid: the new DC holds none of the canvas's objects yet.
    state_ = dc ? TCanvasState(csHandleValid) : TCanvasState();
}

void TCanvas::RequiredState(TCanvasState required)
{
    // Only what is missing gets selected: with handle and pen valid, LineTo's request for handle,
    // pen and brush leaves just the brush.
    TCanvasState needed = required - state_;
    if (needed.Empty())
        return;
    if (needed.Contains(csHandleValid)) {
        CreateHandle();
        // The DC has to exist before anything is selected into it, and the default CreateHandle
        // makes none, which ends here.
        if (!handle_)
            throw EInvalidOperation("Canvas does not allow drawing");
        state_.Include(csHandleValid);
    }
    if (needed.Contains(csPenValid))
        SelectPen();
    if (needed.Contains(csBrushValid))
        SelectBrush();
    if (needed.Contains(csFontValid))
        SelectFont();
}

void TCanvas::SelectPen()
{
    win::HGDIOBJ old = win::SelectObject(handle_, pen_.Handle());
    // Only the first object found is kept, as that is the one the DC must get back.
    if (!oldPen_)
        oldPen_ = old;
    win::SetROP2(handle_, PenModeToRop2(pen_.Mode()));
    state_.Include(csPenValid);
}

void TCanvas::SelectBrush()
{
    win::HGDIOBJ old = win::SelectObject(handle_, brush_.Handle());
    if (!oldBrush_)
        oldBrush_ = old;
    // Background colour and mode belong to the brush here, so text and line calls depend on it
    // too. Without a solid brush the colour is the complement: 0x0000FF gives 0xFFFF00.
    if (brush_.Style() == bsSolid) {
        win::SetBkColor(handle_, ColorToGdi(brush_.Color()));
        win::SetBkMode(handle_, win::OPAQUE);
    } else {
        // Hatches and text then leave the background as it is.
        win::SetBkColor(handle_, ~ColorToRGB(brush_.Color()) & 0xFFFFFF);
        win::SetBkMode(handle_, win::TRANSPARENT);
    }
    state_.Include(csBrushValid);
}

void TCanvas::SelectFont()
{
    win::HGDIOBJ old = win::SelectObject(handle_, font_.Handle());
    if (!oldFont_)
        oldFont_ = old;
    win::SetTextColor(handle_, ColorToGdi(font_.Color()));
    state_.Include(csFontValid);
}

void TCanvas::Deselect(TCanvasStateFlag flag, win::HGDIOBJ& old)
{
    // The DC gets back what it held, so a changed object is not left in it.
    if (handle_ && old)
        win::SelectObject(handle_, old);
    // Cleared even without a DC, so that the next selection records a fresh old object.
    old = nullptr;
    state_.Exclude(flag);
}

void TCanvas::Invalidate(TCanvasStateFlag flag, win::HGDIOBJ& old, bool sameHandle)
{
    // A change that keeps the object's handle (a pen's mode, a font's colour)
    // leaves it selected: it is selected again, with what goes with it, at
    // the next use.
    if (sameHandle)
        state_.Exclude(flag);
    else
        Deselect(flag, old);
}

void TCanvas::DeselectHandles()
{
    Deselect(csPenValid, oldPen_);
    Deselect(csBrushValid, oldBrush_);
    Deselect(csFontValid, oldFont_);
}

void TCanvas::Refresh()
{
    DeselectHandles();
}

void TCanvas::Changing()
{
    if (OnChanging)
        OnChanging(this);
}

void TCanvas::Changed()
{
    if (OnChange)
        OnChange(this);
}

win::POINT TCanvas::PenPos()
{
    win::POINT p;
    win::GetCurrentPositionEx(Handle(), &p);
    return p;
}

win::RECT TCanvas::ClipRect()
{
    win::RECT r;
    win::GetClipBox(Handle(), &r);
    return r;
}

TColor TCanvas::Pixels(int x, int y)
{
    return static_cast<TColor>(win::GetPixel(Handle(), x, y));
}

void TCanvas::SetPixels(int x, int y, TColor color)
{
    Changing();
    win::SetPixel(Handle(), x, y, ColorToGdi(color));
    Changed();
}

void TCanvas::MoveTo(int x, int y)
{
    win::MoveToEx(Handle(), x, y, nullptr);
}

void TCanvas::LineTo(int x, int y)
{
    // Changing comes before RequiredState, so a listener that alters the pen or swaps the DC is
    // still taken into account.
    Changing();
    // The brush is needed for a line as well: it sets the background that shows in the gaps of a
    // dashed pen.
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    win::LineTo(handle_, x, y);
    Changed();
}

void TCanvas::Polyline(std::span<const win::POINT> points)
{
    Changing();
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    win::Polyline(handle_, points.data(), static_cast<int>(points.size()));
    Changed();
}

void TCanvas::Polygon(std::span<const win::POINT> points)
{
    Changing();
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    win::Polygon(handle_, points.data(), static_cast<int>(points.size()));
    Changed();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    Changing();
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    win::Rectangle(handle_, left, top, right, bottom);
    Changed();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    Changing();
    RequiredState({csHandleValid, csPenValid, csBrushValid});
    win::Ellipse(handle_, left, top, right, bottom);
    Changed();
}

void TCanvas::FillRect(const win::RECT& r)
{
    Changing();
    RequiredState({csHandleValid, csBrushValid});
    win::FillRect(handle_, &r, brush_.Handle());
    Changed();
}

void TCanvas::FrameRect(const win::RECT& r)
{
    Changing();
    RequiredState({csHandleValid, csBrushValid});
    win::FrameRect(handle_, &r, brush_.Handle());
    Changed();
}

void TCanvas::DrawFocusRect(const win::RECT& r)
{
    Changing();
    RequiredState({csHandleValid, csBrushValid});
    win::DrawFocusRect(handle_, &r);
    Changed();
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    Changing();
    RequiredState({csHandleValid, csFontValid, csBrushValid});
    win::ExtTextOut(handle_, x, y, 0, nullptr, text.data(), static_cast<win::UINT>(text.size()), nullptr);
    // GDI leaves the current position alone by default, so it is moved here: text 40 wide drawn at
    // x = 10 leaves it at 50.
    MoveTo(x + TextWidth(text), y);
    Changed();
}

void TCanvas::TextRect(const win::RECT& r, int x, int y, std::string_view text)
{
    Changing();
    RequiredState({csHandleValid, csFontValid, csBrushValid});
    win::UINT options = win::ETO_CLIPPED;
    if (brush_.Style() != bsClear)
        options |= win::ETO_OPAQUE;
    win::ExtTextOut(handle_, x, y, options, &r, text.data(), static_cast<win::UINT>(text.size()), nullptr);
    Changed();
}

win::SIZE TCanvas::TextExtent(std::string_view text)
{
    RequiredState({csHandleValid, csFontValid});
    win::SIZE size;
    win::GetTextExtentPoint32(handle_, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

void TCanvas::Draw(int x, int y, TGraphic* graphic)
{
    if (!graphic || graphic->Empty())
        return;
    // Drawn at its own size: a 16 by 16 graphic at (5, 5) fills {5, 5, 21, 21}.
    StretchDraw({x, y, x + graphic->Width(), y + graphic->Height()}, graphic);
}

void TCanvas::StretchDraw(const win::RECT& r, TGraphic* graphic)
{
    if (!graphic)
        return;
    Changing();
    RequiredState(csHandleValid);
    // The graphic draws itself on this canvas and asks for the pen or brush as it needs them.
    graphic->Draw(*this, r);
    Changed();
}

void TCanvas::CopyRect(const win::RECT& dest, TCanvas& canvas, const win::RECT& source)
{
    Changing();
    // Font and brush give the colours of a monochrome source.
    RequiredState({csHandleValid, csFontValid, csBrushValid});
    // The source's brush sets its background colour, which decides what turns white when a colour
    // source is copied to a monochrome bitmap.
    canvas.RequiredState({csHandleValid, csBrushValid});
    win::StretchBlt(handle_, dest.left, dest.top, dest.Width(), dest.Height(), canvas.handle_, source.left,
                    source.top, source.Width(), source.Height(), copyMode_);
    Changed();
}

void TCanvas::BrushCopy(const win::RECT& dest, TBitmap& bitmap, const win::RECT& source, TColor color)
{
    if (bitmap.Empty())
        return;
    Changing();
    RequiredState({csHandleValid, csBrushValid});
    // The brush is not passed, so it must already be selected in the DC. The colour is resolved to
    // RGB first, and CopyMode plays no part.
    gdi::BrushCopy(handle_, dest, bitmap.Canvas()->Handle(), source, ColorToRGB(color));
    Changed();
}

} // namespace vcl
