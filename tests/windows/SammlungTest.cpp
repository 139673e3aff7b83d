// The collection window: adding, selecting, removing and reordering
// entries, the column width, the viewer commands it sends, and the file it
// keeps up to date.

#include "windows/Sammlung.h"

#include "ViewerCommandReceiver.h"
#include "windows/StartupState.h"
#include "windows/ViewerCommand.h"

#include "controls/ButtonGlyphs.h"
#include "controls/CaptionBarItems.h"
#include "controls/SystemButtons.h"
#include "data/AtlasLanguage.h"
#include "data/AtlasStore.h"
#include "data/CollectionFile.h"
#include "data/Texts.h"
#include "resources/ResourceFiles.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/Script.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Backend.h"
#include "platform/kernel/PathMap.h"
#include "platform/kernel/TempDir.h"
#include "platform/user/Session.h"
#include "platform/user/Messaging.h"
#include "platform/user/SysCommands.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/SpeedButton.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

namespace zafirel {
namespace {

using test::TSentCommand;

// Works the collection window through its public methods and event handlers, and compares three
// views of the result: the record in memory, the file on disk and the commands the receiver got.
// The window finds its file through the global WinDir, which points into a temporary directory
// here, and accepts figures from 0 to FigureCount - 1. Open loads the file and Close frees the
// window, which saves it, so a Close followed by Open carries a collection over. OpenAnswering
// does the same with scripted input ready for a message box.
class SammlungTest : public ::testing::Test {
protected:
    SammlungTest()
    {
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
        Language = 1;
        SetStringTable(ParseStringTable(*ResourceFile("strings/Texts.txt")));
        RegisterControlLayoutClasses();
        FigureCount = 36;
        // The file name is appended directly to WinDir, so the path must end in a backslash.
        WinDir = kernel::ToWindowsPath(dir_.Path()) + "\\";
        receiver_ = std::make_unique<test::ViewerCommandReceiver>();
    }
    ~SammlungTest() override
    {
        // Freeing the window saves the collection, so it must happen before WinDir and FigureCount
        // are cleared below.
        window.reset();
        receiver_.reset();
        // Only OpenAnswering installs a backend; in the other tests the pointer stays null.
        if (backend_) {
            EXPECT_EQ(backend_->ErrorCount(), 0);
            zf::user::SetBackend(nullptr);
        }
        MainHandle = nullptr;
        FigureCount = 0;
        WinDir.clear();
        zf::user::ResetWindowManager();
    }

    // Opens the window with input for the message it shows on the way.
    void OpenAnswering(const std::string& script)
    {
        zf::headless::HeadlessOptions options;
        options.script = zf::headless::ParseScript(script);
        options.scriptName = "sammlung.zs";
        // Installed before the window is created, because a damaged file brings up its message
        // while the window opens.
        backend_ = &zf::headless::InstallHeadlessBackend(std::move(options));
        Open();
    }
    void Open()
    {
        // A window still held here would be freed only after the new one had loaded the file, and
        // its save would then come too late. Tests that open twice therefore call Close in
        // between.
        window = std::make_unique<T_Sammlung>(nullptr);
        window->AfterConstruction();
    }
    // Frees the window as the program's exit does, which writes the file.
    void Close() { window.reset(); }

    std::vector<int> Entries() const
    {
        // Only the first Count figures belong to the collection; the array can still hold removed
        // ones behind them.
        const TCollectionRecord& r = window->CollectionRecord();
        return {r.Figures.begin(), r.Figures.begin() + r.Count};
    }
    std::vector<int> OnDisk() const
    {
        // Read into a record of its own, so the result shows what was saved and not what the
        // window remembers.
        TCollectionRecord r;
        LoadCollectionFile(WinDir + "Zafi21.sam", FigureCount, r);
        return {r.Figures.begin(), r.Figures.begin() + r.Count};
    }
    int Row() const { return window->dgSammlung->Row(); }
    bool ButtonsEnabled() const
    {
        return window->sbZeigen->Enabled() && window->sbLoeschen->Enabled() && window->sbDeleteAll->Enabled();
    }
    // A press on one row and a release on another, as the grid's events come.
    void Drag(int fromRow, int toRow, int step = 20)
    {
        vcl::TDrawGrid& grid = *window->dgSammlung;
        // Rows are 68 pixels high, so 30 pixels down lies well inside a row: row 0 is pressed at y
        // 30 and row 2 at y 166.
        const int fromY = fromRow * 68 + 30;
        const int toY = toRow * 68 + 30;
        window->dgSammlungMouseDown(&grid, vcl::mbLeft, {}, 20, fromY);
        const int dir = toY > fromY ? 1 : -1;
        // Moves in steps towards the target and stops short of it, as the release gives the final
        // position. From row 0 to row 2 the moves are at 30, 50 and so on to 150. With equal rows
        // there is no move at all, just press and release.
        for (int y = fromY; (toY - y) * dir > 0; y += dir * step)
            window->dgSammlungMouseMove(&grid, {}, 20, y);
        window->dgSammlungMouseUp(&grid, vcl::mbLeft, {}, 20, toY);
    }

