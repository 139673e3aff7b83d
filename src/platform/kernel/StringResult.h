#pragma once
// Strings returned in a caller's buffer, the way the system calls do.

#include <cstring>
#include <string_view>

#include "platform/kernel/WinTypes.h"

namespace kernel {

// Copies `text` and its terminating zero and returns its length; when the
// buffer is too small, copies nothing and returns the size needed.
inline win::UINT CopyStringResult(std::string_view text, char* buffer, win::UINT size)
{
    if (!buffer || size <= text.size()) return static_cast<win::UINT>(text.size() + 1);
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return static_cast<win::UINT>(text.size());
}

// Copies as much of `text` as fits with its terminating zero; returns the
// characters copied.
inline win::UINT CopyStringTruncated(std::string_view text, char* buffer, win::UINT size)
{
    if (!buffer || size == 0) return 0;
    size_t n = text.size() < size ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<win::UINT>(n);
}

} // namespace kernel
