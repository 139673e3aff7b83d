#pragma once
// TIniFile: a settings file with sections and keys, through the profile
// string calls. A bare file name ("KD.INI") lies in the Windows directory.
// Names compare without regard to case; Booleans are written "0" and "1"
// and read as integers, non-zero being true. A write that fails is ignored
// (the result says so), as settings are a convenience and never stop work.

#include "platform/vcl/Object.h"

#include <cstdint>
#include <string>

namespace vcl {

class TStringList;

class TIniFile : public TObject {
public:
    explicit TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;
    // The value's leading decimal number, 0 when it has none; the fallback
    // only when the key is missing.
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t fallback) const;
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;

    bool WriteString(const std::string& section, const std::string& key, const std::string& value);
    bool WriteInteger(const std::string& section, const std::string& key, int32_t value);
    bool WriteBool(const std::string& section, const std::string& key, bool value);

    // The section's key names, in file order, replacing the list's lines.
    void ReadSection(const std::string& section, TStringList& keys) const;
    void ReadSections(TStringList& sections) const;
    // "key=value" lines.
    void ReadSectionValues(const std::string& section, TStringList& values) const;
    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;

    bool EraseSection(const std::string& section);
    bool DeleteKey(const std::string& section, const std::string& key);

private:
    std::string fileName_;
};

} // namespace vcl