    // Declared first and so destroyed last: the directory is still there when the window writes
    // its file.
    TempDir dir_;
    zf::headless::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<test::ViewerCommandReceiver> receiver_;
    std::unique_ptr<T_Sammlung> window;
};

TEST_F(SammlungTest, StartsEmptyAtTheBottomRightCorner)
{
    Open();
    EXPECT_TRUE(Entries().empty());
    EXPECT_FALSE(window->sbZeigen->Enabled());
    EXPECT_FALSE(window->sbLoeschen->Enabled());
    EXPECT_FALSE(window->sbDeleteAll->Enabled());
    EXPECT_TRUE(window->sbHinzu->Enabled());
    // A grid keeps at least one row, so an empty collection also shows a row count of 1 and the
    // count must be read from the record.
    EXPECT_EQ(window->dgSammlung->RowCount(), 1);
    const int width = win::GetSystemMetrics(win::SM_CXVSCROLL) + 78;
    EXPECT_EQ(window->Width(), width);
    // The window reaches one pixel past the right and bottom edges of the screen.
    EXPECT_EQ(window->Left(), win::GetSystemMetrics(win::SM_CXSCREEN) - width + 1);
    EXPECT_EQ(window->Top(), win::GetSystemMetrics(win::SM_CYSCREEN) - window->Height() + 1);
    EXPECT_EQ(window->sbClose->Width(), width);
    EXPECT_EQ(window->sbClose->Left(), -1);
    EXPECT_EQ(window->Caption(), "Sammlung");
    EXPECT_EQ(window->sbDeleteAll->Caption(), "Alle l\xF6schen");
}

TEST_F(SammlungTest, AddsEachFigureOnceAndNarrowsTheColumnPastFourRows)
{
    Open();
    vcl::TDrawGrid& grid = *window->dgSammlung;
    for (int f : {5, 9, 2}) {
        window->AddFigure(f);
        EXPECT_EQ(Row(), grid.RowCount() - 1) << "the new entry is selected";
    }
    EXPECT_TRUE(ButtonsEnabled());
    // Adding a figure again selects its existing entry, here row 1, in place of the last row.
    window->AddFigure(9);
    EXPECT_EQ(Entries(), (std::vector<int>{5, 9, 2})) << "a figure collected already is not added again";
    EXPECT_EQ(Row(), 1);
    // With FigureCount at 36 the highest figure is 35, so 36 and -1 are the nearest values outside
    // the range on either side.
    window->AddFigure(36);
    window->AddFigure(-1);
    EXPECT_EQ(Entries().size(), 3u) << "no figure outside the atlas";

    window->AddFigure(11);
    EXPECT_EQ(grid.ColWidths(0), grid.Width());
    window->AddFigure(12);
    EXPECT_EQ(grid.ColWidths(0), 76) << "a fifth row brings the scroll bar";
    EXPECT_EQ(OnDisk(), (std::vector<int>{5, 9, 2, 11, 12})) << "each change is written at once";

    // Removing figure 5 brings the list back to four rows, so the scroll bar goes and the column
    // regains the full width.
    grid.SetRow(0);
    window->sbLoeschenClick(window->sbLoeschen);
    EXPECT_EQ(Entries(), (std::vector<int>{9, 2, 11, 12}));
    EXPECT_EQ(grid.ColWidths(0), grid.Width());
    EXPECT_EQ(OnDisk(), (std::vector<int>{9, 2, 11, 12}));
    EXPECT_TRUE(window->SelectFigure(11));
    EXPECT_EQ(Row(), 2);
    EXPECT_FALSE(window->SelectFigure(5));
}

// A drag moves the entry and does not swap two of them: taking 10 from row 0 and putting it in at
// row 2 gives 20, 30, 10, where a swap would give 30, 20, 10. Row 3 holds no entry, so a drag that
// starts or ends there changes nothing.
TEST_F(SammlungTest, ReordersByDraggingOneEntryOntoAnother)
{
    struct Case {
        int from, to;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, 2, {20, 30, 10}},
        {2, 0, {30, 10, 20}},
        {1, 1, {10, 20, 30}},
        {0, 3, {10, 20, 30}}, // released below the last entry
        {3, 0, {10, 20, 30}}, // pressed below the last entry
    };
    for (const Case& c : cases) {
        Open();
        // Each case after the first opens the file its predecessor saved, so the list is emptied
        // before the three figures go in.
        window->sbDeleteAllClick(window->sbDeleteAll);
        for (int f : {10, 20, 30})
            window->AddFigure(f);
        Drag(c.from, c.to);
        EXPECT_EQ(Entries(), c.expected) << c.from << " onto " << c.to;
        // The selection follows the moved entry, which can be checked only where something moved.
        if (c.expected != std::vector<int>{10, 20, 30}) {
            EXPECT_EQ(Row(), c.to);
        }
        EXPECT_EQ(vcl::Screen()->Cursor(), vcl::crDefault);
        Close();
        EXPECT_EQ(OnDisk(), c.expected);
    }
}

// The press comes before the popup, so the popup has to drop any drag it started. The move and
// release in row 1 that follow would otherwise show a drag cursor or reorder the two entries.
TEST_F(SammlungTest, ARightClickMenuLeavesNoDragBehind)
{
    Open();
    for (int f : {10, 20})
        window->AddFigure(f);
    vcl::TDrawGrid& grid = *window->dgSammlung;
    window->dgSammlungMouseDown(&grid, vcl::mbRight, {}, 20, 30);
    window->pmRechtsPopup(nullptr);
    window->dgSammlungMouseMove(&grid, {}, 20, 100);
    EXPECT_EQ(vcl::Screen()->Cursor(), vcl::crDefault);
    window->dgSammlungMouseUp(&grid, vcl::mbLeft, {}, 20, 100);
    EXPECT_EQ(Entries(), (std::vector<int>{10, 20}));
    ASSERT_EQ(receiver_->Sent.size(), 1u);
    EXPECT_EQ(receiver_->Sent[0].WParam, vcPopupMenu);
}

TEST_F(SammlungTest, SendsTheViewerCommandsForShowAddAndOtherKeys)
{
    Open();
    window->sbZeigenClick(window->sbZeigen);
    EXPECT_TRUE(receiver_->Sent.empty()) << "nothing to show in an empty collection";
    window->AddFigure(7);
    window->AddFigure(4);
    // Adding figure 4 selected its row, so the selection goes back to figure 7, the one the
    // commands below must carry.
    window->dgSammlung->SetRow(0);
    window->sbZeigenClick(window->sbZeigen);
    window->dgSammlungDblClick(window->dgSammlung);
    window->sbHinzuClick(window->sbHinzu);
    // Five keys give three commands: Return shows the selected figure, Up and Down send nothing,
    // and S and F1 each pass the focus to the main window.
    for (win::UINT key : {win::VK_RETURN, win::VK_UP, win::VK_DOWN, static_cast<win::UINT>('S'), win::VK_F1}) {
        auto k = static_cast<win::WORD>(key);
        window->FormKeyDown(window.get(), k, {});
    }
    const std::vector<TSentCommand> expected = {
        {vcShowFigure, 7}, {vcShowFigure, 7}, {vcAddToCollection, 0},
        {vcShowFigure, 7}, {vcFocusMain, 0},  {vcFocusMain, 0},
    };
    EXPECT_EQ(receiver_->Sent, expected);
    // Shown first, since a window that was never visible would pass the check below without Esc
    // doing anything.
    window->Show();
    auto esc = static_cast<win::WORD>(win::VK_ESCAPE);
    window->FormKeyDown(window.get(), esc, {});
    EXPECT_FALSE(window->Visible()) << "Esc hides the window";
}

TEST_F(SammlungTest, DeleteAllKeepsTheEntriesBehindTheCountInTheFile)
{
    Open();
    for (int f : {3, 4, 5})
        window->AddFigure(f);
    window->sbDeleteAllClick(window->sbDeleteAll);
    EXPECT_FALSE(ButtonsEnabled());
    EXPECT_EQ(window->dgSammlung->RowCount(), 1);
    Close();
    const std::string bytes = ReadText(dir_ / "Zafi21.sam");
    ASSERT_EQ(bytes.size(), kCollectionFileSize);
    // The file starts with the count, followed by the figures, as 16-bit numbers with the low byte
    // first. The count is 0 while 3, 4 and 5 are still there behind it. The length 8 is given
    // because the text holds zero bytes.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\0\0\3\0\4\0\5\0", 8));
}

// Every change and every close save the collection; a save that would
// write what the file already holds leaves the file as it is.
TEST_F(SammlungTest, WritesTheFileOnlyWhenItWouldChange)
{
    const std::string path = dir_ / "Zafi21.sam";
    // Returns the file's inode number, or -1 if there is no file. A save that puts a new file in
    // place changes the number even when the contents are equal, which comparing bytes would not
    // show.
    auto fileId = [&] {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_ino) : -1;
    };
    Open();
    Close();
    const long long written = fileId();
    ASSERT_NE(written, -1) << "a missing file is written at the close";

