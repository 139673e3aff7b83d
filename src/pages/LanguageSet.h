#pragma once
// Every file of one language, read before the program changes to it.

#include "data/AtlasStore.h"

#include <string>

namespace zafirel {

struct TLanguageSet {
    TLanguageFiles Files; // legends, labels, tables
    // Files whose loaders read them again when they are put in place; each
    // was read whole here.
    std::string ChapterIndex;
    std::string Abbreviations;
    std::string TableList;
    std::string HelpFile; // "" when the language has none
};

// Reads the language directory's files (in the program directory first,
// then in the data directory); raises when one cannot be read, changing
// nothing of the language in use.
TLanguageSet ReadLanguageSet(const std::string& langDir);

} // namespace zafirel
