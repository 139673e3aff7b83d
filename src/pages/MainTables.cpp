// The main window's abbreviation tables (under the glossary on the index
// page) and the tables page: the list of tables, the thumbnails of the
// chosen table's figures and its text in the page's pane.

#include "pages/Main.h"

#include "pages/LegendPanes.h"
#include "pages/ContentsPage.h"
#include "pages/MainLegends.h"
#include "pages/TablesPage.h"
#include "pages/WrappedText.h"
#include "windows/StartupState.h"

#include "data/AtlasFiles.h"
#include "data/Thumbnails.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/StringGrid.h"
#include "platform/vcl/TabSet.h"

#include <algorithm>

namespace zafirel {

void T_Main::AddTablesHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("sgAPSDrawCell", this, &T_Main::sgAPSDrawCell);
    handlers.Add("tsAPSClick", this, &T_Main::tsAPSClick);
    handlers.Add("dgTabDrawCell", this, &T_Main::dgTabDrawCell);
    handlers.Add("dgIconTabDrawCell", this, &T_Main::dgIconTabDrawCell);
    handlers.Add("dgIconTabDblClick", this, &T_Main::dgIconTabDblClick);
}

namespace {

std::string LanguageFile(const char* extension)
{
    return FindDataFile(std::string(BaseName) + extension, ExeDir + LangDir, CdDir + LangDir);
}

} // namespace

TAbbreviationControls T_Main::AbbreviationControls()
{
    return {{sgAbk, sgPrae, sgSuff}, {laAbk, laPrae, laSuff}, tsAPS, nbAPS};
}

void T_Main::LoadAbbreviationFile(const std::function<void(const std::exception&)>& report)
{
    try {
        LoadAbbreviationTables(LanguageFile(".kdy"), AbbreviationControls());
    } catch (const std::exception& e) {
        if (report)
            report(e);
    }
    // The grids under their headings, as every later arrange puts them.
    ArrangeIndexPage();
}

void T_Main::LoadTableFile()
{
    LoadTableList(LanguageFile(".kdv"), *dgTab);
    ShownTable = -1;
}

void T_Main::ReloadPageLists()
{
    // Every file read before anything changes.
    const TChapterIndexData chapters = ReadChapterIndex(LanguageFile(".kdi"));
    const auto sections = ParseAbbreviationFile(ReadTextLines(LanguageFile(".kdy")));
    std::optional<std::vector<TTableEntry>> tables = ReadTableList(LanguageFile(".kdv"));

    ApplyChapterTitles(chapters, *pmHauptkapitel);
    RequestedChapter = CurrentChapter;
    ShowChapter();
    dgKapitel->Invalidate();
    FillAbbreviationTables(sections, AbbreviationControls());
    ArrangeIndexPage();
    TableList = std::move(tables);
    TableFigures = TTableFigures{};
    ShownTable = -1;
    if (!TableList)
        dgTab->SetRowCount(1);
    SizeTableRows(*dgTab);
    dgTab->Invalidate();
}

void T_Main::sgAPSDrawCell(vcl::TObject* sender, int, int row, const win::RECT& rect, vcl::TGridDrawState)
{
    auto* grid = dynamic_cast<vcl::TStringGrid*>(sender);
    if (!grid)
        return;
    vcl::TCanvas& canvas = *grid->Canvas();
    canvas.FillRect(rect);
    const std::string line = grid->Cells(0, row);
    const TAbbreviationParts parts = SplitAbbreviationRow(line);
    const int tag = static_cast<int>(grid->Tag());
    canvas.Font()->SetColor(vcl::clNavy);
    DrawWrappedText(canvas, parts.Term, {2, rect.top, tag - 2, rect.bottom});
    // A line of an explanation alone reads as a sub-heading, unless it
    // begins with a blank.
    const bool plain = !parts.Term.empty() || parts.Explanation.starts_with(' ');
    canvas.Font()->SetColor(plain ? vcl::clBlack : vcl::clNavy);
    DrawWrappedText(canvas, parts.Explanation, {tag + 2, rect.top, grid->ColWidths(0) - 2, rect.bottom});
}

void T_Main::tsAPSClick(vcl::TObject*)
{
    if (PageIndex() != kIndexPage)
        return;
    const int tab = tsAPS->TabIndex();
    nbAPS->SetPageIndex(tab);
    FocusIfShowing(tab == 0 ? *sgAbk : tab == 1 ? *sgPrae : *sgSuff);
}

int32_t T_Main::TablesPaneFigure() const
{
    // The pane shows the text kept with the chosen table's first figure.
    return TableFigures.Count > 0 ? TableFigures.Figures[0] : -1;
}

int32_t T_Main::TableThumbFigure() const
{
    const int row = dgIconTab->Row();
    return row >= 0 && row < TableFigures.Count ? TableFigures.Figures[static_cast<size_t>(row)] : -1;
}

void T_Main::RefreshTablesPage()
{
    SizeTableRows(*dgTab);
    ShowLegend(TablesLegend, static_cast<uint16_t>(TablesPaneFigure() + 1), kLegendModeTablesPage);
}

void T_Main::dgTabDrawCell(vcl::TObject*, int, int row, const win::RECT& rect, vcl::TGridDrawState)
{
    if (!TableList || row >= static_cast<int>(TableList->size()))
        return;
    vcl::TCanvas& canvas = *dgTab->Canvas();
    const bool selected = row == dgTab->Row();
    canvas.Brush()->SetColor(selected ? vcl::clHighlight : vcl::clWhite);
    canvas.Font()->SetColor(selected ? vcl::clHighlightText : vcl::clWindowText);
    canvas.FillRect(rect);
    DrawWrappedText(canvas, (*TableList)[static_cast<size_t>(row)].Title, {rect.left + 2, rect.top, rect.right - 4, rect.bottom});
    if (!selected)
        return;
    dgTab->SetTag(-1);
    // A table newly chosen: its figures, the first one selected, and its
    // text. A repaint of the same row keeps the thumbnail chosen since.
    if (row == ShownTable)
        return;
    ShownTable = row;
    TableFigures = FiguresOfTable(row);
    dgIconTab->SetRowCount(std::max<int>(TableFigures.Count, 1));
    dgIconTab->SetRow(0);
    dgIconTab->SetTopRow(0);
    ShowLegend(TablesLegend, static_cast<uint16_t>(TablesPaneFigure() + 1), kLegendModeTablesPage);
    dgIconTab->Invalidate();
}

void T_Main::dgIconTabDrawCell(vcl::TObject*, int, int row, const win::RECT& rect, vcl::TGridDrawState state)
{
    if (row >= TableFigures.Count) {
        vcl::TCanvas& canvas = *dgIconTab->Canvas();
        canvas.Brush()->SetColor(vcl::clWhite);
        canvas.FillRect(rect);
        return;
    }
    DrawFigureThumb(*dgIconTab->Canvas(), TableFigures.Figures[static_cast<size_t>(row)], rect,
                    state.Contains(vcl::gdSelected), 0);
}

void T_Main::dgIconTabDblClick(vcl::TObject*)
{
    const int32_t figure = TableThumbFigure();
    // No table chosen, or one without figures of this atlas.
    if (figure < 0)
        return;
    GotoFigure(figure, true, true);
    ShowPage(kIllustrationPage);
}

bool T_Main::TablesKeyDown(win::WORD& key, vcl::TShiftState)
{
    if (PageIndex() != kTablesPage || key != win::VK_RETURN)
        return false;
    dgIconTabDblClick(this);
    key = 0;
    return true;
}

} // namespace zafirel
