#pragma once
// Small string helpers of the window manager.

#include <string>
#include <string_view>

namespace zf::user::detail {

// ASCII case-insensitive comparison (class names, registered messages).
bool EqualNoCase(std::string_view a, std::string_view b);
// Copies s into a C buffer of `size` bytes, cut to fit with its terminating
// zero; returns the number of characters copied.
int CopyToBuffer(const std::string& s, char* buffer, int size);

} // namespace zf::user::detail
