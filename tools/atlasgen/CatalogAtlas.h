#pragma once
// Builds an atlas from a catalogue: every figure rendered and labelled, and
// every other file's content derived from the catalogue.

#include "atlasgen/AtlasModel.h"
#include "atlasgen/Catalog.h"
#include "atlasgen/FigureBuilder.h"

#include <string_view>
#include <vector>

namespace atlasgen {

struct BuiltAtlas {
    Atlas atlas;
    std::vector<BuiltFigure> figures;      // in figure order (pictures and label records for previews)
    gdi::Bitmap contentsPicture;           // as stored
    std::array<gdi::Bitmap, kLanguageCount> splash;
};

// Throws std::invalid_argument when the catalogue is inconsistent (unknown
// keys, chapters whose figures do not follow each other, ...).
BuiltAtlas BuildCatalogAtlas(const Catalog& catalog);

// The internal number of each figure key of the catalogue.
class FigureKeys {
public:
    explicit FigureKeys(const Catalog& catalog);
    int operator()(std::string_view key) const;

private:
    const Catalog& catalog_;
};

} // namespace atlasgen
