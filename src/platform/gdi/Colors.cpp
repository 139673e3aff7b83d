#include "platform/gdi/Colors.h"

#include <cstddef>

namespace win {

namespace {

constexpr std::array<COLORREF, kSysColorCount> kDefaultSysColors = {
    RGB(192, 192, 192), // scroll bar
    RGB(0, 128, 128),   // desktop
    RGB(0, 0, 128),     // active caption
    RGB(128, 128, 128), // inactive caption
    RGB(192, 192, 192), // menu
    RGB(255, 255, 255), // window
    RGB(0, 0, 0),       // window frame
    RGB(0, 0, 0),       // menu text
    RGB(0, 0, 0),       // window text
    RGB(255, 255, 255), // caption text
    RGB(192, 192, 192), // active border
    RGB(192, 192, 192), // inactive border
    RGB(128, 128, 128), // application workspace
    RGB(0, 0, 128),     // highlight
    RGB(255, 255, 255), // highlight text
    RGB(192, 192, 192), // button face
    RGB(128, 128, 128), // button shadow
    RGB(128, 128, 128), // grey text
    RGB(0, 0, 0),       // button text
    RGB(192, 192, 192), // inactive caption text
    RGB(255, 255, 255), // button highlight
    RGB(0, 0, 0),       // 3-D dark shadow
    RGB(192, 192, 192), // 3-D light
    RGB(0, 0, 0),       // tooltip text
    RGB(255, 255, 225), // tooltip background
};

std::array<COLORREF, kSysColorCount> g_sysColors = kDefaultSysColors;

} // namespace

const std::array<COLORREF, kDefaultPaletteSize> kDefaultPaletteColors = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

COLORREF GetSysColor(int index)
{
    if (index < 0 || index >= kSysColorCount)
        return 0;
    return g_sysColors[static_cast<std::size_t>(index)];
}

BOOL SetSysColors(int count, const int* indices, const COLORREF* colors)
{
    if (count < 0 || (count > 0 && (!indices || !colors)))
        return FALSE;
    for (int i = 0; i < count; ++i) {
        if (indices[i] >= 0 && indices[i] < kSysColorCount)
            g_sysColors[static_cast<std::size_t>(indices[i])] = colors[i] & 0xFFFFFF;
    }
    return TRUE;
}

void ResetSysColors()
{
    g_sysColors = kDefaultSysColors;
}

} // namespace win

namespace gdi {

win::COLORREF ResolvePaletteColor(win::COLORREF color, const win::COLORREF* entries, int count)
{
    if ((color >> 24) == 0x01) {
        const unsigned index = color & 0xFFFF;
        return index < static_cast<unsigned>(count) ? entries[index] & 0xFFFFFF : 0;
    }
    return color & 0xFFFFFF;
}

win::COLORREF ResolveColor(int32_t color)
{
    if (color < 0) {
        // -(index + 1); the 32-bit form $80000000 + index resolves the same way.
        const int64_t index = color >= -win::kSysColorCount ? -int64_t{color} - 1 : (color & 0xFF);
        return win::GetSysColor(static_cast<int>(index));
    }
    return ResolvePaletteColor(static_cast<win::COLORREF>(color), win::kDefaultPaletteColors.data(),
                               win::kDefaultPaletteSize);
}

} // namespace gdi
