#pragma once
// The program's cursor slots (loaded from the resources at start-up) that
// the illustration page and the page bar show.

#include <cstdint>

namespace zafirel {

inline constexpr int16_t cuDefault = 0; // the arrow
inline constexpr int16_t cuHand = 1;
inline constexpr int16_t cuSelect = 2;
inline constexpr int16_t cuMove = 3;
inline constexpr int16_t cuZoom = 4;
inline constexpr int16_t cuGreif = 5; // a hand holding the picture while it pans
inline constexpr int16_t cuSchieb = 6;

} // namespace zafirel
