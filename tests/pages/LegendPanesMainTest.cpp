// The legend panes on the main window: the table switch and the legend
// area's height, and clicks on the panes' links.

#include "MainWindowFixture.h"

#include "LegendPanesTestFile.h"

#include "controls/KSButton.h"
#include "data/AtlasStore.h"
#include "legend/Legend.h"
#include "pages/LegendPanes.h"
#include "pages/MainLegends.h"

#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/Shape.h"

#include <functional>
#include <string>

namespace zafirel {
namespace {

// Gives a head row and then one row per k with its square, so TableOfRows(3) has four lines and
// ends in "row 2", a tab, "4" and a line end.
std::string TableOfRows(int rows)
{
    std::string text = "\\D12,12;\\fName\tValue\\n\r\n\\>";
    for (int k = 0; k < rows; ++k)
        text += "row " + std::to_string(k) + "\t" + std::to_string(k * k) + "\r\n";
    return text;
}

// Starts every test on the illustration page at figure 1. Figure 0 carries the links, figure 1 has
// a short table, figure 2 a table of 80 rows, and figures 0 and 3 have none.
class LegendPanesMainTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The first text holds a link to figure 2 and a label item "-0 1", which means label row 1
        // when read for figure 0. Tests address these two links by position, so their order
        // matters.
        LegendTexts = test::Stream(test::TextFile({
            "Figure 0 goes to \\^2;figure 2\\! and names \\^-0 1;label one\\!.",
            "Figure 1, a legend of one line.",
            "Figure 2, a legend of one line.",
            "Figure 3",
        }));
        // Entries run parallel to the legends. An empty string is stored with offset 0 and length
        // 0, which reads as no table text.
        TableTexts = test::Stream(test::TextFile({"", TableOfRows(3), TableOfRows(80), ""}));
        main_->ShowPage(kIllustrationPage);
        Show(1);
    }

    // As going to a figure leaves the page: the legend shown.
    void Show(int32_t figure)
    {
        // Row 1 of the tab is the legend and row 2 the table. Text entries count from 1, so figure
        // 0 is entry 1, hence figure + 1.
        main_->GotoFigure(figure, true, false);
        main_->ubTab->SetAktRow(1);
        ShowLegend(FigureLegend, static_cast<uint16_t>(figure + 1), kLegendModeFigure);
        Idle();
    }

