#pragma once
// Value types of the window manager beyond the basic ones.

#include "platform/kernel/WinTypes.h"

namespace win {

// Window and class longs hold pointers (procedures, user data).
using LONG_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using SHORT = int16_t;

constexpr DWORD INFINITE = 0xFFFFFFFF;

// A resource name or a small integer id in a name pointer.
inline const char* MAKEINTRESOURCE(uintptr_t id) { return reinterpret_cast<const char*>(id); }
inline bool IS_INTRESOURCE(const char* name) { return (reinterpret_cast<uintptr_t>(name) >> 16) == 0; }

} // namespace win
