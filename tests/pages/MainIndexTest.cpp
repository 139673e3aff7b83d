// The index and glossary page on a small index and glossary (see
// SearchListFixture.h) over the four figures of the illustration tests:
// search texts against the rows they select, an entry's hits and see-also
// items, opening a hit, following a see-also item, a look-up from a figure,
// the glossary text, the edit menu, and lists whose files are missing or
// damaged.

#include "LegendPanesTestFile.h"
#include "MainWindowFixture.h"

#include "data/SearchListFixture.h"

#include "controls/KSButton.h"
#include "data/LabelRecord.h"
#include "data/SearchList.h"
#include "data/Thumbnails.h"
#include "legend/LegendTypes.h"
#include "pages/MainLegends.h"

#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PaintBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zafirel {
namespace {

// Rows count from 0 in the order of the small index, so kZyklus at 8 is the last of its nine
// entries. A change to SmallIndex that inserts or moves an entry shifts these constants and the
// bare rows 0, 1, 2 and 5 used in the tests.
constexpr int kFuss = 3;
constexpr int kLamina = 4;
constexpr int kNervusVagus = 6;
constexpr int kVagus = 7;
constexpr int kZyklus = 8;

// The files have to exist before the window is created, so they are written in BeforeCreation.
// Derived fixtures override only WriteLists to leave the lists out or damage them, and keep the
// figures' texts.
class MainIndexTest : public MainWindowTest {
protected:
    void BeforeCreation() override
    {
        // Each legend names its own figure, so the text in the index pane tells which figure's
        // legend was loaded.
        files["kdl"] = test::TextFile({"Legend 0", "Legend 1", "Legend 2", "Legend 3"});
        // Only the second figure has a table text; the hit of "Zyklus" needs it to open the table.
        files["kdt"] = test::TextFile({"", "Table of figure 1", "", ""});
        WriteLists();
    }
    virtual void WriteLists()
    {
        dir_.Write("cd/DL/Zafi21.kdr", listtest::Encoded(listtest::SmallIndex()));
        dir_.Write("cd/DL/Zafi21.kdg", listtest::Encoded(listtest::SmallGlossary()));
    }
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main_->ShowPage(kIndexPage);
        Idle();
    }
    // Changing the text starts the search; Idle then lets the window finish its pending work, such
    // as painting, before a test reads the result.
    void Search(const std::string& text)
    {
        main_->edReg->SetText(text);
        Idle();
    }
    void Choose(int row)
    {
        main_->dgReg->SetRow(row);
        Idle();
    }
    static std::string IndexLegendText()
    {
        // The length comes from TextLength and not from a terminating zero, so an emptied pane
        // gives an empty string even if old characters are still in the buffer.
        return std::string(reinterpret_cast<const char*>(IndexLegend->Text.data()), IndexLegend->TextLength);
    }
    // The position is in screen coordinates, so tests compare it with points passed through
    // ClientToScreen.
    win::POINT Pointer()
    {
        win::POINT p{};
        win::GetCursorPos(&p);
        return p;
    }
};

TEST_F(MainIndexTest, SearchTextsSelectTheirRows)
{
    // The search may rewrite the box: "M. biceps" becomes "Musculus biceps", "(Nervus) v" loses
    // its brackets and "*Zyklus" is emptied. Where shown equals text, the input has to stay as
    // typed, even if it finds nothing, as with "1 2 3".
    const struct {
        const char* text; // Windows-1252
        int row;
        const char* shown; // the edit box's text after cleaning
    } cases[] = {
        {"A", 0, "A"},
        {"Arteria f", 1, "Arteria f"},
        {"\xC4r", 0, "\xC4r"}, // AR: Arteria comes first
        {"\xC4rz", 2, "\xC4rz"},
        {"\xE4RZ", 2, "\xE4RZ"},
        {"arzte", 2, "arzte"},
        {"Fu\xDF", kFuss, "Fu\xDF"},
        {"fuss", kFuss, "fuss"}, // beyond every key: the entry just before
        {"B", 2, "B"},           // nothing with B: the last entry before it
        {"M. biceps", 5, "Musculus biceps"},
        {"musculus (m.) b", 5, "musculus (m.) b"},
        {"(Nervus) v", kNervusVagus, "Nervus v"},
        {"Zz", kZyklus, "Zz"},
        {"*Zyklus", 0, ""},
        {"1 2 3", 0, "1 2 3"},
        {"", 0, ""},
    };
    // The cases share one window, so each starts from the row the last one left. "Zz" leaves row
    // 8, and "*Zyklus" must then move back to row 0.
    for (const auto& c : cases) {
        Search(c.text);
        EXPECT_EQ(main_->dgReg->Row(), c.row) << c.text;
        EXPECT_EQ(main_->edReg->Text(), c.shown) << c.text;
    }
}

