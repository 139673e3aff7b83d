#pragma once
// The catalogue's chapter index, glossary, abbreviation tables and list of
// tables in the stored forms of one language.

#include "atlasgen/AtlasModel.h"
#include "atlasgen/Catalog.h"

#include <string>
#include <vector>

namespace atlasgen {

class FigureKeys;

// Sub-chapter ranges come from the figures' chapter and sub-chapter numbers;
// throws when a sub-chapter's figures do not follow each other.
std::vector<Chapter> BuildChapters(const Catalog& catalog, size_t language);
std::vector<SearchEntry> BuildGlossary(const Catalog& catalog, size_t language);

// Zafi21.kdy: per section an "!" tab caption, a "$" heading, the "#" line
// with the row count and the widest term, then the rows. The widest term is
// estimated with the widths of Arial's letters.
std::string BuildAbbreviationText(const std::vector<AbbreviationSection>& sections);
// Zafi21.kdv: per table its title, a pilcrow and the 0-based figures.
std::string BuildTableList(const Catalog& catalog, const FigureKeys& keys, size_t language);

} // namespace atlasgen
