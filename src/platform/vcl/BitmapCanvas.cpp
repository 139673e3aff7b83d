/*
 * Makes the memory DC that a bitmap is drawn on through and takes it apart again. CreateHandle
 * remembers what the DC held before the bitmap and palette went in; FreeContext puts that back
 * before it deletes the DC, so that the bitmap's owner may delete or reselect both.
 */
#include "platform/vcl/BitmapCanvas.h"

#include "platform/vcl/Bitmap.h"

#include "platform/gdi/Objects.h"
#include "platform/gdi/Palettes.h"

namespace vcl {

TBitmapCanvas::~TBitmapCanvas()
{
    FreeContext();
}

void TBitmapCanvas::CreateHandle()
{
    win::HDC dc = win::CreateCompatibleDC(nullptr);
    if (!dc)
        return;
    // An empty bitmap has no handle, and the DC then keeps its default one.
    if (win::HBITMAP bitmap = bitmap_->Handle())
        oldBitmap_ = win::SelectObject(dc, bitmap);
    if (win::HPALETTE palette = bitmap_->Palette()) {
        oldPalette_ = win::SelectPalette(dc, palette, win::TRUE);
        win::RealizePalette(dc);
    }
    SetHandle(dc);
}

void TBitmapCanvas::FreeContext()
{
    if (!HandleAllocated())
        return;
    win::HDC dc = Handle();
    SetHandle(nullptr);
    if (oldBitmap_)
        win::SelectObject(dc, oldBitmap_);
    if (oldPalette_)
        win::SelectPalette(dc, oldPalette_, win::TRUE);
    oldBitmap_ = nullptr;
    oldPalette_ = nullptr;
    win::DeleteDC(dc);
}

} // namespace vcl
