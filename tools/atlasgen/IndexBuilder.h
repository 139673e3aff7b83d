#pragma once
// The index of a catalogue atlas: an entry for each structure's Latin name
// with its figure hits (the label that shows it, -1 for a legend, -2 for a
// table), an entry for its German or English name that refers to the Latin
// one, and the catalogue's own index terms.
//
// Latin titles are written out as the viewer expands a leading abbreviation
// ("A. coronaria" is found as "Arteria coronaria"), the label's short form
// following in italics; a Latin name of several words has a second entry
// under its second word ("coronaria, Arteria"); vernacular names are set in
// blue.

#include "atlasgen/AtlasModel.h"
#include "atlasgen/Catalog.h"
#include "atlasgen/FigureBuilder.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace atlasgen {

class FigureKeys;

struct Hit {
    int figure = 0; // counted from 1
    int marker = 0; // label number, 0 none, -1 legend, -2 table
};

struct IndexHits {
    std::map<std::string_view, std::vector<Hit>> byStructure; // in figure order
    std::map<std::string_view, std::string_view> related;     // a structure shown next to it
};

IndexHits CollectIndexHits(const Catalog& catalog, const std::vector<BuiltFigure>& figures);

// "A. coronaria" -> "Arteria coronaria", as the viewer's index search expands
// the first word (both language directories use the Latin words).
std::string ExpandLatinAbbreviation(std::string_view latin);

std::vector<SearchEntry> BuildIndex(const Catalog& catalog, const IndexHits& hits, const FigureKeys& keys,
                                    size_t language);

std::string HitBody(const std::vector<Hit>& hits);

} // namespace atlasgen
