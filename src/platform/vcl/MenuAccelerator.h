#pragma once
// The letter a caption marks with "&" ("&Datei" gives 'D'; "&&" is a plain
// "&"), upper-cased in Windows-1252; 0 when it marks none. Menus and the
// dialogs' buttons choose by it.

#include <string_view>

namespace vcl {

char AcceleratorOf(std::string_view caption);

} // namespace vcl