TEST_F(MainIndexTest, TypingLetterByLetterSelectsTheRowAtEachStep)
{
    // With the focus in the edit box, the row a search selects must not write its title back.
    // After "Ner" the box has to hold just "Ner" for the next letter to make "Nerx".
    main_->edReg->SetFocus();
    const struct {
        char typed;
        // The last step goes past the match: "Nerx" sorts after "Nervus vagus" and before "Vagus",
        // so the entry just before it, still row 6, stays selected.
        int row;
    } steps[] = {{'N', kNervusVagus}, {'e', kNervusVagus}, {'r', kNervusVagus}, {'x', kNervusVagus}};
    for (const auto& s : steps) {
        win::SendMessage(main_->edReg->Handle(), win::WM_CHAR, static_cast<uint8_t>(s.typed), 0);
        Idle();
        EXPECT_EQ(main_->dgReg->Row(), s.row) << s.typed;
    }
    EXPECT_EQ(main_->edReg->Text(), "Nerx") << "typing is not undone by the search";
}

TEST_F(MainIndexTest, TheChosenEntryShowsItsHitsSeeAlsoItemsAndLegend)
{
    Choose(kFuss);
    // The first number of a hit is the figure counted from 1, while SelectedIndexFigure counts
    // from 0: {1, 1} is figure 0 with "Legend 0". The hits are not sorted by figure, as {1, 2}
    // comes last.
    EXPECT_EQ(IndexHits, (std::vector<TIndexHit>{{1, 1}, {2, 0}, {3, 0}, {4, 0}, {1, 2}}));
    EXPECT_TRUE(main_->dgIconReg->Visible());
    EXPECT_EQ(main_->dgIconReg->ColCount(), 5);
    EXPECT_EQ(main_->dgIconReg->Col(), 0);
    ASSERT_EQ(main_->lbSiehe->Items()->Count(), 1);
    EXPECT_EQ(main_->lbSiehe->Items()->Strings(0), "vgl. Zyklus");
    EXPECT_TRUE(main_->lbSiehe->Enabled());
    EXPECT_EQ(main_->lbSiehe->ItemIndex(), 0);
    EXPECT_EQ(IndexLegendText(), "Legend 0");
    // Three of five thumbnails show: only the right arrow can move on.
    EXPECT_FALSE(main_->ubIconRegLeft->Enabled());
    EXPECT_TRUE(main_->ubIconRegRight->Enabled());
    // The margin goes with the arrow's state: -1 on the disabled one, 0 on the enabled one.
    EXPECT_EQ(main_->ubIconRegLeft->Margin(), -1);
    EXPECT_EQ(main_->ubIconRegRight->Margin(), 0);
    EXPECT_EQ(main_->SelectedIndexFigure(), 0);

    // Column 1 is the hit {2, 0}, so the legend and the selected figure both move to index 1.
    main_->dgIconReg->SetCol(1);
    Idle();
    EXPECT_EQ(IndexLegendText(), "Legend 1");
    EXPECT_EQ(main_->SelectedIndexFigure(), 1);

    Choose(kLamina);
    EXPECT_EQ(IndexHits, (std::vector<TIndexHit>{{3, 1}})) << "only the hit on a figure of the atlas";
    EXPECT_FALSE(main_->lbSiehe->Enabled());

    // This entry follows one that had a hit, so the grid, the arrows and the legend must be
    // cleared and not merely left alone.
    Choose(kVagus);
    EXPECT_TRUE(IndexHits.empty());
    EXPECT_FALSE(main_->dgIconReg->Visible());
    EXPECT_FALSE(main_->ubIconRegLeft->Enabled());
    EXPECT_FALSE(main_->ubIconRegRight->Enabled());
    EXPECT_EQ(IndexLegend->TextLength, 0) << "the pane emptied";
    EXPECT_EQ(main_->SelectedIndexFigure(), -1);
    ASSERT_EQ(main_->lbSiehe->Items()->Count(), 2);
    EXPECT_EQ(main_->lbSiehe->Items()->Strings(1), "vgl. b-Zellen");
}

