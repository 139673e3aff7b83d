#pragma once
// TBrush: the fill of shapes and the background of text. A brush with a
// bitmap paints its pattern, whatever the style.

#include "platform/vcl/Color.h"
#include "platform/vcl/GraphicsObject.h"

namespace vcl {

class TBitmap;

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style);
    // Not owned; the pattern is taken when the handle is made.
    TBitmap* Bitmap() const { return bitmap_; }
    void SetBitmap(TBitmap* bitmap);

    win::HBRUSH Handle() { return static_cast<win::HBRUSH>(ObjectHandle()); }
    void Assign(const TBrush& source);

protected:
    win::HGDIOBJ CreateHandle() override;

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
    TBitmap* bitmap_ = nullptr;
};

} // namespace vcl
