#pragma once
// Version, system flags and error mode.

#include "platform/kernel/WinTypes.h"

namespace win {

// Windows 3.95 (the new look with close buttons) on DOS 7.0: low byte 3,
// second byte 95, high word the DOS version.
DWORD GetVersion();

constexpr DWORD WF_PMODE = 0x0001;
constexpr DWORD WF_CPU486 = 0x0008;
constexpr DWORD WF_ENHANCED = 0x0020;
constexpr DWORD WF_80x87 = 0x0400;
constexpr DWORD WF_WINNT = 0x4000;

// An enhanced-mode system on a 486 with a maths unit; not Windows NT.
DWORD GetWinFlags();

constexpr UINT SEM_FAILCRITICALERRORS = 0x0001;
constexpr UINT SEM_NOOPENFILEERRORBOX = 0x8000;

// Remembers the mode and returns the one before. There is no critical-error
// box to switch off: a drive that is not ready always fails quietly.
UINT SetErrorMode(UINT mode);

} // namespace win
