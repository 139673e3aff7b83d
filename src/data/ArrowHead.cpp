/*
 * Computes an arrow head's three corners in whole pixels.
 */
#include "data/ArrowHead.h"

#include <cmath>
#include <numbers>

namespace zafirel {

int32_t RoundHalfEven(double value)
{
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN, which fails every comparison, also gives 0.
    if (!(rounded > -2147483648.0 && rounded < 2147483648.0))
        return 0;
    return static_cast<int32_t>(rounded);
}

void ArrowHead(TArrowHead& poly, int16_t tipX, int16_t tipY, int16_t angle, int16_t spread, int16_t length)
{
    constexpr double kRadians = std::numbers::pi / 180.0;
    const double a1 = (angle - spread) * kRadians;
    const double a2 = (angle + spread) * kRadians;
    poly[0] = {tipX, tipY};
    // With tip (0, 0), angle 90, spread 20 and length 10 this corner is (3, -9).
    poly[1] = {RoundHalfEven(std::cos(a1) * length + tipX), RoundHalfEven(tipY - std::sin(a1) * length)};
    poly[2] = {RoundHalfEven(tipX + length * std::cos(a2)), RoundHalfEven(tipY - length * std::sin(a2))};
}

} // namespace zafirel
