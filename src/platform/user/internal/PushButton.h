#pragma once
// The push buttons of the window manager's own boxes: a child window that
// draws a Windows-95 button and sends WM_COMMAND (BN_CLICKED) to its parent.

#include "platform/kernel/WinTypes.h"

namespace zf::user::detail {

constexpr const char* kPushButtonClass = "Button";

void RegisterPushButtonClass();
// The button's underlined letter ("&Yes" gives 'Y'), or 0.
char Mnemonic(win::HWND button);
// Makes it the default button (drawn with a black frame).
void SetDefaultButton(win::HWND button, bool isDefault);

} // namespace zf::user::detail
