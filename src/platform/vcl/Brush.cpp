/*
 * Holds a colour, a style and a borrowed pattern bitmap, and builds a GDI brush from them on
 * demand. The setters report HandleChanged only for a real change, and CreateHandle reads the
 * fields as they are at that moment.
 */
#include "platform/vcl/Brush.h"

#include "platform/vcl/Bitmap.h"

#include "platform/gdi/Objects.h"

namespace vcl {

void TBrush::SetColor(TColor color)
{
    // Choosing a colour, even the same one, makes a clear brush solid again.
    if (color != color_ || style_ == bsClear) {
        color_ = color;
        if (style_ == bsClear)
            style_ = bsSolid;
        HandleChanged();
    }
}

void TBrush::SetStyle(TBrushStyle style)
{
    if (style != style_) {
        style_ = style;
        HandleChanged();
    }
}

void TBrush::SetBitmap(TBitmap* bitmap)
{
    if (bitmap != bitmap_) {
        bitmap_ = bitmap;
        HandleChanged();
    }
}

win::HGDIOBJ TBrush::CreateHandle()
{
    // An empty bitmap has no handle to make a pattern of, so colour and style apply instead.
    if (bitmap_ && !bitmap_->Empty())
        return win::CreatePatternBrush(bitmap_->Handle());
    win::LOGBRUSH lb;
    lb.lbColor = ColorToGdi(color_);
    switch (style_) {
    case bsSolid: lb.lbStyle = win::BS_SOLID; break;
    case bsClear: lb.lbStyle = win::BS_NULL; break;
    default:
        lb.lbStyle = win::BS_HATCHED;
        // The hatch styles stand in the order of the HS_ constants: bsCross - bsHorizontal is 4,
        // which is HS_CROSS. Reordering TBrushStyle would break this.
        lb.lbHatch = static_cast<uintptr_t>(style_ - bsHorizontal) + win::HS_HORIZONTAL;
        break;
    }
    return win::CreateBrushIndirect(&lb);
}

void TBrush::Assign(const TBrush& source)
{
    if (&source == this || (source.color_ == color_ && source.style_ == style_ && source.bitmap_ == bitmap_))
        return;
    color_ = source.color_;
    style_ = source.style_;
    bitmap_ = source.bitmap_;
    HandleChanged();
}

} // namespace vcl
