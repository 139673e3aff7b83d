#pragma once
// The text of a settings file (sections, "key=value" lines, ";" comments)
// with the lookup rules of the original: names compared without regard to
// case, names and values trimmed, the first of duplicate names wins.
// Edits keep every other line as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kernel {

class ProfileDocument {
public:
    // Windows-1252 text; any bytes are accepted.
    static ProfileDocument Parse(std::string_view text);
    std::string Text() const;

    // The value with surrounding blanks and one pair of matching quotes removed.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

    // Each returns whether the text changed.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view section, std::string_view key);
    bool DeleteSection(std::string_view section);

private:
    struct Range {
        size_t header; // the "[section]" line
        size_t end;    // one past its last line
    };
    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<size_t> FindKey(const Range& range, std::string_view key) const;

    std::vector<std::string> lines_;
    std::string newline_ = "\r\n";
};

} // namespace kernel