    Open();
    Close();
    EXPECT_EQ(fileId(), written) << "an unchanged collection is not written again";

    Open();
    window->AddFigure(4);
    const long long added = fileId();
    EXPECT_NE(added, written);
    window->AddFigure(4); // already there: nothing changes
    EXPECT_EQ(fileId(), added);
    // The addition has been saved already, so the save on closing finds nothing to change.
    Close();
    EXPECT_EQ(fileId(), added);
    EXPECT_EQ(OnDisk(), (std::vector<int>{4}));
}

TEST_F(SammlungTest, RefusesTheFigureAfterTheFullCollectionWithAMessage)
{
    TCollectionRecord full;
    full.Count = kCollectionCapacity;
    // The file uses only figures 0 to 29, so 33 is valid and not yet collected, and a full
    // collection is the one reason left to refuse it.
    for (int k = 0; k < kCollectionCapacity; ++k)
        full.Figures[static_cast<size_t>(k)] = static_cast<int16_t>(k % 30);
    ASSERT_TRUE(SaveCollectionFile(WinDir + "Zafi21.sam", full));
    OpenAnswering("idle\nkey Return\n");
    window->AddFigure(33);
    EXPECT_EQ(window->CollectionRecord().Count, kCollectionCapacity);
    // The last of the 1400 entries has index 1399 and holds 1399 % 30 = 19, so figure 33 has not
    // replaced it.
    EXPECT_EQ(OnDisk().back(), 1399 % 30);
}

