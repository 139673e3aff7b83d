/*
 * Turns every line into one entry, blank lines included, so an entry's index stays its line's
 * place in the file.
 */
#include "pages/TableList.h"

#include <charconv>
#include <string_view>

namespace zafirel {

std::vector<TTableEntry> ParseTableList(const std::vector<std::string>& lines, int32_t figureCount)
{
    std::vector<TTableEntry> tables;
    tables.reserve(lines.size());
    for (const std::string& line : lines) {
        TTableEntry entry;
        const size_t pilcrow = line.find(kPilcrow);
        entry.Title = line.substr(0, pilcrow);
        std::string_view rest = pilcrow == std::string::npos ? std::string_view() : std::string_view(line).substr(pilcrow + 1);
        while (!rest.empty() && entry.Figures.size() < kTableFiguresMax) {
            const size_t comma = rest.find(',');
            const std::string_view item = rest.substr(0, comma);
            int32_t figure = -1;
            // An item without leading digits leaves figure at -1. The number must fill its item to
            // the end, so with 100 figures "3,7x,,250,12" keeps 3 and 12; a blank before a number
            // drops it too.
            const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), figure);
            if (error == std::errc() && end == item.data() + item.size() && figure >= 0 && figure < figureCount)
                entry.Figures.push_back(static_cast<int16_t>(figure));
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        tables.push_back(std::move(entry));
    }
    return tables;
}

} // namespace zafirel
