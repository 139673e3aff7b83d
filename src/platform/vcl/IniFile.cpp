/*
 * Reads and writes settings through the Windows profile calls, keeping nothing but the file name
 * between calls. Single values go straight through, with integers and Booleans written as strings.
 * The listing methods pass null for the key or section to Query, and SplitNames turns the
 * zero-separated answer into lines. The existence tests search those lists.
 */
#include "platform/vcl/IniFile.h"

#include "platform/vcl/StringList.h"
#include "platform/vcl/StringUtils.h"

#include "platform/kernel/ProfileStrings.h"

#include <vector>

namespace vcl {

namespace {

// The answer of GetPrivateProfileString in full, the buffer grown until it
// fits; the forms that list names end in a double zero.
std::string Query(const char* section, const char* key, const char* fallback, const std::string& fileName)
{
    // A truncated answer is reported as size - 1 characters, or size - 2 for a list of names. With
    // a buffer of 2048, a result of 2047 for a value or 2046 for a list therefore means trying
    // again with 8192.
    const win::DWORD slack = key && section ? 1 : 2;
    for (win::DWORD size = 2048;; size *= 4) {
        std::vector<char> buffer(size);
        win::DWORD n = win::GetPrivateProfileString(section, key, fallback, buffer.data(), size, fileName.c_str());
        if (n + slack < size || size >= (1u << 26))
            return std::string(buffer.data(), std::min<win::DWORD>(n, size));
    }
}

// "a\0b\0" into lines.
void SplitNames(const std::string& names, TStringList& list)
{
    list.BeginUpdate();
    list.Clear();
    for (size_t start = 0; start < names.size();) {
        size_t end = names.find('\0', start);
        if (end == std::string::npos)
            end = names.size();
        // Empty pieces are skipped, and a last name without its closing zero is still taken,
        // because end then falls on the end of the string.
        if (end > start)
            list.Add(names.substr(start, end - start));
        start = end + 1;
    }
    list.EndUpdate();
}

} // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& fallback) const
{
    return Query(section.c_str(), key.c_str(), fallback.c_str(), fileName_);
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key, int32_t fallback) const
{
    return win::GetPrivateProfileInt(section.c_str(), key.c_str(), fallback, fileName_.c_str());
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const
{
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

bool TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    return win::WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), fileName_.c_str()) != 0;
}

bool TIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value)
{
    return WriteString(section, key, IntToStr(value));
}

bool TIniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    return WriteString(section, key, value ? "1" : "0");
}

void TIniFile::ReadSection(const std::string& section, TStringList& keys) const
{
    SplitNames(Query(section.c_str(), nullptr, "", fileName_), keys);
}

void TIniFile::ReadSections(TStringList& sections) const
{
    SplitNames(Query(nullptr, nullptr, "", fileName_), sections);
}

void TIniFile::ReadSectionValues(const std::string& section, TStringList& values) const
{
    TStringList keys;
    ReadSection(section, keys);
    values.BeginUpdate();
    values.Clear();
    // Values are fetched by name, one query per key, so a name listed twice gets the same value on
    // both lines.
    for (int i = 0; i < keys.Count(); ++i)
        values.Add(keys.Strings(i) + "=" + ReadString(section, keys.Strings(i), ""));
    values.EndUpdate();
}

bool TIniFile::SectionExists(const std::string& section) const
{
    TStringList sections;
    ReadSections(sections);
    return sections.IndexOf(section) >= 0;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const
{
    TStringList keys;
    ReadSection(section, keys);
    // Searching the names finds a key whose value is empty, which ReadString with an empty
    // fallback could not tell from a missing one.
    return keys.IndexOf(key) >= 0;
}

bool TIniFile::EraseSection(const std::string& section)
{
    // A null key removes the whole section with its keys.
    return win::WritePrivateProfileString(section.c_str(), nullptr, nullptr, fileName_.c_str()) != 0;
}

bool TIniFile::DeleteKey(const std::string& section, const std::string& key)
{
    // A null value removes the key; an empty string would keep it with an empty value.
    return win::WritePrivateProfileString(section.c_str(), key.c_str(), nullptr, fileName_.c_str()) != 0;
}

} // namespace vcl