TEST_F(MainIndexTest, TheArrowsStepThroughTheHits)
{
    // The first hit is selected after the choice, so the right arrow has to come first; the left
    // one is still disabled.
    Choose(kFuss);
    main_->ubIconRegRight->Click();
    Idle();
    EXPECT_EQ(main_->dgIconReg->Col(), 1);
    EXPECT_EQ(IndexLegendText(), "Legend 1");
    main_->ubIconRegLeft->Click();
    Idle();
    EXPECT_EQ(main_->dgIconReg->Col(), 0);
    EXPECT_EQ(IndexLegendText(), "Legend 0");
}

TEST_F(MainIndexTest, ARepaintOfTheHitsKeepsTheLegendWhereItWasScrolled)
{
    Choose(kFuss);
    IndexLegend->Text[0] = 'X'; // a load of the legend again would put back its "L"
    // Invalidate only marks the grid for painting. Without Idle nothing would be painted and the
    // check below would prove nothing.
    main_->dgIconReg->Invalidate();
    Idle();
    EXPECT_EQ(IndexLegend->Text[0], 'X');
}

TEST_F(MainIndexTest, OpeningAHitShowsItsFigureAndPointsAtItsStructure)
{
    Choose(kNervusVagus); // figure 1, label 2: the arrow
    main_->dgIconRegDblClick(main_->dgIconReg);
    EXPECT_EQ(main_->CurrentFigure(), 0);
    EXPECT_EQ(main_->PageIndex(), kIllustrationPage);
    int16_t x = 0, y = 0, angle = 0;
    // The marker is looked up in the picture box's own coordinates, over its whole area. A result
    // of 0 means no marker, and the position is then of no use, so the test stops.
    ASSERT_NE(BestMarkerOfLabel(2, x, y, angle, {0, 0, main_->pbBild->Width(), main_->pbBild->Height()}), 0);
    ASSERT_EQ(angle, 45);
    const win::POINT marker = main_->pbBild->ClientToScreen({x, y});
    // 5 pixels at 45 degrees are 5 x 0.707 = 3.5 along each axis, rounded to 4. The y value falls
    // because screen coordinates grow downwards.
    EXPECT_EQ(Pointer().x, marker.x + 4) << "5 pixels out along 45 degrees";
    EXPECT_EQ(Pointer().y, marker.y - 4);

    // Opening the first hit left the index page, so it is shown again before the second search.
    main_->ShowPage(kIndexPage);
    Search("Zyklus"); // figure 2, in its table
    main_->dgIconRegDblClick(main_->dgReg);
    EXPECT_EQ(main_->CurrentFigure(), 1);
    EXPECT_EQ(main_->ubTab->GetAktRow(), kTabStateOpen);
    // A hit in a table has no marker to point at; the pointer goes to a fixed place in the legend
    // pane instead.
    const win::POINT pane = main_->pbLegAbb->ClientToScreen({20, 16});
    EXPECT_EQ(Pointer().x, pane.x);
    EXPECT_EQ(Pointer().y, pane.y);
    EXPECT_EQ(main_->Navigation.History().Count(), 2);
}

TEST_F(MainIndexTest, AnEntryWithoutHitsFollowsItsSeeAlsoItem)
{
    Choose(kVagus);
    // With no hit to open, the double click on the list follows the selected see-also item and
    // stays on the index page.
    main_->dgIconRegDblClick(main_->dgReg);
    Idle();
    EXPECT_EQ(main_->PageIndex(), kIndexPage);
    EXPECT_EQ(main_->edReg->Text(), "Nervus vagus");
    EXPECT_EQ(main_->dgReg->Row(), kNervusVagus);
    EXPECT_TRUE(main_->edReg->Focused());

    main_->lbSiehe->SetItemIndex(0); // "siehe Vagus (N. X)"
    main_->lbSieheDblClick(main_->lbSiehe);
    Idle();
    // The leading "siehe" and the bracketed part are dropped, but the blank before the bracket
    // stays in the box.
    EXPECT_EQ(main_->edReg->Text(), "Vagus ");
    EXPECT_EQ(main_->dgReg->Row(), kVagus);

    Choose(kZyklus);
    main_->lbSiehe->SetItemIndex(-1);
    main_->lbSieheDblClick(main_->lbSiehe);
    EXPECT_EQ(main_->dgReg->Row(), kZyklus) << "no item chosen: nothing followed";
}

