#pragma once
// A small index and glossary written by the atlas writer, for the list
// engine and the index page. Titles and bodies are Windows-1252.

#include "atlasgen/SearchListFile.h"

#include <string>
#include <vector>

namespace listtest {

// Rows in list order (by search key):
//   0 Arteria carotis      hits 1/2, 3/-1
//   1 Arteria femoralis    hit 2/0
//   2 Ärzte (olive)        hit 4/-2
//   3 Fuß                  hits 1/1, 2/0, 3/0, 4/0, 1/2 and a see-also item
//   4 Lamina               damaged hits; only 3/1 is on a figure of the atlas
//   5 Musculus (M.) biceps hit 1/1
//   6 Nervus vagus         hit 1/2, see-also "siehe Vagus (N. X)"
//   7 Vagus                see-also items only
//   8 Zyklus               hit 2/-2
inline std::vector<atlasgen::SearchEntry> SmallIndex()
{
    std::vector<atlasgen::SearchEntry> entries{
        {"Arteria carotis", "1 2;3 -1"},
        {"Arteria femoralis", "2 0"},
        {"\\o\xC4rzte\\1", "4 -2"},
        {"Fu\xDF", "1 1;2 0;3 0;4 0;1 2;&vgl. Zyklus"},
        {"Lamina", "0 1;9 1;x 2;2;2 y; 3 1;3 1"},
        {"Musculus \\[(M.)\\] biceps", "1 1"},
        {"Nervus vagus", "1 2;%siehe Vagus (N. X)"},
        {"Vagus", "%s. Nervus vagus;&vgl. \\yb-Zellen"},
        {"Zyklus", "2 -2"},
    };
    atlasgen::SortSearchEntries(entries);
    return entries;
}

inline std::vector<atlasgen::SearchEntry> SmallGlossary()
{
    return {
        {"Adnexe", "Anhangsgebilde.\r\nZweite Zeile."},
        {"anterior", "vorn gelegen"},
        {"Ligamentum", "Band"},
    };
}

inline std::string Encoded(const std::vector<atlasgen::SearchEntry>& entries)
{
    const std::vector<uint8_t> bytes = atlasgen::EncodeSearchList(entries);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace listtest
