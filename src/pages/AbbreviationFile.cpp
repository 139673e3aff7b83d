/*
 * Reads the abbreviation file's lines into sections in one forward pass. One cursor is shared by
 * the calls of ReadSection, so each section begins at the line where the one before it stopped,
 * and sections past the last line come out empty. Splitting a row into its parts is a separate
 * step.
 */
#include "pages/AbbreviationFile.h"

#include <charconv>

namespace zafirel {

namespace {

bool StartsSection(const std::string& line)
{
    return !line.empty() && (line[0] == '!' || line[0] == '$' || line[0] == '#');
}

class TLineCursor {
public:
    explicit TLineCursor(const std::vector<std::string>& lines) : lines_(lines) {}
    bool More() const { return next_ < lines_.size(); }
    const std::string& Peek() const { return More() ? lines_[next_] : empty_; }
    std::string Take() { return More() ? lines_[next_++] : std::string(); }

private:
    const std::vector<std::string>& lines_;
    size_t next_ = 0;
    std::string empty_;
};

// The count of a "#" line; none when it holds no whole number before its TAB.
std::optional<size_t> RowCount(std::string_view line, std::string& sample)
{
    // The line must not be empty; ReadSection calls this only after seeing the "#".
    line.remove_prefix(1);
    const size_t tab = line.find('\t');
    const std::string_view number = line.substr(0, tab);
    sample = tab == std::string_view::npos ? std::string() : std::string(line.substr(tab + 1));
    size_t count = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), count);
    // from_chars stops at the first character that is no digit, so the end is compared too: "12x"
    // is refused although 12 was read.
    if (error != std::errc() || end != number.data() + number.size() || number.empty())
        return std::nullopt;
    return count;
}

TAbbreviationSection ReadSection(TLineCursor& cursor)
{
    TAbbreviationSection section;
    if (cursor.Peek().starts_with('!'))
        section.Caption = cursor.Take().substr(1);
    if (cursor.Peek().starts_with('$'))
        section.Heading = cursor.Take().substr(1);
    std::optional<size_t> count;
    if (cursor.Peek().starts_with('#'))
        count = RowCount(cursor.Take(), section.Sample);
    // The count is of rows kept, so empty lines do not use it up: with a count of 2, the lines
    // "a", "", "b" give two rows, the first with ExtraHeight 8.
    while (cursor.More() && (!count || section.Rows.size() < *count) && !StartsSection(cursor.Peek())) {
        std::string line = cursor.Take();
        if (!line.empty())
            section.Rows.push_back({std::move(line), 0});
        else if (!section.Rows.empty())
            section.Rows.back().ExtraHeight += kAbbreviationGap;
    }
    return section;
}

} // namespace

std::array<TAbbreviationSection, kAbbreviationSections> ParseAbbreviationFile(const std::vector<std::string>& lines)
{
    TLineCursor cursor(lines);
    std::array<TAbbreviationSection, kAbbreviationSections> sections;
    for (TAbbreviationSection& section : sections)
        section = ReadSection(cursor);
    return sections;
}

// Splits at the first TAB; further TABs stay in the explanation. Both parts are views into the
// caller's text, which must outlive them.
TAbbreviationParts SplitAbbreviationRow(std::string_view line)
{
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        return {{}, line, false};
    return {line.substr(0, tab), line.substr(tab + 1), true};
}

} // namespace zafirel