TEST_F(MainIndexTest, ALookUpFromAFigureChoosesTheHitOnThatFigure)
{
    main_->GotoFigure(0, true, false);
    main_->ShowPage(kIllustrationPage);
    // The flag is set before the text and the page change, so that it is already in force when the
    // search runs. A plain choice of this entry selects column 0.
    IndexFromFigure = true;
    main_->edReg->SetText("Fu\xDF");
    main_->edReg->SelectAll();
    main_->ShowPage(kIndexPage);
    Idle();
    EXPECT_EQ(main_->dgReg->Row(), kFuss);
    // Figure 1 occurs in columns 0 and 4, as {1, 1} and {1, 2}; the later one wins.
    EXPECT_EQ(main_->dgIconReg->Col(), 4) << "the last hit on figure 1";
    EXPECT_EQ(main_->SelectedIndexFigure(), 0);
}

TEST_F(MainIndexTest, ChoosingARowInTheListWritesItsPlainTitleWithoutSearchingAgain)
{
    // The list has the focus here, as when a user moves through it; the title of the chosen row
    // then goes into the edit box.
    main_->dgReg->SetFocus();
    Choose(5);
    // The two blanks belong to the entry's plain title and are kept, unlike the single blank in
    // the text made from "M. biceps".
    EXPECT_EQ(main_->edReg->Text(), "Musculus  biceps");
    Choose(2);
    EXPECT_EQ(main_->edReg->Text(), "\xC4rzte");
    EXPECT_EQ(main_->dgReg->Row(), 2);
    ASSERT_TRUE(IndexList);
    // The flag must be on again after both choices.
    EXPECT_TRUE(IndexList->SearchEnabled);
}

TEST_F(MainIndexTest, TheGlossaryShowsTheChosenEntrysText)
{
    main_->edGlos->SetText("ant");
    Idle();
    EXPECT_EQ(main_->dgGlos->Row(), 1);
    EXPECT_EQ(main_->meGlos->Text(), "vorn gelegen");
    // An empty text goes back to the first entry, whose text has two lines joined by a carriage
    // return and line feed.
    main_->edGlos->SetText("");
    Idle();
    EXPECT_EQ(main_->meGlos->Text(), "Anhangsgebilde.\r\nZweite Zeile.");

    main_->edGlos->SetFocus();
    for (const win::WORD k : {win::VK_DOWN, win::VK_NEXT}) {
        // The handler takes the key by reference and sets it to 0 once used, so it needs a copy
        // that can be changed.
        win::WORD key = k;
        main_->edGlosKeyDown(main_->edGlos, key, {});
        EXPECT_EQ(key, 0);
        EXPECT_TRUE(main_->dgGlos->Focused());
        // The key has moved the focus to the list; it goes back so that the next key is tried from
        // the edit box too.
        main_->edGlos->SetFocus();
    }
    win::WORD other = 'A';
    main_->edGlosKeyDown(main_->edGlos, other, {});
    EXPECT_EQ(other, 'A');
}

