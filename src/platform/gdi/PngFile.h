#pragma once
// PNG output of a picture (8-bit RGB, no alpha): screenshots and test output.

#include "platform/gdi/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gdi {

// Throws std::runtime_error when the encoder fails.
std::vector<uint8_t> EncodePng(const Bitmap& bitmap);

// Writes the picture through a temporary file and a rename. False (and why,
// when error is given) on failure.
bool WritePngFile(const Bitmap& bitmap, const std::string& path, std::string* error = nullptr);

} // namespace gdi
