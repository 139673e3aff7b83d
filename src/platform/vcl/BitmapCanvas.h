#pragma once
// The canvas of a TBitmap: a memory DC with the bitmap (and its palette)
// selected, made when first needed and freed by FreeContext.

#include "platform/vcl/Canvas.h"

namespace vcl {

class TBitmap;

class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap* bitmap) : bitmap_(bitmap) {}
    ~TBitmapCanvas() override;

    // Lets go of the DC; the pen, brush and font stay as they are.
    void FreeContext();

protected:
    void CreateHandle() override;

private:
    TBitmap* bitmap_;
    win::HGDIOBJ oldBitmap_ = nullptr;
    win::HPALETTE oldPalette_ = nullptr;
};

} // namespace vcl
