#pragma once
// The legend module's start-up and shutdown, and the program-wide state it
// owns: the shared text buffer, the Windows minor version and a scratch
// point for cursor positions.

#include "platform/kernel/WinTypes.h"

#include <cstddef>
#include <cstdint>

namespace legend {

// The export writes at most TextBufferSize - 1 bytes and a terminating zero.
constexpr std::size_t TextBufferSize = 65526;

// Zero-terminated text shared by the export, notes, copy, print and quiz in
// turn; null before LegendStartup and after LegendShutdown.
extern char* TextBuffer;
// 10 on Windows 3.1, 95 on Windows 95; valid after LegendStartup.
extern int16_t WinMinorVersion;
// Cursor positions of other parts of the program; the module does not use it.
extern win::POINT MousePoint;

// Before any window exists.
void InitLegendView();
// When the main window is created: the version, and the buffer unless it exists.
void LegendStartup();
// When the main window is destroyed.
void LegendShutdown();

} // namespace legend
