#pragma once
// Pixels of a bitmap area as letters, so that a drawing can be compared with
// a small picture written in the test: W white, K black, G lime, R red,
// S silver, . the background, ? anything else.

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

#include <string>
#include <vector>

namespace viewertest {

inline char PixelLetter(vcl::TColor c, vcl::TColor background)
{
    if (c == background)
        return '.';
    switch (c) {
    case vcl::clWhite: return 'W';
    case vcl::clBlack: return 'K';
    case vcl::clLime: return 'G';
    case vcl::clRed: return 'R';
    case vcl::clSilver: return 'S';
    default: return '?';
    }
}

inline std::vector<std::string> PixelRows(vcl::TBitmap& bitmap, int left, int top, int width, int height,
                                          vcl::TColor background)
{
    std::vector<std::string> rows;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x)
            row += PixelLetter(bitmap.Canvas()->Pixels(x, y), background);
        rows.push_back(row);
    }
    return rows;
}

// A bitmap of one colour to draw on.
inline void FillBitmap(vcl::TBitmap& bitmap, int width, int height, vcl::TColor color)
{
    bitmap.SetSize(width, height);
    bitmap.Canvas()->Brush()->SetColor(color);
    bitmap.Canvas()->FillRect({0, 0, width, height});
}

} // namespace viewertest
