#pragma once
// The abbreviation file, Zafi21.kdy: three sections (abbreviations,
// prefixes, suffixes), each an optional "!" tab caption, an optional "$"
// heading, a "#" line with the row count, a TAB and a sample term as wide
// as the widest, then the rows "term TAB explanation"; an empty line among
// the rows makes the row before it 8 pixels higher.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zafirel {

inline constexpr int kAbbreviationSections = 3;
inline constexpr int kAbbreviationGap = 8;

struct TAbbreviationRow {
    std::string Line;     // the whole row line
    int ExtraHeight = 0;  // from the empty lines after it
};

struct TAbbreviationSection {
    std::optional<std::string> Caption;
    std::optional<std::string> Heading;
    std::string Sample;
    std::vector<TAbbreviationRow> Rows;
};

// A section's rows end after its count of row lines, and also at a line
// that begins another section ("!", "$" or "#"), so a count larger than the
// rows present never takes the next section's lines. A section without a
// readable "#" line takes the row lines up to the next such line.
std::array<TAbbreviationSection, kAbbreviationSections> ParseAbbreviationFile(const std::vector<std::string>& lines);

// The term (before the TAB) and the explanation (after it) of a row line; a
// line without a TAB is all explanation.
struct TAbbreviationParts {
    std::string_view Term;
    std::string_view Explanation;
    bool HasTab = false;
};
TAbbreviationParts SplitAbbreviationRow(std::string_view line);

} // namespace zafirel
