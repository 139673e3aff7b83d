/*
 * Reads the running executable's path from /proc/self/exe and derives the program directory and
 * module file name from it.
 */
#include "platform/kernel/Module.h"

#include <unistd.h>

#include <climits>

#include "platform/kernel/PathMap.h"
#include "platform/kernel/StringResult.h"

namespace kernel {

std::string ProgramFileName()
{
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink writes no terminating NUL, so n sets the length.
    if (n <= 0) return {};
    return ToWindowsPath(std::string_view(buffer, static_cast<size_t>(n)));
}

std::string ProgramDirectory()
{
    std::string file = ProgramFileName();
    // Without a backslash, npos + 1 wraps to 0 and the result is empty.
    return file.substr(0, file.rfind('\\') + 1);
}

} // namespace kernel

namespace win {

int GetModuleFileName(HINSTANCE, char* buffer, int size)
{
    if (size <= 0) return 0;
    return static_cast<int>(kernel::CopyStringTruncated(kernel::ProgramFileName(), buffer, static_cast<UINT>(size)));
}

} // namespace win
