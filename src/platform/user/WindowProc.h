#pragma once
// Window procedures. A WNDPROC is an opaque pointer-sized handle to a
// callable, so that a procedure bound to an object (a subclass's method)
// is as good a window procedure as a plain function, and two procedures
// compare equal only when they are the same one.

#include "platform/kernel/WinTypes.h"

#include <functional>

namespace win {

struct WindowProcedure__ {
    int unused;
};
using WNDPROC = WindowProcedure__*;

using WindowProcFunction = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;
using WindowProcPointer = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// A new procedure that calls fn; it lives until FreeWindowProc.
WNDPROC MakeWindowProc(WindowProcFunction fn);
// Releases a procedure made by MakeWindowProc. Windows that still use it,
// and CallWindowProc on it, fall back to DefWindowProc.
void FreeWindowProc(WNDPROC proc);
// The procedure of a plain function: the same function always gives the
// same WNDPROC, and it is never freed.
WNDPROC WindowProcFromFunction(WindowProcPointer fn);

// Calls proc; a null or released procedure gets DefWindowProc. Exceptions
// thrown by the procedure travel back to the caller.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The default handling of every message.
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace win
