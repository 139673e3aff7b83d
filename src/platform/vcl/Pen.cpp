/*
 * Holds a pen's properties and builds its GDI handle from them. A new colour, width or style is
 * reported through HandleChanged, a new mode just through Changed, since CreateHandle does not use
 * it.
 */
#include "platform/vcl/Pen.h"

#include "platform/gdi/Objects.h"

namespace vcl {

int PenModeToRop2(TPenMode mode)
{
    // Indexed by the enum's value, so the order must follow TPenMode: pmCopy is 4 and picks
    // R2_COPYPEN.
    static constexpr int kRops[] = {
        win::R2_BLACK,       win::R2_WHITE,       win::R2_NOP,         win::R2_NOT,
        win::R2_COPYPEN,     win::R2_NOTCOPYPEN,  win::R2_MERGEPENNOT, win::R2_MASKPENNOT,
        win::R2_MERGENOTPEN, win::R2_MASKNOTPEN,  win::R2_MERGEPEN,    win::R2_NOTMERGEPEN,
        win::R2_MASKPEN,     win::R2_NOTMASKPEN,  win::R2_XORPEN,      win::R2_NOTXORPEN,
    };
    return kRops[mode];
}

void TPen::SetColor(TColor color)
{
    if (color != color_) {
        color_ = color;
        HandleChanged();
    }
}

void TPen::SetWidth(int width)
{
    if (width >= 0 && width != width_) {
        width_ = width;
        HandleChanged();
    }
}

void TPen::SetStyle(TPenStyle style)
{
    if (style != style_) {
        style_ = style;
        HandleChanged();
    }
}

void TPen::SetMode(TPenMode mode)
{
    if (mode != mode_) {
        mode_ = mode;
        Changed();
    }
}

win::HGDIOBJ TPen::CreateHandle()
{
    win::LOGPEN lp;
    // The cast relies on TPenStyle having the order of GDI's PS_ styles, from PS_SOLID at 0 to
    // PS_INSIDEFRAME at 6.
    lp.lopnStyle = static_cast<win::UINT>(style_);
    lp.lopnWidth.x = width_;
    lp.lopnColor = ColorToGdi(color_);
    return win::CreatePenIndirect(&lp);
}

void TPen::Assign(const TPen& source)
{
    if (&source == this)
        return;
    // When at most the mode differs, the handle still fits and is not reported as changed.
    if (source.color_ == color_ && source.width_ == width_ && source.style_ == style_) {
        SetMode(source.mode_);
        return;
    }
    color_ = source.color_;
    width_ = source.width_;
    style_ = source.style_;
    mode_ = source.mode_;
    HandleChanged();
}

} // namespace vcl
