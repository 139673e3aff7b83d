#pragma once
// Whether a key is the accelerator a caption marks with "&" (MenuAccelerator.h
// finds the letter).

#include <string_view>

namespace vcl {

// Capitals and small letters alike, umlauts included.
bool IsAccelerator(char key, std::string_view caption);

} // namespace vcl
