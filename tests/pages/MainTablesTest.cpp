// The abbreviation tables and the tables page of the main window: rows,
// gaps and term widths from the abbreviation file; a chosen table's
// figures with the thumbnail chosen since kept over a repaint; its pane
// after a page switch; opening with the table; the go-to dialog's list
// held to the atlas.

#include "MainWindowFixture.h"

#include "pages/TablesPage.h"
#include "windows/GeheZu.h"

#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/StringGrid.h"
#include "platform/vcl/TabSet.h"

#include <fstream>

namespace zafirel {
namespace {

class MainTablesTest : public MainWindowTest {
protected:
    void BeforeCreation() override
    {
        mkdir((CdDir + "DL").c_str(), 0755);
        std::ofstream(CdDir + "DL/Zafi21.kdy", std::ios::binary)
            << "!Abk\r\n$Abk\xfcrzungen\r\n#2\tProc.\r\nA.\tArteria\r\n\r\nV.\tVena\r\n"
               "!Pr\xe4" "fixe\r\n#1\thyper-\r\na-\tohne\r\n#0\t\r\n";
        std::ofstream(CdDir + "DL/Zafi21.kdv", std::ios::binary)
            << "Atemwege\xb6" "2,1,9\r\nGefäße\xb6" "3\r\nLeer\xb6x\r\n";
    }
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The list was read before the small atlas was there; again, with its figures.
        main_->LoadTableFile();
    }
};

TEST_F(MainTablesTest, TheAbbreviationGridsTakeTheirRowsGapsAndCaptions)
{
    EXPECT_EQ(main_->tsAPS->Tabs()->Strings(0), "Abk");
    EXPECT_EQ(main_->tsAPS->Tabs()->Strings(1), "Pr\xe4" "fixe");
    EXPECT_EQ(main_->laAbk->Caption(), "Abk\xfcrzungen");
    ASSERT_EQ(main_->sgAbk->RowCount(), 2);
    EXPECT_EQ(main_->sgAbk->Cells(0, 1), "V.\tVena");
    EXPECT_EQ(main_->sgAbk->RowHeights(0), main_->sgAbk->RowHeights(1) + 8) << "the empty line after the first row";
    EXPECT_GT(main_->sgAbk->Tag(), 4);
    EXPECT_EQ(main_->sgPrae->RowCount(), 1);
    EXPECT_EQ(main_->sgSuff->Tag(), 0) << "an empty sample";
}

TEST_F(MainTablesTest, AChosenTablesThumbnailStaysChosenOverARepaintAndOpensWithTheTable)
{
    main_->ShowPage(kTablesPage);
    Idle();
    ASSERT_EQ(TableFigures.Count, 2) << "figure 9 lies outside the atlas";
    EXPECT_EQ(main_->TablesPaneFigure(), 2);
    EXPECT_EQ(main_->dgIconTab->RowCount(), 2);
    main_->dgIconTab->SetRow(1);
    main_->dgTab->Invalidate();
    Idle();
    EXPECT_EQ(main_->dgIconTab->Row(), 1);
    EXPECT_EQ(main_->TableThumbFigure(), 1);

    // After a page switch the pane shows the chosen table, not entry 0.
    main_->ShowPage(kIndexPage);
    main_->ShowPage(kTablesPage);
    EXPECT_EQ(main_->TablesPaneFigure(), 2);

    main_->dgIconTabDblClick(main_->dgIconTab);
    EXPECT_EQ(main_->CurrentFigure(), 1);
    EXPECT_EQ(main_->PageIndex(), kIllustrationPage);
}

TEST_F(MainTablesTest, ATableWithoutFiguresOfTheAtlasOpensNothing)
{
    main_->ShowPage(kTablesPage);
    main_->dgTab->SetRow(2);
    Idle();
    EXPECT_EQ(TableFigures.Count, 0);
    const int32_t before = main_->CurrentFigure();
    main_->dgIconTabDblClick(main_->dgIconTab);
    EXPECT_EQ(main_->CurrentFigure(), before);
    EXPECT_EQ(main_->PageIndex(), kTablesPage);
}

TEST_F(MainTablesTest, TheGoToListHoldsTheAtlasFiguresAndTypingChoosesAmongThem)
{
    GotoIndex = -1;
    T_GeheZu dialog(nullptr, FigureCount);
    ASSERT_EQ(dialog.lbZaf->Items()->Count(), 4);
    dialog.FormShow(&dialog);
    EXPECT_EQ(dialog.lbZaf->ItemIndex(), 0);
    EXPECT_EQ(dialog.edZaf->Text(), "1");
    for (const auto& [typed, item] : std::vector<std::pair<std::string, int>>{
             {"2", 1}, {"2b", 2}, {"999999", 3}, {"\xe4\xf6", 0}, {"", 0}}) {
        dialog.edZaf->SetText(typed);
        EXPECT_EQ(dialog.lbZaf->ItemIndex(), item) << typed;
    }
    dialog.lbZaf->SetItemIndex(3);
    dialog.lbZafDblClick(dialog.lbZaf);
    EXPECT_EQ(GotoIndex, 3);
    EXPECT_EQ(dialog.ModalResult(), 1);
}

} // namespace
} // namespace zafirel