TEST_F(MainIndexTest, TheEditMenuActsOnTheBoxUnderThePointer)
{
    Search("Nervus");
    main_->edReg->SetFocus();
    main_->edReg->SetSelStart(0);
    const win::POINT overEdit = main_->edReg->ClientToScreen({5, 5});
    // The menu picks its box by the pointer's position, so the pointer must be placed before the
    // popup handler runs.
    win::SetCursorPos(overEdit.x, overEdit.y);
    main_->pmEditPopup(nullptr);
    EXPECT_EQ(main_->ActiveControl(), main_->edReg);
    for (vcl::TMenuItem* item : {main_->pAusschneiden, main_->pKopieren, main_->pEinfuegen, main_->pLoeschen})
        EXPECT_TRUE(item->Visible());
    EXPECT_FALSE(main_->pAusschneiden->Enabled()) << "nothing selected";
    // Copying needs no selection, since it then takes the whole text; cutting does.
    EXPECT_TRUE(main_->pKopieren->Enabled());

    main_->edReg->SetSelStart(0);
    main_->pKopierenClick(nullptr);
    EXPECT_EQ(vcl::Clipboard()->AsText(), "Nervus") << "nothing selected: the whole text";
    main_->edReg->SetSelStart(0);
    main_->edReg->SetSelLength(3);
    main_->pAusschneidenClick(nullptr);
    // Cutting "Ner" leaves the caret at the start, so the paste below puts the text together
    // again.
    EXPECT_EQ(main_->edReg->Text(), "vus");
    main_->pEinfuegenClick(nullptr);
    EXPECT_EQ(main_->edReg->Text(), "Nervus");
    main_->edReg->SelectAll();
    main_->pLoeschenClick(nullptr);
    EXPECT_EQ(main_->edReg->Text(), "");
    EXPECT_EQ(main_->dgReg->Row(), 0) << "deleting searched again";

    const win::POINT overMemo = main_->meGlos->ClientToScreen({5, 5});
    win::SetCursorPos(overMemo.x, overMemo.y);
    main_->pmEditPopup(nullptr);
    EXPECT_EQ(main_->ActiveControl(), main_->meGlos);
    // Over the glossary text only copying is offered; the commands that would change the text are
    // hidden.
    EXPECT_FALSE(main_->pAusschneiden->Visible());
    EXPECT_FALSE(main_->pEinfuegen->Visible());
    EXPECT_FALSE(main_->pLoeschen->Visible());
    EXPECT_TRUE(main_->pKopieren->Visible());
    EXPECT_TRUE(main_->pKopieren->Enabled());
}

class MainIndexWithoutListsTest : public MainIndexTest {
protected:
    // Nothing is written, so the window is created with neither list file in the folder.
    void WriteLists() override {}
};

TEST_F(MainIndexWithoutListsTest, ListsWithoutFilesShowOneEmptyRowAndFindNothing)
{
    EXPECT_EQ(main_->dgReg->RowCount(), 1);
    EXPECT_EQ(main_->dgGlos->RowCount(), 1);
    Search("Nervus");
    EXPECT_EQ(main_->dgReg->Row(), 0);
    EXPECT_TRUE(IndexHits.empty());
    EXPECT_FALSE(main_->dgIconReg->Visible());
    // There is neither a hit to open nor a see-also item to follow, so the double click must leave
    // the page as it is.
    main_->dgIconRegDblClick(main_->dgReg);
    EXPECT_EQ(main_->PageIndex(), kIndexPage);
}

class MainIndexDamagedTest : public MainIndexTest {
protected:
    // The bytes are changed after encoding, so the file keeps its length and the start of its
    // header.
    void WriteLists() override
    {
        std::string index = listtest::Encoded(listtest::SmallIndex());
        // The tree's position is three bytes, lowest first: 0x34, 0x12, 0x00 would give 0x1234.
        // The casts keep bytes above 127 from turning negative where char is signed.
        const size_t tree = uint8_t(index[6]) | uint8_t(index[7]) << 8 | uint8_t(index[8]) << 16;
        // Every pointer of the root leads back to the root; every entry
        // position past the file.
        for (size_t i = tree + 4; i < index.size(); ++i)
            index[i] = 0;
        // Nine entries of three bytes each start at byte 10. Filled with 0xF0, each position reads
        // 0xF0F0F0, about 15.8 million.
        for (size_t i = 10; i < 10 + 3 * 9; ++i)
            index[i] = static_cast<char>(0xF0);
        dir_.Write("cd/DL/Zafi21.kdr", index);
    }
};

TEST_F(MainIndexDamagedTest, ADamagedFileEndsEverySearchWithoutARow)
{
    // The number of entries is untouched by the damage, so the list still shows nine rows.
    EXPECT_EQ(main_->dgReg->RowCount(), 9);
    // A search that followed the pointers without a limit would go round the root for good, so
    // reaching the checks is part of the test.
    for (const char* text : {"A", "Nervus", "Zyklus", "B"}) {
        Search(text);
        EXPECT_EQ(main_->dgReg->Row(), 0) << text;
    }
    EXPECT_TRUE(IndexHits.empty());
}

} // namespace
} // namespace zafirel
