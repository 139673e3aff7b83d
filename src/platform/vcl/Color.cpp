/*
 * Converts colour values to GDI colours and to and from text. One table of values and names serves
 * both text directions, and numbers stand in where no name matches. The two GDI conversions part
 * only at values of zero and above, which ColorToGdi passes on unchanged.
 */
#include "platform/vcl/Color.h"

#include "platform/vcl/StringUtils.h"

#include "platform/gdi/Colors.h"

#include <cstdio>
#include <utility>

namespace vcl {

namespace {

// Each value stands here once: clLtGray equals clSilver and is written as "clSilver".
constexpr std::pair<TColor, const char*> kColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
};

} // namespace

win::COLORREF ColorToRGB(TColor color)
{
    return gdi::ResolveColor(color);
}

win::COLORREF ColorToGdi(TColor color)
{
    // clBtnFace (-16) is resolved, while PaletteIndexColor(3), 0x01000003, is positive and keeps
    // its index.
    return color < 0 ? gdi::ResolveColor(color) : static_cast<win::COLORREF>(color);
}

std::string ColorToString(TColor color)
{
    for (const auto& [value, name] : kColorNames)
        if (value == color)
            return name;
    char text[16];
    // The unsigned cast gives negative values their two's complement digits: an unnamed -30
    // becomes "$FFFFFFE2". With the closing zero that takes 10 of the 16 bytes.
    std::snprintf(text, sizeof text, "$%08X", static_cast<uint32_t>(color));
    return text;
}

std::optional<TColor> StringToColor(const std::string& text)
{
    // Names are tried before numbers, without regard to case.
    for (const auto& [value, name] : kColorNames)
        if (SameText(name, text))
            return value;
    int32_t value = 0;
    if (TryStrToInt(text, value))
        return value;
    return std::nullopt;
}

} // namespace vcl
