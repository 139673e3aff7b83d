#pragma once
// Changing the zoom so that the picture point under the mouse pointer stays
// under it, as far as the scroll range allows.

#include "viewer/Illustration.h"

#include "platform/kernel/WinTypes.h"

#include <cstdint>

namespace zafirel {

// pointer is in the box's client coordinates. Outside the box the picture
// is only loaded at newZoom. A sequence picture stays at 100 %: any other
// zoom is refused (false, nothing changed). The kept point is scaled by the
// zoom obtained, which is 100 for a figure without a 200 % picture.
bool ZoomAtCursor(TIllustration& illustration, int32_t figure, int32_t newZoom, win::POINT pointer);

} // namespace zafirel
