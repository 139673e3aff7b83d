#pragma once
// Writing a whole file so that a crash cannot destroy the old one.

#include <cstdint>
#include <span>
#include <string>

namespace gdi {

// Writes bytes to path through a temporary file in the same directory, then
// renames it over path. False (and why, when error is given) on failure; the
// old file is then untouched.
bool WriteFileReplacing(const std::string& path, std::span<const uint8_t> bytes, std::string* error = nullptr);

} // namespace gdi
