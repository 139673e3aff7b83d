#pragma once
// The tables page's list of tables and the figures of the table chosen
// last; the abbreviation tables under the glossary. Both are read from text
// files of the language directory, whole and before anything shown
// changes, so a file that cannot be read keeps what was loaded.

#include "pages/AbbreviationFile.h"
#include "pages/TableList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {
class TDrawGrid;
class TLabel;
class TNotebook;
class TStringGrid;
class TTabSet;
} // namespace vcl

namespace zafirel {

// Absent when the list could not be read.
inline std::optional<std::vector<TTableEntry>> TableList;
inline TTableFigures TableFigures;

// A text's lines, split at CR LF, CR or LF.
std::vector<std::string> TextLines(std::string_view text);
// The file's lines; throws when it cannot be read.
std::vector<std::string> ReadTextLines(const std::string& path);

// Reads the list; one that cannot be read leaves no list and the grid one
// empty row, and is not reported.
void LoadTableList(const std::string& path, vcl::TDrawGrid& dgTab);
void FreeTableList();
// Row count, column width and row heights (whole multiples of 16 pixels).
void SizeTableRows(vcl::TDrawGrid& dgTab);
// The figures of table row r; empty past the list.
TTableFigures FiguresOfTable(int row);

struct TAbbreviationControls {
    vcl::TStringGrid* Grids[kAbbreviationSections];
    vcl::TLabel* Headings[kAbbreviationSections];
    vcl::TTabSet* Tabs;
    vcl::TNotebook* Pages;
};

// Fills the three grids, the tab captions and the headings; throws,
// changing nothing, when the file cannot be read.
void LoadAbbreviationTables(const std::string& path, const TAbbreviationControls& controls);
// The same from sections read before.
void FillAbbreviationTables(const std::array<TAbbreviationSection, kAbbreviationSections>& sections,
                            const TAbbreviationControls& controls);
// The list of tables of a file; none when it cannot be read.
std::optional<std::vector<TTableEntry>> ReadTableList(const std::string& path);

} // namespace zafirel
