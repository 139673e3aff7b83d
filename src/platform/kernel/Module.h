#pragma once
// The program file and its directory, as the program sees them.

#include <string>

#include "platform/kernel/WinTypes.h"

namespace kernel {

// Windows-style path of the running executable.
std::string ProgramFileName();
// Its directory, ending in a backslash.
std::string ProgramDirectory();

} // namespace kernel

namespace win {

// The executable's path whatever the module; truncated to fit, returns the
// characters copied.
int GetModuleFileName(HINSTANCE module, char* buffer, int size);

} // namespace win
