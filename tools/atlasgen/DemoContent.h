#pragma once
// The pieces of the demo atlas's content (DemoCatalog puts them together).

#include "atlasgen/Catalog.h"

#include <vector>

namespace atlasgen {

// Shorthands of the figure catalogue.
constexpr Window kLeftHalf{0, 0, 0.5, 1};
constexpr Window kRightHalf{0.5, 0, 1, 1};
// A marker of the label's structure inside a part of the picture.
inline MarkerSpec In(Window w, bool arrow = false) { return MarkerSpec{"", w, arrow}; }
inline MarkerSpec Arrow(Window w = {}) { return MarkerSpec{"", w, true}; }

std::vector<ChapterSpec> DemoChapters();
// Figures in atlas order, chapter by chapter.
void AddBodyFigures(std::vector<FigureSpec>& figures);      // chapters 1-4
void AddTrunkFigures(std::vector<FigureSpec>& figures);     // chapters 5-8
void AddPelvisBrainFigures(std::vector<FigureSpec>& figures); // chapters 9-11
std::vector<StripSpec> DemoStrips();
std::vector<NeighbourSpec> DemoNeighbours();
std::vector<TableSpec> DemoTables();
std::vector<GlossarySpec> DemoGlossary();
std::vector<IndexTermSpec> DemoIndexTerms();
std::vector<AbbreviationSection> DemoAbbreviations(bool german);

} // namespace atlasgen
