#pragma once
// The list of tables, Zafi21.kdv: a line per table, its title, the pilcrow
// and the figures that carry the table (0-based, separated by ","). The
// figures are read once, when the list loads.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zafirel {

inline constexpr int kTableFiguresMax = 15;
inline constexpr char kPilcrow = '\xB6';

struct TTableEntry {
    std::string Title;            // the text before the pilcrow (the whole line without one)
    std::vector<int16_t> Figures; // at most kTableFiguresMax
};

// Each line a table. Only whole decimal numbers of figures the atlas holds
// (0 .. figureCount - 1) are kept, the first kTableFiguresMax of them.
std::vector<TTableEntry> ParseTableList(const std::vector<std::string>& lines, int32_t figureCount);

// The figures of the table selected last.
struct TTableFigures {
    int16_t Count = 0;
    std::array<int16_t, kTableFiguresMax> Figures{}; // Figures[i] is the i-th, from 0
};

} // namespace zafirel