    int LegendAreaHeight() const { return main_->shLegAbb->Height(); }
    // Pixels of the pane's first row that are not the background.
    int InkInFirstRow(legend::PLegend view)
    {
        // The mask drops the top byte of the colour, so only the three colour channels are
        // compared with white.
        int ink = 0;
        for (int y = 0; y < view->Pitch; ++y)
            for (int x = 0; x < view->ViewWidth; ++x)
                ink += (view->PaintBox->Canvas()->Pixels(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return ink;
    }
    std::string PaneText(legend::PLegend view) const
    {
        return std::string(reinterpret_cast<const char*>(view->Text.data()), view->TextLength);
    }
    // The middle of the k'th link of a pane's first row.
    static win::POINT OnLink(legend::PLegend view, std::size_t k)
    {
        // The y is half a row height, so the point is right only for links that lie on the first
        // row; at() throws if there is no k'th link.
        const legend::TLegendLink& link = view->Links.at(k);
        return {(link.StartX + link.EndX) / 2, view->Pitch / 2};
    }
    // A pane's press and release handlers.
    using TMouseHandler = std::function<void(T_Main&, vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)>;
    // Calls the form's handlers directly, without window messages. The release passes an empty
    // shift state because the button is already up by then.
    void Click(win::POINT p, const TMouseHandler& down, const TMouseHandler& up)
    {
        down(*main_, nullptr, vcl::mbLeft, {vcl::ssLeft}, p.x, p.y);
        up(*main_, nullptr, vcl::mbLeft, {}, p.x, p.y);
    }
};

TEST_F(LegendPanesMainTest, TheTableSwitchFitsTheLegendAreaToAShortTable)
{
    const int legendHeight = LegendAreaHeight();
    main_->ubTabClick(nullptr);
    EXPECT_EQ(main_->ubTab->AktRow(), 2);
    EXPECT_TRUE(main_->pmTabelle->Checked());
    EXPECT_TRUE(main_->PaintEnabled);
    // Loading trims the line end after the last row, so the pane holds two bytes less than the
    // file's text.
    EXPECT_EQ(PaneText(FigureLegend), TableOfRows(3).substr(0, TableOfRows(3).size() - 2));
    // The rows plus one pixel of frame above and one below.
    const int h = FigureLegend->LineCount * FigureLegend->Pitch + 2;
    EXPECT_EQ(FigureLegend->LineCount, 4);
    EXPECT_EQ(LegendAreaHeight(), h);
    // The extra 1 puts the bottom line of the frame just past the notebook's edge. The picture and
    // the label list must both end where the frame starts, which the next two checks compare.
    EXPECT_EQ(main_->shLegAbb->Top(), main_->nbZafirel->Height() - h + 1);
    EXPECT_EQ(main_->pbBild->Height(), main_->shLegAbb->Top());
    EXPECT_EQ(main_->dgRundum->Top() + main_->dgRundum->Height(), main_->shLegAbb->Top());
    EXPECT_GT(InkInFirstRow(FigureLegend), 20) << "the table's head row";

    // A second click goes back to the legend, and the area must regain the height it had before
    // the table was fitted.
    main_->ubTabClick(nullptr);
    EXPECT_EQ(main_->ubTab->AktRow(), 1);
    EXPECT_FALSE(main_->pmTabelle->Checked());
    EXPECT_EQ(PaneText(FigureLegend), "Figure 1, a legend of one line.");
    EXPECT_EQ(LegendAreaHeight(), legendHeight);
}

// 80 rows and a head row need more than half the notebook, so the height stops at half of it and
// the scroll bar gets a range above 0.
TEST_F(LegendPanesMainTest, ALongTableTakesHalfTheNotebook)
{
    Show(2);
    main_->ubTabClick(nullptr);
    EXPECT_EQ(LegendAreaHeight(), main_->nbZafirel->Height() / 2);
    // The pane's rows fill the frame; the rest scrolls.
    EXPECT_GT(main_->scVLegAbb->Max(), 0);
    EXPECT_EQ(main_->pbLegAbb->Top(), main_->shLegAbb->Top() + 1);
}

TEST_F(LegendPanesMainTest, TheLegendAreaFollowsTheWindowHeight)
{
    struct Case {
        int windowHeight;
        int legendHeight;
    };
    // The heights sit on both sides of two steps: from 514 to 513 the area drops from 85 to 68,
    // and from 497 to 496 from 68 to 51, 17 pixels each time.
    for (const Case c : {Case{600, 85}, Case{514, 85}, Case{513, 68}, Case{497, 68}, Case{496, 51}, Case{480, 51}}) {
        main_->SetHeight(c.windowHeight);
        main_->SetLegendHeight(false);
        EXPECT_EQ(LegendAreaHeight(), c.legendHeight) << c.windowHeight;
        EXPECT_EQ(main_->shLegAbb->Top(), main_->nbZafirel->Height() - c.legendHeight + 1) << c.windowHeight;
    }
}

TEST_F(LegendPanesMainTest, AFigureLinkInTheIllustrationPaneGoesThereOnTheSamePage)
{
    Show(0);
    ASSERT_EQ(FigureLegend->Links.size(), 2u);
    Click(OnLink(FigureLegend, 0), &T_Main::pbLegAbbMouseDown, &T_Main::pbLegAbbMouseUp);
    EXPECT_EQ(main_->CurrentFigure(), 2);
    EXPECT_EQ(main_->PageIndex(), kIllustrationPage);
}

TEST_F(LegendPanesMainTest, ALabelLinkSelectsItsRowWhenTheListHasIt)
{
    Show(0);
    // Taken once for both clicks; neither click changes the figure, so the layout and the link's
    // place stay the same.
    const win::POINT label = OnLink(FigureLegend, 1);
    main_->dgRundum->SetRowCount(1);
    Click(label, &T_Main::pbLegAbbMouseDown, &T_Main::pbLegAbbMouseUp);
    EXPECT_EQ(main_->dgRundum->Row(), 0) << "no row 1 in a list of one";
    EXPECT_EQ(main_->CurrentFigure(), 0);
    // With three rows the list has a row 1, so the same click now selects it.
    main_->dgRundum->SetRowCount(3);
    Click(label, &T_Main::pbLegAbbMouseDown, &T_Main::pbLegAbbMouseUp);
    EXPECT_EQ(main_->dgRundum->Row(), 1);
    EXPECT_EQ(main_->CurrentFigure(), 0);
}

TEST_F(LegendPanesMainTest, LinksInTheOtherPanesOpenTheFigurePage)
{
    struct Case {
        const char* pane;
        int16_t page;
        // Holds the address of the global view, so the loop reads the view current at that moment.
        legend::PLegend* view;
        TMouseHandler down;
        TMouseHandler up;
        uint8_t mode;
    };
    const Case cases[] = {
        {"contents", kContentsPage, &ContentsLegend, &T_Main::pbLegInhMouseDown, &T_Main::pbLegInhMouseUp,
         kLegendModeList},
        {"index", kIndexPage, &IndexLegend, &T_Main::pbLegRegMouseDown, &T_Main::pbLegRegMouseUp, kLegendModeList},
        {"tables", kTablesPage, &TablesLegend, &T_Main::pbLegTabMouseDown, &T_Main::pbLegTabMouseUp,
         kLegendModeList},
    };
    for (const Case& c : cases) {
        // Goes back to figure 1 before each case; otherwise the second case would already stand at
        // figure 2 and its click would prove nothing.
        Show(1);
        main_->ShowPage(c.page);
        // Entry 1 is figure 0's text. In list mode its label item is removed on loading, which
        // leaves the figure link alone at index 0.
        ShowLegend(*c.view, 1, c.mode);
        ASSERT_EQ((*c.view)->Links.size(), 1u) << c.pane << ": the label link is no link here";
        Click(OnLink(*c.view, 0), c.down, c.up);
        EXPECT_EQ(main_->CurrentFigure(), 2) << c.pane;
        EXPECT_EQ(main_->PageIndex(), kIllustrationPage) << c.pane;
    }
}

} // namespace
} // namespace zafirel
