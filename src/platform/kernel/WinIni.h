#pragma once
// WIN.INI, the system's own settings. It is read from the Windows directory
// when the user keeps one there; the Windows language ([intl] sLanguage)
// that no such file sets comes from the locale (LC_ALL, LC_MESSAGES, LANG):
// "DEU" for German, "ENU" for American English and for a locale it cannot
// name.

#include <string>
#include <string_view>

#include "platform/kernel/WinTypes.h"

namespace kernel {

// The three-letter Windows language code of a locale name such as "de_DE.UTF-8".
std::string WindowsLanguageOfLocale(std::string_view locale);

} // namespace kernel

namespace win {

DWORD GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, DWORD size);
INT GetProfileInt(const char* section, const char* key, INT defaultValue);

} // namespace win
