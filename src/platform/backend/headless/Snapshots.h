#pragma once
// What the `shot`, `dump` and `clip` commands write. Each returns false with
// the reason in *error when it cannot.

#include <string>

namespace zf::headless {

// The whole screen, or (title not empty) the visible top-level window
// whose title begins with title (Windows-1252), frame included, as PNG.
bool SaveShot(const std::string& path, const std::string& title, std::string* error);
bool SaveDump(const std::string& path, std::string* error);
// path.txt with the clipboard's text (UTF-8) and path.png with its picture;
// a part the clipboard does not hold is not written (an old file of that
// name is removed).
bool SaveClipboard(const std::string& path, std::string* error);

} // namespace zf::headless
