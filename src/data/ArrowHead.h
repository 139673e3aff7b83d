#pragma once
// The triangle of a directed marker's arrow head: its tip on the marked
// point, its base corners Length out at Angle -/+ Spread degrees (angles
// counter-clockwise, y pointing up).

#include "platform/kernel/WinTypes.h"

#include <array>
#include <cstdint>

namespace zafirel {

using TArrowHead = std::array<win::POINT, 3>;

void ArrowHead(TArrowHead& poly, int16_t tipX, int16_t tipY, int16_t angle, int16_t spread, int16_t length);

// What every marker uses.
inline constexpr int16_t kArrowSpread = 20;
inline constexpr int16_t kArrowLength = 10;

// Real arithmetic rounded to the nearest integer, halves to even.
int32_t RoundHalfEven(double value);

} // namespace zafirel
