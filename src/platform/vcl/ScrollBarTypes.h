#pragma once
// The value types of scroll bars: the bar's direction, the scroll codes a
// bar reports (in the order of the SB_ codes of WM_VSCROLL), which bars a
// control shows, and the bar's scroll event.

#include <functional>

namespace vcl {

class TObject;

enum TScrollBarKind { sbHorizontal, sbVertical };

// scLineUp = SB_LINEUP (0) ... scEndScroll = SB_ENDSCROLL (8).
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

constexpr bool HasHorizontalBar(TScrollStyle s) { return s == ssHorizontal || s == ssBoth; }
constexpr bool HasVerticalBar(TScrollStyle s) { return s == ssVertical || s == ssBoth; }

// ScrollPos is the position the bar is about to take; the handler may change it.
using TScrollEvent = std::function<void(TObject* sender, TScrollCode scrollCode, int& scrollPos)>;

} // namespace vcl
