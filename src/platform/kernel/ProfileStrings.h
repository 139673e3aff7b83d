#pragma once
// Profile strings: the settings files (KD.INI) with the calls and rules of
// the original system. A file named without a path lies in the Windows
// directory. Names and values are Windows-1252 bytes; a file that a Linux
// editor saved as UTF-8 is read as such and written back in UTF-8.
// A missing, unreadable or oversized file reads as empty; writes replace
// the file atomically and never overwrite one that could not be read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/ProfileDocument.h"
#include "platform/kernel/WinTypes.h"

namespace kernel {

// The Linux path of a settings file name, none when it names no place.
std::optional<std::string> ProfileFilePath(std::string_view fileName);

// The parsed file; none when it exists but cannot be read.
std::optional<ProfileDocument> LoadProfile(std::string_view fileName);

// Lists names as "a\0b\0\0" the way the NULL section and key forms do.
win::DWORD CopyProfileNames(const std::vector<std::string>& names, char* buffer, win::DWORD size);

// The answer of GetPrivateProfileString for a loaded document.
win::DWORD QueryProfile(const ProfileDocument& doc, const char* section, const char* key, const char* defaultValue,
                   char* buffer, win::DWORD size);
win::INT QueryProfileInt(const ProfileDocument& doc, const char* section, const char* key, win::INT defaultValue);

} // namespace kernel

namespace win {

// section NULL lists the sections, key NULL the keys of a section (each
// ended by a zero, one more zero at the end); a missing key gives the
// default without its trailing blanks. Returns the characters copied.
DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                              DWORD size, const char* fileName);
// The leading decimal number of the value (0 when there is none), else the default.
INT GetPrivateProfileInt(const char* section, const char* key, INT defaultValue, const char* fileName);
// key NULL deletes the section, value NULL the key; all three NULL only
// flushes. Names or values that would break the file's lines are refused.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName);

} // namespace win
