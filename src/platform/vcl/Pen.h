#pragma once
// TPen: colour, width, style and raster mode of lines and outlines.

#include "platform/vcl/Color.h"
#include "platform/vcl/GraphicsObject.h"

namespace vcl {

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor,
};

// The R2_ raster operation of a pen mode.
int PenModeToRop2(TPenMode mode);

class TPen : public TGraphicsObject {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // 0 draws one pixel wide, as 1 does.
    int Width() const { return width_; }
    void SetWidth(int width);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style);
    // The mode is the canvas's to apply; it changes no handle.
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode mode);

    win::HPEN Handle() { return static_cast<win::HPEN>(ObjectHandle()); }
    void Assign(const TPen& source);

protected:
    win::HGDIOBJ CreateHandle() override;

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

} // namespace vcl
