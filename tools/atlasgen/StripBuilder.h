#pragma once
// The overview strips of a catalogue: one picture and one group of section
// lines per series, shared by the series' figures.

#include "atlasgen/AtlasModel.h"
#include "atlasgen/Catalog.h"

#include <vector>

namespace atlasgen {

class FigureKeys;

struct StripSet {
    std::vector<std::vector<StripLine>> groups;
    std::vector<std::vector<uint8_t>> pictures; // bitmap file per group
    std::vector<int> groupOfFigure;             // per figure, -1 none
};

StripSet BuildStrips(const Catalog& catalog, const FigureKeys& keys);

} // namespace atlasgen
