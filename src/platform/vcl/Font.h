#pragma once
// TFont: face name, size, style and colour of text. Height is in pixels
// (negative: the character height, positive: the cell height); Size is in
// points at the font's PixelsPerInch.

#include "platform/vcl/Color.h"
#include "platform/vcl/GraphicsObject.h"
#include "platform/vcl/Set.h"

#include "platform/kernel/WinTypes.h"

#include <string>

namespace vcl {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };

constexpr int kScreenPixelsPerInch = 96;

class TFont : public TGraphicsObject {
public:
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    // -MulDiv(Height, 72, PixelsPerInch): negative for a cell height.
    int Size() const;
    void SetSize(int points);
    int Height() const { return height_; }
    void SetHeight(int pixels);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch pitch);
    // The colour changes no handle.
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // Changing it keeps Height; Size then reads at the new density.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int ppi);

    win::HFONT Handle() { return static_cast<win::HFONT>(ObjectHandle()); }
    // Name, style, pitch and colour, and the size: in points when the two
    // densities differ, else the height as it is.
    void Assign(const TFont& source);

protected:
    win::HGDIOBJ CreateHandle() override;

private:
    std::string name_ = "MS Sans Serif";
    int height_ = -11;
    TFontStyles style_;
    TFontPitch pitch_ = fpDefault;
    TColor color_ = clWindowText;
    int pixelsPerInch_ = kScreenPixelsPerInch;
};

} // namespace vcl
