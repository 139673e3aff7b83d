#pragma once
// The z-order of siblings. Top-level windows form one list with the topmost
// band (WS_EX_TOPMOST) in front; an owned window stays in front of its
// owner.

#include "platform/user/internal/State.h"

namespace zf::user::detail {

// The sibling list the window lives in (its parent's children, or the
// top-level list).
std::vector<win::HWND>& SiblingsOf(const WindowRecord& w);
void RemoveFromSiblings(const WindowRecord& w);
// Places the window relative to insertAfter (a sibling, HWND_TOP,
// HWND_BOTTOM, HWND_TOPMOST or HWND_NOTOPMOST); its owned windows follow
// it to stay in front.
void PlaceInZOrder(WindowRecord& w, win::HWND insertAfter);
// The top-level windows that w owns, directly or through others.
std::vector<win::HWND> OwnedWindows(win::HWND owner);

} // namespace zf::user::detail
