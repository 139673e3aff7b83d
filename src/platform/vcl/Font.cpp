/*
 * Holds a font's attributes and builds a GDI font from them on request. Setters act only on a real
 * difference: HandleChanged follows when the GDI font depends on the value, plain Changed for the
 * colour, which is no part of it. The height in pixels is what is stored; point sizes are
 * converted through pixelsPerInch_.
 */
#include "platform/vcl/Font.h"

#include "platform/gdi/Font.h"
#include "platform/gdi/Objects.h"

#include <algorithm>
#include <cstring>

namespace vcl {

void TFont::SetName(const std::string& name)
{
    if (name != name_ && !name.empty()) {
        name_ = name;
        HandleChanged();
    }
}

int TFont::Size() const
{
    return -win::MulDiv(height_, 72, pixelsPerInch_);
}

void TFont::SetSize(int points)
{
    // Negative heights mean character height without the internal leading. At 96 pixels per inch,
    // 8 points become -11, and Size turns -11 back into 8.
    SetHeight(-win::MulDiv(points, pixelsPerInch_, 72));
}

void TFont::SetHeight(int pixels)
{
    if (pixels != height_) {
        height_ = pixels;
        HandleChanged();
    }
}

void TFont::SetStyle(TFontStyles style)
{
    if (style != style_) {
        style_ = style;
        HandleChanged();
    }
}

void TFont::SetPitch(TFontPitch pitch)
{
    if (pitch != pitch_) {
        pitch_ = pitch;
        HandleChanged();
    }
}

void TFont::SetColor(TColor color)
{
    if (color != color_) {
        color_ = color;
        Changed();
    }
}

void TFont::SetPixelsPerInch(int ppi)
{
    // The density only converts sizes; a density of 0 would divide by zero.
    if (ppi > 0)
        pixelsPerInch_ = ppi;
}

win::HGDIOBJ TFont::CreateHandle()
{
    win::LOGFONT lf;
    lf.lfHeight = height_;
    lf.lfWeight = style_.Contains(fsBold) ? win::FW_BOLD : win::FW_NORMAL;
    lf.lfItalic = style_.Contains(fsItalic);
    lf.lfUnderline = style_.Contains(fsUnderline);
    lf.lfStrikeOut = style_.Contains(fsStrikeOut);
    lf.lfCharSet = win::DEFAULT_CHARSET;
    lf.lfPitchAndFamily = pitch_ == fpFixed ? win::FIXED_PITCH : pitch_ == fpVariable ? win::VARIABLE_PITCH : win::DEFAULT_PITCH;
    // A longer name is cut, which keeps the last byte free for the closing zero.
    std::memcpy(lf.lfFaceName, name_.data(), std::min<size_t>(name_.size(), win::LF_FACESIZE - 1));
    return win::CreateFontIndirect(&lf);
}

void TFont::Assign(const TFont& source)
{
    if (&source == this)
        return;
    // Between different densities the point size is kept, not the pixels: -11 at 96 is 8 points
    // and becomes -21 at 192.
    const bool sameDensity = source.pixelsPerInch_ == pixelsPerInch_;
    const int height = sameDensity ? source.height_ : -win::MulDiv(source.Size(), pixelsPerInch_, 72);
    // Decided before the fields are overwritten, so that one notification covers them all.
    const bool handleChanges = source.name_ != name_ || height != height_ || source.style_ != style_ || source.pitch_ != pitch_;
    if (!handleChanges && source.color_ == color_)
        return;
    name_ = source.name_;
    height_ = height;
    style_ = source.style_;
    pitch_ = source.pitch_;
    color_ = source.color_;
    handleChanges ? HandleChanged() : Changed();
}

} // namespace vcl
