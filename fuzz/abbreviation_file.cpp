// The abbreviation file: its three sections read from any text; no section
// holds more rows than the text has lines, and every row splits.

#include "FuzzSupport.h"

#include "pages/AbbreviationFile.h"
#include "pages/TablesPage.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> lines = zafirel::TextLines({reinterpret_cast<const char*>(data), size});
    const auto sections = zafirel::ParseAbbreviationFile(lines);
    size_t rows = 0;
    for (const zafirel::TAbbreviationSection& section : sections) {
        rows += section.Rows.size();
        for (const zafirel::TAbbreviationRow& row : section.Rows) {
            const zafirel::TAbbreviationParts parts = zafirel::SplitAbbreviationRow(row.Line);
            if (parts.Term.size() + parts.Explanation.size() + (parts.HasTab ? 1 : 0) != row.Line.size())
                std::abort();
            if (row.ExtraHeight < 0)
                std::abort();
        }
    }
    if (rows > lines.size())
        std::abort();
    return 0;
}
