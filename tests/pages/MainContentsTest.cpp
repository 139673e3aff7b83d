// The contents page of the main window on a small chapter index: the hint
// from the second move in a region, a click outside every region doing
// nothing, remembered rows and columns, Page Up and Down wrapping, the
// thumbnails held to the atlas's figures, the caption naming a figure's
// chapter and the contents page following the current figure.

#include "MainWindowFixture.h"

#include "pages/ContentsPage.h"
#include "pages/TablesPage.h"
#include "viewer/ProgramCursors.h"

#include "data/StoreFixture.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/PopupMenu.h"

#include <fstream>

namespace zafirel {
namespace {

using storetest::Bytes;

// The stream is a temporary and closes at the end of the statement, so the bytes are in the file
// before the program reads it.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Chapter 1 at (0, 0) - (20, 20), chapter 2 at (30, 0) - (50, 20).
std::vector<uint8_t> ContentsFile()
{
    Bytes regions;
    regions.U16(0);
    // Each region is a square with its hint at (x + 5, 8), so chapter 2 has its hint at (35, 8).
    // The strip between x = 20 and x = 30 belongs to no chapter, and the hint test uses it as the
    // outside.
    for (int16_t k = 1; k <= 2; ++k) {
        const int16_t x = static_cast<int16_t>(30 * (k - 1));
        regions.I16(k).I16(4).I16(static_cast<int16_t>(x + 5)).I16(8).I16(0).I16(0);
        regions.I16(x).I16(0).I16(static_cast<int16_t>(x + 20)).I16(0);
        regions.I16(static_cast<int16_t>(x + 20)).I16(20).I16(x).I16(20);
    }
    // The size of this picture, 60 by 30, is the size the paint box takes.
    const std::vector<uint8_t> picture = viewertest::PatternBmp(60, 30, [](int, int) { return 200; });
    Bytes f;
    f.U16(0).U32(static_cast<uint32_t>(regions.Size())).Append(regions.Data());
    f.U32(static_cast<uint32_t>(picture.size())).Append(picture);
    return f.Data();
}

// Packs first figure, count and remembered column from the low bits up: Sub(3, 5, 4) is
// 0x04050003. A value of 0 is kept for headings.
uint32_t Sub(uint16_t first, uint8_t count, uint8_t column)
{
    return first | (uint32_t{count} << 16) | (uint32_t{column} << 24);
}

// The small atlas has figures 0 to 3.
std::vector<uint8_t> ChapterFile()
{
    // Three named headings and "Kapitel 4" to "Kapitel 11" make eleven chapters, so paging back
    // from the first has a last one to reach.
    Bytes block;
    auto record = [&](uint32_t value, const std::string& name) { block.U32(value).ShortText(name); };
    record(0, "Kopf");
    record(Sub(0, 3, 1), "Schädel");
    record(Sub(3, 5, 4), "Gesicht"); // figures 4 .. 7 lie outside the atlas
    record(0, "Hals");              // no sub-chapters
    record(0, "Rumpf");
    record(Sub(200, 2, 0), "Nirgends"); // none of its figures in the atlas
    for (int c = 4; c <= 11; ++c)
        record(0, "Kapitel " + std::to_string(c));
    Bytes f;
    f.U16(0).U32(static_cast<uint32_t>(block.Size())).Append(block.Data());
    return f.Data();
}

class MainContentsTest : public MainWindowTest {
protected:
    // Both files must be in place before the window is made, since it reads them then. The chapter
    // index goes into the language folder, the regions and picture beside it in CdDir.
    void BeforeCreation() override
    {
        WriteFile(CdDir + "Zafi21.kdh", ContentsFile());
        mkdir((CdDir + "DL").c_str(), 0755);
        WriteFile(CdDir + "DL/Zafi21.kdi", ChapterFile());
    }
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The window showed its first chapter before the small atlas was
        // there; again, with its figures.
        main_->ShowFirstChapter();
    }
    void Move(int x, int y) { main_->pbInhMouseMove(main_->pbInh, {}, x, y); }
    void Key(win::WORD key)
    {
        // The handler takes the key by reference and sets it to 0 once it has used it, so it needs
        // a variable of its own to change.
        win::WORD k = key;
        main_->ContentsKeyDown(k, {});
        EXPECT_EQ(k, 0) << "the page took the key";
    }
    // Opens a chapter without moving the mouse: the click reads RequestedChapter, which a move
    // over a region would have set.
    void Chapter(int16_t c)
    {
        RequestedChapter = c;
        main_->pbInhClick(main_->pbInh);
    }
};

// The grid's Tag is the sub-chapter's first figure and its columns are the figures after it.
// "Schädel" was written as Sub(0, 3, 1), which gives Tag 0, three columns and column 1.
TEST_F(MainContentsTest, TheFirstChapterShowsWithItsRememberedColumn)
{
    EXPECT_EQ(main_->pbInh->Width(), 60);
    EXPECT_EQ(main_->pbInh->Height(), 30);
    EXPECT_EQ(main_->pmHK[1]->Caption(), "Hals");
    EXPECT_EQ(CurrentChapter, 1);
    EXPECT_EQ(main_->laHauptKap->Caption(), "Kopf");
    EXPECT_EQ(main_->dgKapitel->RowCount(), 2);
    EXPECT_EQ(main_->dgKapitel->Row(), 0);
    EXPECT_EQ(main_->dgIconInh->Tag(), 0);
    EXPECT_EQ(main_->dgIconInh->ColCount(), 3);
    EXPECT_EQ(main_->dgIconInh->Col(), 1);
}

TEST_F(MainContentsTest, TheHintComesFromTheSecondMoveAndAClickOutsideDoesNothing)
{
    Move(35, 5);
    EXPECT_EQ(RequestedChapter, 2);
    EXPECT_FALSE(main_->pbInh->ShowHint());
    EXPECT_EQ(main_->pbInh->Cursor(), cuHand);
    Move(36, 6);
    EXPECT_TRUE(main_->pbInh->ShowHint());
    EXPECT_EQ(main_->pbInh->Hint(), "Hals");
    // Starting from -1 shows that both coordinates are really written.
    int x = -1;
    int y = -1;
    ChapterHintPos(2, x, y);
    EXPECT_EQ(x, 35);
    EXPECT_EQ(y, 8);

    Move(25, 5);
    EXPECT_EQ(RequestedChapter, 0);
    EXPECT_FALSE(main_->pbInh->ShowHint());
    EXPECT_EQ(main_->pbInh->Hint(), "");
    EXPECT_EQ(main_->pbInh->Cursor(), cuDefault);
    main_->pbInhClick(main_->pbInh);
    EXPECT_EQ(CurrentChapter, 1) << "a click outside every region";

    // One move after coming back is enough for the click, as the chapter is set at once and only
    // the hint waits for a second move.
    Move(36, 6);
    main_->pbInhClick(main_->pbInh);
    EXPECT_EQ(CurrentChapter, 2);
    EXPECT_EQ(main_->laHauptKap->Caption(), "Hals");
}

TEST_F(MainContentsTest, AChapterKeepsItsRowAndASubChapterItsColumn)
{
    // GetLastRow counts from 1 and the grid from 0, so row 1 is remembered as 2. "Gesicht" names
    // figures 3 to 7 with column 4; one of them exists, so the column falls back to 0.
    main_->dgKapitel->SetRow(1);
    EXPECT_EQ(GetLastRow(1), 2);
    EXPECT_EQ(main_->dgIconInh->Tag(), 3);
    EXPECT_EQ(main_->ContentsThumbs, 1) << "only figure 3 of the sub-chapter is in the atlas";
    EXPECT_EQ(main_->dgIconInh->Col(), 0) << "the remembered column held to the figures shown";
    main_->dgKapitel->SetRow(0);
    main_->dgIconInh->SetCol(2);

    // Going away to chapter 3 and back shows that row 0 and column 2 come from what was
    // remembered, not from the grids' last state.
    Chapter(3);
    EXPECT_EQ(main_->laHauptKap->Caption(), "Rumpf");
    EXPECT_EQ(main_->ContentsThumbs, 0);
    Chapter(1);
    EXPECT_EQ(main_->dgKapitel->Row(), 0);
    EXPECT_EQ(main_->dgIconInh->Col(), 2);
}

TEST_F(MainContentsTest, PageUpAndDownStepThroughTheChaptersAndWrap)
{
    Key(win::VK_PRIOR);
    EXPECT_EQ(CurrentChapter, 11);
    EXPECT_EQ(main_->laHauptKap->Caption(), "Kapitel 11");
    EXPECT_EQ(main_->dgKapitel->RowCount(), 1) << "a chapter without sub-chapters keeps one row";
    Key(win::VK_NEXT);
    EXPECT_EQ(CurrentChapter, 1);
    Key(win::VK_NEXT);
    EXPECT_EQ(CurrentChapter, 2);
    // Chapter 2 has no thumbnails: the key is still taken, but the column has nowhere to go.
    Key(win::VK_RIGHT);
    EXPECT_EQ(main_->dgIconInh->Col(), 0);
}

TEST_F(MainContentsTest, OnlyFiguresOfTheAtlasAreOpened)
{
    // Chapter 3's only sub-chapter starts at figure 200, so the double click has nothing to open
    // and the page stays.
    Chapter(3);
    main_->dgIconInhDblClick(main_->dgIconInh);
    EXPECT_EQ(main_->CurrentFigure(), -1);
    EXPECT_EQ(main_->PageIndex(), kContentsPage);

    Chapter(1);
    // The figure opened is Tag plus column, here 0 + 1.
    main_->dgIconInhDblClick(main_->dgIconInh);
    EXPECT_EQ(main_->CurrentFigure(), 1);
    EXPECT_EQ(main_->PageIndex(), kIllustrationPage);
    EXPECT_EQ(main_->Caption(), "Zafirel  [Kopf  -  Schädel]");
}

TEST_F(MainContentsTest, TheContentsPageFollowsTheCurrentFigure)
{
    main_->ShowPage(kIllustrationPage);
    // Figure 3 is the first of "Gesicht", the second row of chapter 1. Choosing chapter 3 next
    // moves the contents elsewhere, so the page has to find its way back when it is shown.
    main_->GotoFigure(3, true, false);
    EXPECT_EQ(main_->Caption(), "Zafirel  [Kopf  -  Gesicht]");
    Chapter(3);
    main_->ShowPage(kContentsPage);
    EXPECT_EQ(CurrentChapter, 1);
    EXPECT_EQ(main_->dgKapitel->Row(), 1);
    EXPECT_EQ(main_->dgIconInh->Tag() + main_->dgIconInh->Col(), 3);
}

TEST_F(MainContentsTest, TheChapterMenuMarksTheCurrentChapterAndChoosesAnother)
{
    // The menu's items take their states before it pops up.
    for (int i = 0; i < T_Main::kMainChapters; ++i)
        main_->pmHK[i]->SetEnabled(false);
    // The items count from 0 and the chapters from 1, so item 1 opens chapter 2.
    main_->pmHKClick(main_->pmHK[1]);
    EXPECT_EQ(CurrentChapter, 2);
    EXPECT_EQ(main_->laHauptKap->Caption(), "Hals");
}

TEST_F(MainContentsTest, AChangeOfLanguageReplacesTheTitlesOnlyWhenEveryFileReads)
{
    main_->dgKapitel->SetRow(1);
    mkdir((CdDir + "EL").c_str(), 0755);
    Bytes block;
    block.U32(0).ShortText("Head").U32(Sub(9, 9, 9)).ShortText("Skull").U32(Sub(9, 9, 9)).ShortText("Face");
    Bytes english;
    english.U16(0).U32(static_cast<uint32_t>(block.Size())).Append(block.Data());
    WriteFile(CdDir + "EL/Zafi21.kdi", english.Data());
    LangDir = "EL\\";
    // The English chapter file is there already. That the old titles stay shows that nothing is
    // replaced until the other files have been read too.
    EXPECT_ANY_THROW(main_->ReloadPageLists()) << "no English abbreviation file";
    EXPECT_EQ(main_->laHauptKap->Caption(), "Kopf");
    EXPECT_EQ(main_->pmHK[0]->Caption(), "Kopf");

    std::ofstream(CdDir + "EL/Zafi21.kdy", std::ios::binary) << "!Abbr\r\n#1\tA.\r\nA.\tArtery\r\n";
    main_->ReloadPageLists();
    EXPECT_EQ(main_->laHauptKap->Caption(), "Head");
    EXPECT_EQ(main_->pmHK[0]->Caption(), "Head");
    EXPECT_EQ(main_->pmHK[1]->Caption(), "Hals") << "a title the other file lacks stays";
    // The chapter counts from 1 and the sub-chapter from 0, so this is the second one under
    // "Head".
    EXPECT_EQ(SubChapterName(1, 1), "Face");
    EXPECT_EQ(main_->dgKapitel->Row(), 1) << "the row shown stays";
    // The English records name figure 9, yet the grid still starts at 3: only titles are taken
    // over.
    EXPECT_EQ(main_->dgIconInh->Tag(), 3) << "the figures stay";
    EXPECT_FALSE(TableList) << "no English list of tables: the page has none";
    // Goes back to the folder that BeforeCreation fills.
    LangDir = "DL\\";
}

} // namespace
} // namespace zafirel
