/*
 * Expands two exception tables into the list of printed numbers, once on the first call, and then
 * answers by index. The position in the list is the internal number, so a change to the tables
 * shifts the figures behind it: 1, 2a, 2b and 3 have the internal numbers 0 to 3.
 */
#include "atlasgen/PrintedNumbers.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace atlasgen {

namespace {

constexpr std::array<int, 27> kAbsent = {153, 291, 298, 309, 310, 312, 313, 357, 368, 586, 667, 709, 710, 712,
                                         891, 893, 948, 1184, 1205, 1206, 1209, 1213, 1221, 1286, 1303, 1304, 1348};

struct Lettered {
    int number;
    int parts;
};
constexpr std::array<Lettered, 11> kLettered = {{{2, 2},
                                                 {11, 2},
                                                 {43, 2},
                                                 {253, 2},
                                                 {448, 2},
                                                 {600, 4},
                                                 {769, 2},
                                                 {838, 2},
                                                 {1123, 4},
                                                 {1144, 2},
                                                 {1233, 3}}};

std::vector<std::string> BuildList()
{
    std::vector<std::string> list;
    // 1379 numbers less 27 absent ones leave 1352, and the lettered ones add 16 further parts,
    // which gives the 1368 of kPrintedFigureCount. That constant is written by hand, so it must
    // follow changes here.
    for (int number = 1; number <= 1379; ++number) {
        if (std::find(kAbsent.begin(), kAbsent.end(), number) != kAbsent.end())
            continue;
        const auto lettered =
            std::find_if(kLettered.begin(), kLettered.end(), [&](const Lettered& l) { return l.number == number; });
        if (lettered == kLettered.end()) {
            list.push_back(std::to_string(number));
            continue;
        }
        // Number 600 with its 4 parts becomes 600a to 600d.
        for (int part = 0; part < lettered->parts; ++part)
            list.push_back(std::to_string(number) + static_cast<char>('a' + part));
    }
    return list;
}

} // namespace

std::string PrintedFigureNumber(int n)
{
    static const std::vector<std::string> list = BuildList();
    if (n < 0 || static_cast<size_t>(n) >= list.size())
        throw std::out_of_range("no printed number for figure " + std::to_string(n));
    return list[static_cast<size_t>(n)];
}

} // namespace atlasgen