TEST_F(SammlungTest, ReadsADamagedFileAsFarAsItIsSoundAndKeepsTheOriginal)
{
    // The count of 3 is followed by 5, 80 and 7. Figure 80 lies outside the 36 figures, so it is
    // dropped and the two around it stay. The data is also far shorter than a full file.
    const std::string damaged = std::string("\3\0\5\0\x50\0\7\0", 8);
    dir_.Write("Zafi21.sam", damaged);
    OpenAnswering("idle\nkey Return\n");
    EXPECT_EQ(Entries(), (std::vector<int>{5, 7}));
    EXPECT_EQ(ReadText(dir_ / "Zafi21.sam.damaged"), damaged);
    window->AddFigure(8);
    Close();
    EXPECT_EQ(OnDisk(), (std::vector<int>{5, 7, 8}));
    // Later saves go to Zafi21.sam and must leave the copy of the damaged bytes as it was.
    EXPECT_EQ(ReadText(dir_ / "Zafi21.sam.damaged"), damaged);
}

TEST_F(SammlungTest, ItsCaptionBarRollsItUpAndItsCloseButtonHidesIt)
{
    Open();
    window->Show();
    EXPECT_EQ(window->bgSammlung->Caption(), "Sammlung");
    EXPECT_TRUE(window->bgSammlung->AllowDragging());
    // Remembered before rolling up, because unrolling must bring back exactly this height.
    const int clientHeight = window->ClientHeight();
    EXPECT_EQ(clientHeight, 387);
    window->rbSammlung->SetRolledUp(true);
    EXPECT_EQ(window->ClientHeight(), 0) << "rolled up to its bar";
    window->rbSammlung->SetRolledUp(false);
    EXPECT_EQ(window->ClientHeight(), clientHeight);
    // This is the message a window gets when its close button is used. The form only hides, so the
    // object and its entries remain until it is freed.
    win::SendMessage(window->Handle(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
    EXPECT_FALSE(window->Visible()) << "closing only hides the window";
}

} // namespace
} // namespace zafirel
