#pragma once
// Positions in a view are 16-bit; sums of data-given widths are held in
// that range so that no position wraps round.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace legend {

constexpr int kMaxPosition = 30000;

inline int16_t ClampPosition(long long x)
{
    return static_cast<int16_t>(std::clamp<long long>(x, -kMaxPosition, kMaxPosition));
}

inline uint16_t ClampUnsigned(long long x)
{
    return static_cast<uint16_t>(std::clamp<long long>(x, 0, 65535));
}

// Rounding as the class library rounds: halves to the even neighbour.
inline long long RoundHalfEven(double v)
{
    const double whole = std::floor(v);
    const double fraction = v - whole;
    long long r = static_cast<long long>(whole);
    if (fraction > 0.5 || (fraction == 0.5 && (r & 1) != 0))
        ++r;
    return r;
}

} // namespace legend
