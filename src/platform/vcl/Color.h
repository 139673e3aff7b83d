#pragma once
// TColor: the class library's colour value. $00BBGGRR is plain RGB;
// $01xxxxxx is an index into the palette of the device drawn on; negative
// values -(index + 1) name the system colours (clBtnFace = -16).

#include "platform/kernel/WinTypes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vcl {

using TColor = int32_t;

constexpr TColor clScrollBar = -1;
constexpr TColor clBackground = -2;
constexpr TColor clActiveCaption = -3;
constexpr TColor clInactiveCaption = -4;
constexpr TColor clMenu = -5;
constexpr TColor clWindow = -6;
constexpr TColor clWindowFrame = -7;
constexpr TColor clMenuText = -8;
constexpr TColor clWindowText = -9;
constexpr TColor clCaptionText = -10;
constexpr TColor clActiveBorder = -11;
constexpr TColor clInactiveBorder = -12;
constexpr TColor clAppWorkSpace = -13;
constexpr TColor clHighlight = -14;
constexpr TColor clHighlightText = -15;
constexpr TColor clBtnFace = -16;
constexpr TColor clBtnShadow = -17;
constexpr TColor clGrayText = -18;
constexpr TColor clBtnText = -19;
constexpr TColor clInactiveCaptionText = -20;
constexpr TColor clBtnHighlight = -21;
constexpr TColor cl3DDkShadow = -22;
constexpr TColor cl3DLight = -23;
constexpr TColor clInfoText = -24;
constexpr TColor clInfoBk = -25;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLtGray = clSilver;
constexpr TColor clDkGray = clGray;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor PaletteIndexColor(uint16_t index) { return static_cast<TColor>(0x01000000 | index); }

// Plain RGB: system colours through GetSysColor, palette indexes through
// the default palette, so that colours can be compared with pixels.
win::COLORREF ColorToRGB(TColor color);
// The value handed to GDI objects: system colours resolved, palette
// indexes kept for the device to resolve against its own palette.
win::COLORREF ColorToGdi(TColor color);

// "clBtnFace", or "$00C0C0C0" for a colour without a name.
std::string ColorToString(TColor color);
// A name as above, "$hex" or a decimal number; nothing for other text.
std::optional<TColor> StringToColor(const std::string& text);

} // namespace vcl
