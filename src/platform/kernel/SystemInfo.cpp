/*
 * Reports fixed version and processor values and keeps one process-wide error mode, swapped
 * atomically.
 */
#include "platform/kernel/SystemInfo.h"

#include <atomic>

namespace win {

namespace {

std::atomic<UINT> gErrorMode{0};

} // namespace

DWORD GetVersion()
{
    // The result is 0x07005F03: Windows 0x5F03, DOS 0x0700.
    constexpr DWORD kWindows = 3 | (95 << 8);
    constexpr DWORD kDos = (7 << 8) | 0;
    return kWindows | (kDos << 16);
}

DWORD GetWinFlags()
{
    return WF_PMODE | WF_CPU486 | WF_ENHANCED | WF_80x87;
}

UINT SetErrorMode(UINT mode)
{
    return gErrorMode.exchange(mode);
}

} // namespace win
