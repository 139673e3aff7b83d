#pragma once
// A window message as the class library hands it to message handlers.

#include "platform/kernel/WinTypes.h"

namespace vcl {

struct TMessage {
    win::UINT Msg = 0;
    win::WPARAM WParam = 0;
    win::LPARAM LParam = 0;
    win::LRESULT Result = 0;

    win::WORD WParamLo() const { return win::LOWORD(WParam); }
    win::WORD WParamHi() const { return win::HIWORD(WParam); }
    win::WORD LParamLo() const { return win::LOWORD(static_cast<uintptr_t>(LParam)); }
    win::WORD LParamHi() const { return win::HIWORD(static_cast<uintptr_t>(LParam)); }
};

} // namespace vcl
