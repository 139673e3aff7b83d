#pragma once
// TCanvas: drawing on a device context with a pen, a brush and a font.
// The DC comes from CreateHandle (a bitmap's memory DC, a control's window
// DC) or from SetHandle (a DC made elsewhere, such as the printer's). The
// pen, brush and font are selected into the DC when a call needs them.
// Coordinates are logical; lines leave out their last point and rectangles
// their right and bottom edges, as GDI draws them. The canvas watches its
// pen, brush and font through their OnChange, which stay its own.

#include "platform/vcl/Brush.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Object.h"
#include "platform/vcl/Pen.h"
#include "platform/vcl/Set.h"

#include "platform/kernel/WinTypes.h"

#include <functional>
#include <span>
#include <string_view>

namespace vcl {

class TBitmap;
class TGraphic;

enum TCanvasStateFlag { csHandleValid, csFontValid, csPenValid, csBrushValid };
using TCanvasState = Set<TCanvasStateFlag>;

using TCopyMode = win::DWORD;

class TCanvas : public TObject {
public:
    TCanvas();
    ~TCanvas() override;

    // The DC; EInvalidOperation when there is none to be had.
    win::HDC Handle();
    // The DC with the canvas's font and text colour selected, for text drawn
    // or measured through the DC itself.
    win::HDC FontHandle();
    // Uses a DC made elsewhere (nullptr lets go of it); the canvas's objects
    // are taken out of the old DC first.
    void SetHandle(win::HDC dc);
    bool HandleAllocated() const { return handle_ != nullptr; }

    TPen* Pen() { return &pen_; }
    TBrush* Brush() { return &brush_; }
    TFont* Font() { return &font_; }
    void SetPen(const TPen& pen) { pen_.Assign(pen); }
    void SetBrush(const TBrush& brush) { brush_.Assign(brush); }
    void SetFont(const TFont& font) { font_.Assign(font); }

    // The raster operation of Draw, StretchDraw and CopyRect.
    TCopyMode CopyMode() const { return copyMode_; }
    void SetCopyMode(TCopyMode mode) { copyMode_ = mode; }
    win::POINT PenPos();
    void SetPenPos(win::POINT p) { MoveTo(p.x, p.y); }
    // What may be drawn on, in logical coordinates.
    win::RECT ClipRect();
    // The colour as RGB; CLR_INVALID (-1) outside what may be drawn on.
    TColor Pixels(int x, int y);
    void SetPixels(int x, int y, TColor color);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(std::span<const win::POINT> points);
    void Polygon(std::span<const win::POINT> points);
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const win::RECT& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
    void Ellipse(int left, int top, int right, int bottom);
    void Ellipse(const win::RECT& r) { Ellipse(r.left, r.top, r.right, r.bottom); }
    // With the brush; FrameRect a one-pixel border.
    void FillRect(const win::RECT& r);
    void FrameRect(const win::RECT& r);
    void DrawFocusRect(const win::RECT& r);

    // In the font's colour, on the brush's colour unless the brush is
    // clear; the pen position moves to the end of the text.
    void TextOut(int x, int y, std::string_view text);
    // As TextOut, kept inside r (and r filled first unless the brush is clear).
    void TextRect(const win::RECT& r, int x, int y, std::string_view text);
    win::SIZE TextExtent(std::string_view text);
    int TextWidth(std::string_view text) { return TextExtent(text).cx; }
    int TextHeight(std::string_view text) { return TextExtent(text).cy; }

    void Draw(int x, int y, TGraphic* graphic);
    void StretchDraw(const win::RECT& r, TGraphic* graphic);
    // Stretches source of another canvas to dest with CopyMode.
    void CopyRect(const win::RECT& dest, TCanvas& canvas, const win::RECT& source);
    // Copies source of the bitmap to dest with the pixels of one colour
    // painted by the brush instead.
    void BrushCopy(const win::RECT& dest, TBitmap& bitmap, const win::RECT& source, TColor color);

    // Marks the canvas in use; only a DC of an unlocked canvas may be taken
    // away by its owner between uses.
    void Lock() { ++lockCount_; }
    void Unlock() { if (lockCount_ > 0) --lockCount_; }
    int LockCount() const { return lockCount_; }

    // Takes the pen, brush and font out of the DC, to be selected afresh.
    void Refresh();

    std::function<void(TObject*)> OnChanging;
    std::function<void(TObject*)> OnChange;

protected:
    // Makes a DC when the canvas has none; the default makes none.
    virtual void CreateHandle() {}
    // Selects what the next call needs; makes the DC first.
    void RequiredState(TCanvasState state);
    void Changing();
    void Changed();

private:
    void SelectPen();
    void SelectBrush();
    void SelectFont();
    void Deselect(TCanvasStateFlag flag, win::HGDIOBJ& old);
    void Invalidate(TCanvasStateFlag flag, win::HGDIOBJ& old, bool sameHandle);
    void DeselectHandles();

    win::HDC handle_ = nullptr;
    TCanvasState state_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    TCopyMode copyMode_;
    int lockCount_ = 0;
    // What the DC held before the canvas selected its own objects.
    win::HGDIOBJ oldPen_ = nullptr;
    win::HGDIOBJ oldBrush_ = nullptr;
    win::HGDIOBJ oldFont_ = nullptr;
};

} // namespace vcl
