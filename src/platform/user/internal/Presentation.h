#pragma once
// Telling the backend which parts of the back buffers changed, gathered so
// that a burst of drawing reaches it as one present per window.

#include "platform/kernel/WinTypes.h"

namespace zf::user::detail {

void MarkPresentDirty(win::HWND top, const win::RECT& rect);
// Hands the gathered changes to the backend (before the loop waits).
void FlushPresents();
// The backend learns of a new place, size, z-order or visibility.
void NotifyTopLevelChanged(win::HWND top);
void NotifyTopLevelDestroyed(win::HWND top);

} // namespace zf::user::detail
