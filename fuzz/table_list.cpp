// The list of tables: read from any text for an atlas of a chosen size;
// every table keeps at most 15 figures, all of them in the atlas.

#include "FuzzSupport.h"

#include "pages/TableList.h"
#include "pages/TablesPage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Input input(data, size);
    const int32_t figureCount = input.U16() % 0x8000;
    const std::span<const uint8_t> rest = input.Rest();
    const std::vector<std::string> lines =
        zafirel::TextLines({reinterpret_cast<const char*>(rest.data()), rest.size()});
    const std::vector<zafirel::TTableEntry> tables = zafirel::ParseTableList(lines, figureCount);
    if (tables.size() != lines.size())
        std::abort();
    for (const zafirel::TTableEntry& table : tables) {
        if (table.Figures.size() > static_cast<size_t>(zafirel::kTableFiguresMax))
            std::abort();
        for (int16_t figure : table.Figures)
            if (figure < 0 || figure >= figureCount)
                std::abort();
    }
    return 0;
}
