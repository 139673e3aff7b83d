/*
 * Loads two kinds of text file and sizes grid rows to their wrapped text. For the list of tables,
 * LoadTableList fills the shared TableList and sets the canvas font, SizeTableRows then measures
 * the titles with that font, and FiguresOfTable looks a row up. For the abbreviations,
 * FillAbbreviationTables prepares the canvas fonts before FillAbbreviationGrid measures a section.
 * Both kinds are read through ReadTextLines, whose exceptions ReadTableList turns into an absent
 * list.
 */
#include "pages/TablesPage.h"

#include "pages/WrappedText.h"

#include "data/AtlasStore.h"
#include "data/ByteView.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/StringGrid.h"
#include "platform/vcl/StringList.h"
#include "platform/vcl/TabSet.h"

#include <algorithm>

namespace zafirel {

namespace {

constexpr int kTableRowUnit = 16;
constexpr int kHeadingPoints = 8;
constexpr int kHeadingTop = 3;

int ScrollBarWidth()
{
    return win::GetSystemMetrics(win::SM_CXVSCROLL);
}

void FillAbbreviationGrid(int tab, vcl::TStringGrid& grid, vcl::TLabel& heading, vcl::TTabSet& tabs,
                          const TAbbreviationSection& section)
{
    // A tab whose section has no caption keeps the text it has.
    if (section.Caption && tab < tabs.Tabs()->Count())
        tabs.Tabs()->SetStrings(tab, *section.Caption);
    if (section.Heading) {
        heading.SetTop(kHeadingTop);
        heading.SetHeight(heading.Canvas()->TextHeight(*section.Heading));
        heading.SetCaption(*section.Heading);
    } else {
        grid.SetTop(0);
    }
    vcl::TCanvas& canvas = *grid.Canvas();
    grid.SetRowCount(std::max<int>(static_cast<int>(section.Rows.size()), 1));
    // The tag holds the width set aside for the terms: the sample's right edge plus 4, or 0
    // without a sample. A sample 60 wide gives 64 and so a term width of 60; in a column of 400
    // the explanation gets 400 - 64 - 4 = 332.
    grid.SetTag(section.Sample.empty()
                    ? 0
                    : WrappedTextExtent(canvas, section.Sample, {0, 0, heading.Width(), 0}).right + 4);
    grid.SetDefaultColWidth(std::max(grid.Width() - ScrollBarWidth(), 0));
    // Clears the text of an earlier fill; for a section without rows this leaves the one remaining
    // row blank.
    for (int r = 0; r < grid.RowCount(); ++r)
        grid.SetCells(0, r, "");
    const int termWidth = static_cast<int>(grid.Tag()) - 4;
    const int explanationWidth = grid.ColWidths(0) - static_cast<int>(grid.Tag()) - 4;
    for (size_t r = 0; r < section.Rows.size(); ++r) {
        const TAbbreviationRow& row = section.Rows[r];
        const int index = static_cast<int>(r);
        grid.SetCells(0, index, row.Line);
        const TAbbreviationParts parts = SplitAbbreviationRow(row.Line);
        // Both widths are held at 0 or more, as termWidth is -4 when the tag is 0. The taller of
        // the two parts decides the row's height.
        const int term = WrappedTextHeight(canvas, parts.Term, {0, 0, std::max(termWidth, 0), 0});
        const int explanation = WrappedTextHeight(canvas, parts.Explanation, {0, 0, std::max(explanationWidth, 0), 0});
        grid.SetRowHeights(index, std::max(term, explanation) + 2 + row.ExtraHeight);
    }
}

} // namespace

std::vector<std::string> TextLines(std::string_view text)
{
    const std::vector<std::string_view> lines = vcl::SplitLines(text);
    return {lines.begin(), lines.end()};
}

std::vector<std::string> ReadTextLines(const std::string& path)
{
    std::unique_ptr<vcl::TMemoryStream> file;
    LoadWholeFile(file, path);
    const ByteView bytes = ViewOf(*file);
    // TextLines copies the lines into strings, which is needed because the file's bytes go when
    // this function returns.
    return TextLines(std::string_view(reinterpret_cast<const char*>(bytes.Data()), bytes.Size()));
}

std::optional<std::vector<TTableEntry>> ReadTableList(const std::string& path)
{
    try {
        return ParseTableList(ReadTextLines(path), FigureCount);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void LoadTableList(const std::string& path, vcl::TDrawGrid& dgTab)
{
    // SizeTableRows measures on this canvas, so it must carry the grid's font by then.
    dgTab.Canvas()->SetFont(*dgTab.Font());
    TableList = ReadTableList(path);
    if (!TableList)
        dgTab.SetRowCount(1);
    // Figures chosen from the former list go with it, whether or not the new one could be read.
    TableFigures = TTableFigures{};
}

void FreeTableList()
{
    TableList.reset();
    TableFigures = TTableFigures{};
}

void SizeTableRows(vcl::TDrawGrid& dgTab)
{
    if (!TableList)
        return;
    dgTab.SetRowCount(std::max<int>(static_cast<int>(TableList->size()), 1));
    dgTab.SetDefaultColWidth(std::max(dgTab.Width() - 2 - ScrollBarWidth(), 0));
    for (size_t i = 0; i < TableList->size(); ++i) {
        const int h = WrappedTextHeight(*dgTab.Canvas(), (*TableList)[i].Title,
                                        {2, 0, std::max(dgTab.DefaultColWidth() - 4, 2), 10}) + 2;
        // Rounds up to a multiple of 16: a title 13 high gives h = 15 and a row of 16, one 26 high
        // gives h = 28 and a row of 32.
        dgTab.SetRowHeights(static_cast<int>(i), (h + kTableRowUnit - 1) / kTableRowUnit * kTableRowUnit);
    }
}

TTableFigures FiguresOfTable(int row)
{
    TTableFigures figures;
    if (!TableList || row < 0 || row >= static_cast<int>(TableList->size()))
        return figures;
    const std::vector<int16_t>& list = (*TableList)[static_cast<size_t>(row)].Figures;
    // The cap keeps the copy below within the fixed array.
    figures.Count = static_cast<int16_t>(std::min<size_t>(list.size(), kTableFiguresMax));
    std::copy_n(list.begin(), figures.Count, figures.Figures.begin());
    return figures;
}

void LoadAbbreviationTables(const std::string& path, const TAbbreviationControls& controls)
{
    // Reading and parsing finish before the call is entered, so an exception from them leaves the
    // controls as they were.
    FillAbbreviationTables(ParseAbbreviationFile(ReadTextLines(path)), controls);
}

void FillAbbreviationTables(const std::array<TAbbreviationSection, kAbbreviationSections>& sections,
                            const TAbbreviationControls& controls)
{
    // The fonts come first because the second loop measures text with them.
    for (int t = 0; t < kAbbreviationSections; ++t) {
        vcl::TStringGrid& grid = *controls.Grids[t];
        grid.Canvas()->SetFont(*grid.Font());
        grid.Canvas()->Brush()->SetColor(grid.Color());
        vcl::TFont& headingFont = *controls.Headings[t]->Canvas()->Font();
        headingFont.SetName("Arial");
        headingFont.SetSize(kHeadingPoints);
    }
    controls.Pages->SetPageIndex(0);
    controls.Tabs->SetTabIndex(0);
    for (int t = 0; t < kAbbreviationSections; ++t)
        FillAbbreviationGrid(t, *controls.Grids[t], *controls.Headings[t], *controls.Tabs,
                             sections[static_cast<size_t>(t)]);
}

} // namespace zafirel
