#pragma once
// How far apart two colours are, for nearest-colour matching.

#include "platform/kernel/WinTypes.h"

#include <cstdint>

namespace gdi {

// Squared distance in RGB.
constexpr int64_t ColorDistance(win::COLORREF a, win::COLORREF b)
{
    const int64_t dr = int64_t{win::GetRValue(a)} - win::GetRValue(b);
    const int64_t dg = int64_t{win::GetGValue(a)} - win::GetGValue(b);
    const int64_t db = int64_t{win::GetBValue(a)} - win::GetBValue(b);
    return dr * dr + dg * dg + db * db;
}

} // namespace gdi
