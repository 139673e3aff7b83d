// Grids: the axis arithmetic, the current cell in code, by keys and by the
// mouse, scrolling with OnTopLeftChanged, the built-in bar, owner drawing
// with its draw state, default painting, and the string grid's cells.

#include "ControlTestSupport.h"

#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/StringGrid.h"

#include "platform/gdi/Bitmap.h"
#include "platform/user/Screen.h"
#include "platform/user/VirtualKeys.h"

#include <memory>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// Checks grids from the arithmetic up to the screen. The axis test works on a bare TGridAxis; the
// GridTest cases share a small one-column grid in a host window, drive it by code, keys and mouse,
// and compare its state, its pixels and the events recorded by GridLog or DrawLog. Each case
// starts from the fixture's grid and changes just what it needs. The string grid test builds its
// own grid with the default settings.
constexpr win::COLORREF kWhite = 0xFFFFFF;
// A COLORREF has blue in its high byte (0x00BBGGRR), so this is dark blue and not dark red.
constexpr win::COLORREF kNavy = 0x800000;
constexpr win::COLORREF kBlack = 0x000000;
constexpr win::COLORREF kFace = 0xC0C0C0;

// The screen as it is now, for reading many pixels.
struct Shot {
    // The comma operator fixes the order: pending painting is done first, then the screen is
    // composed. Without the update the picture could still show the state before the last change.
    Shot() : screen((zf::user::UpdateAllWindows(), zf::user::ComposeScreen())) {}
    win::COLORREF At(win::POINT p) const { return gdi::ColorRefFromPixel(screen.At(p.x, p.y)); }
    gdi::Bitmap screen;
};

TEST(GridAxisTest, PlacesCellsAfterTheFixedOnesFromTheFirstScrolledCell)
{
    // Each cell takes its size plus one line pixel: 21 for the usual ones, 51 for cell 3. With
    // cell 2 scrolled first, the starts are 21 for cell 2, 42 for cell 3 and 42 + 51 = 93 for cell
    // 4.
    TGridAxis a;
    a.SetCount(10);
    a.SetFixedCount(1);
    a.SetDefaultSize(20);
    a.SetLineWidth(1);
    a.SetSize(3, 50);
    EXPECT_EQ(a.FixedExtent(), 21);
    EXPECT_EQ(a.Start(0, 2), 0);
    EXPECT_EQ(a.Start(2, 2), 21);
    EXPECT_EQ(a.Start(3, 2), 42);
    EXPECT_EQ(a.Start(4, 2), 93);
    EXPECT_EQ(a.Start(1, 2), 0) << "scrolled off: before the fixed cells' end";
    struct Hit {
        int pixel;
        int cell;
    };
    // The pairs sit on both sides of each boundary. A line pixel belongs to the cell before it, so
    // 20 still hits cell 0, and 100 is already outside an extent of 100.
    for (Hit h : {Hit{0, 0}, Hit{20, 0}, Hit{21, 2}, Hit{41, 2}, Hit{42, 3}, Hit{92, 3}, Hit{93, 4}, Hit{99, 4},
                  Hit{100, -1}, Hit{-1, -1}})
        EXPECT_EQ(a.CellAt(h.pixel, 2, 100), h.cell) << h.pixel;
    // Cell 4 starts at 93 and is cut off at 100, so it counts as visible but not as fully visible.
    EXPECT_EQ(a.LastVisible(2, 100), 4);
    EXPECT_EQ(a.LastFullyVisible(2, 100), 3);
    EXPECT_EQ(a.LastFullyVisible(3, 60), 2) << "the first does not fit whole";
    // 10 cells of 20 (one of 50) with lines: the last three fit in 79.
    EXPECT_EQ(a.MaxFirst(100), 7);
    // The last cell's line may fall outside. Behind the fixed 21 pixels, 83 leaves 62, just enough
    // for 21 + 21 + 20; 82 leaves 61, so only two cells fit and the first becomes 8.
    EXPECT_EQ(a.MaxFirst(83), 7);
    EXPECT_EQ(a.MaxFirst(82), 8);
    EXPECT_EQ(a.MaxFirst(10), 9) << "not even the last fits";
    EXPECT_EQ(a.MaxFirst(1000), 1) << "everything fits";
    // From cell 2, cell 3 ends at 21 + 21 + 50 = 92 and fits in 100; from cell 1 it would end at
    // 113.
    EXPECT_EQ(a.FirstShowingWhole(3, 100), 2);

    a.SetCount(0);
    EXPECT_EQ(a.Count(), 1) << "a grid keeps one cell";
    // The one cell left is not a fixed one, so the fixed count drops to 0 with the count. A size
    // asked for past the end is 0.
    EXPECT_EQ(a.FixedCount(), 0);
    EXPECT_EQ(a.Size(5), 0);
}

struct GridLog {
    std::vector<std::string> events;
    // The handlers keep pointers to this log and to the grid, so the log must stay in place while
    // the grid can fire. Click, top and down entries read the grid when the event arrives and so
    // show what had already changed by then; select entries carry the cell asked for.
    void Watch(TDrawGrid* g)
    {
        g->OnClick = [this, g](TObject*) { events.push_back("click " + std::to_string(g->Col()) + "," + std::to_string(g->Row())); };
        g->OnSelectCell = [this](TObject*, int c, int r, bool&) {
            events.push_back("select " + std::to_string(c) + "," + std::to_string(r));
        };
        g->OnTopLeftChanged = [this, g](TObject*) {
            events.push_back("top " + std::to_string(g->LeftCol()) + "," + std::to_string(g->TopRow()));
        };
        g->OnMouseDown = [this, g](TObject*, TMouseButton, TShiftState s, int, int) {
            events.push_back(std::string(s.Contains(ssDouble) ? "double " : "") + "down at row " + std::to_string(g->Row()));
        };
        g->OnDblClick = [this](TObject*) { events.push_back("dblclick"); };
    }
};

// A list like the program's: one column, 16-pixel rows, no lines, a
// vertical bar, 5 rows showing.
class GridTest : public ControlTest {
protected:
    // 80 pixels hold five rows of 16, and 20 rows do not fit, so the bar takes 16 of the 120
    // pixels of width and 15 is the highest top row. The log is attached last, which keeps the
    // events of the set-up out of it.
    void SetUp() override
    {
        ControlTest::SetUp();
        host = std::make_unique<THostWindow>(nullptr);
        grid = new TDrawGrid(host.get());
        grid->SetBounds(10, 10, 120, 80);
        grid->SetBorderStyle(bsNone);
        grid->SetFixedCols(0);
        grid->SetFixedRows(0);
        grid->SetColCount(1);
        grid->SetRowCount(20);
        grid->SetDefaultColWidth(100);
        grid->SetDefaultRowHeight(16);
        grid->SetGridLineWidth(0);
        grid->SetScrollBars(ssVertical);
        grid->SetOptions({goThumbTracking});
        grid->SetParent(host.get());
        host->HandleNeeded();
        Pump();
        log.Watch(grid);
    }
    // The host goes first, while the log its grid's handlers point to and the shared test support
    // still exist. The grid belongs to the host, so the raw pointer is not to be used after this.
    void TearDown() override
    {
        host.reset();
        ControlTest::TearDown();
    }
    // Takes client coordinates of the grid, but they may lie outside the client area: x 110 with a
    // client width of 104 is a point on the vertical bar.
    win::POINT On(int x, int y) { return grid->ClientToScreen({x, y}); }
    void ClickOn(int x, int y) { ClickAt(On(x, y).x, On(x, y).y); }
    void MoveOn(int x, int y) { MoveTo(On(x, y).x, On(x, y).y); }
    uint32_t PixelOn(int x, int y) { return ScreenPixel(On(x, y).x, On(x, y).y); }

    std::unique_ptr<THostWindow> host;
    TDrawGrid* grid = nullptr;
    GridLog log;
};

TEST_F(GridTest, SettingRowInCodeAsksSelectCellThenClicksAndScrollsItIntoView)
{
    EXPECT_EQ(grid->Row(), 0);
    // The view moves no further than needed: 12 - 5 + 1 = 8. The order matters to handlers: the
    // selection is asked for first, and OnClick comes when row and view are both in place.
    grid->SetRow(12);
    EXPECT_EQ(grid->Row(), 12);
    EXPECT_EQ(grid->TopRow(), 8) << "row 12 comes to the bottom of the five showing";
    EXPECT_EQ(log.events, (std::vector<std::string>{"select 0,12", "top 0,8", "click 0,12"}));

    log.events.clear();
    grid->SetRow(12);
    // Row 9 is among the rows 8 to 12 already showing, so no top event is logged.
    grid->SetRow(9);
    EXPECT_EQ(log.events, (std::vector<std::string>{"select 0,9", "click 0,9"})) << "the same row again does nothing";
    EXPECT_EQ(grid->TopRow(), 8);

    log.events.clear();
    // This replaces the handler that logs selections, so the empty log below says that neither a
    // click nor a scroll followed the refusal.
    grid->OnSelectCell = [](TObject*, int, int, bool& can) { can = false; };
    grid->SetRow(3);
    EXPECT_EQ(grid->Row(), 9);
    EXPECT_TRUE(log.events.empty());

    // The refusing handler is still bound, yet these throw: a cell outside the grid is an error
    // and not a refused selection.
    EXPECT_THROW(grid->SetRow(20), EInvalidGridOperation);
    EXPECT_THROW(grid->SetRow(-1), EInvalidGridOperation);
    EXPECT_THROW(grid->SetCol(1), EInvalidGridOperation);
}

TEST_F(GridTest, TopRowIsHeldSoTheLastPageStaysFull)
{
    EXPECT_EQ(grid->VisibleRowCount(), 5);
    // 20 rows less the 5 showing give 15 as the limit; in the same way 8 rows give 3 below, and 3
    // rows give 0.
    grid->SetTopRow(100);
    EXPECT_EQ(grid->TopRow(), 15);
    EXPECT_EQ(log.events, (std::vector<std::string>{"top 0,15"}));
    grid->SetTopRow(-4);
    EXPECT_EQ(grid->TopRow(), 0);
    // Shrinking the list pulls the top back.
    grid->SetTopRow(15);
    grid->SetRowCount(8);
    EXPECT_EQ(grid->TopRow(), 3);
    grid->SetRowCount(3);
    EXPECT_EQ(grid->TopRow(), 0);
    EXPECT_EQ(grid->Row(), 0);
    // A row taller than the grid: none shows whole, and it can still be reached.
    grid->SetRowCount(4);
    grid->SetRowHeights(2, 200);
    grid->SetRow(2);
    EXPECT_EQ(grid->TopRow(), 2);
    EXPECT_EQ(grid->VisibleRowCount(), 0);
}

TEST_F(GridTest, BarShowsOnlyWhileRowsDoNotFit)
{
    EXPECT_EQ(grid->ClientWidth(), 104);
    // Five rows of 16 fill the 80 pixels exactly, which still counts as fitting. Below, a single
    // extra pixel in row 4 brings the bar back.
    grid->SetRowCount(5);
    EXPECT_EQ(grid->ClientWidth(), 120);
    EXPECT_EQ(PixelOn(110, 40), kWhite);
    grid->SetRowCount(6);
    EXPECT_EQ(grid->ClientWidth(), 104);
    // The bar lies right of the client area: its up arrow's face.
    EXPECT_EQ(PixelOn(108, 3), kFace);
    // A row grown past the bottom needs the bar too.
    grid->SetRowCount(5);
    grid->SetRowHeights(4, 17);
    EXPECT_EQ(grid->ClientWidth(), 104);
    // The rows still take 81 pixels here; ssNone keeps the bar away even so.
    grid->SetScrollBars(ssNone);
    EXPECT_EQ(grid->ClientWidth(), 120);
}

TEST_F(GridTest, KeysMoveTheCurrentRowAndEachMoveClicks)
{
    grid->SetFocus();
    struct Case {
        win::UINT vk;
        bool ctrl;
        int row;
        int top;
    };
    // The cases form one chain, each starting from the row and top the one before left, so their
    // order matters. A page is five rows and moves row and view together: from row 1, top 0 to row
    // 6, top 5. With Ctrl, Page Down goes to the last row showing, 5 + 4 = 9, and Page Up to the
    // first. Plain End stays in its row.
    const Case cases[] = {
        {win::VK_DOWN, false, 1, 0},  {win::VK_NEXT, false, 6, 5},   {win::VK_DOWN, false, 7, 5},
        {win::VK_END, false, 7, 5},   {win::VK_NEXT, false, 12, 10}, {win::VK_PRIOR, false, 7, 5},
        {win::VK_UP, false, 6, 5},    {win::VK_NEXT, true, 9, 5},    {win::VK_PRIOR, true, 5, 5},
        {win::VK_END, true, 19, 15},  {win::VK_NEXT, false, 19, 15}, {win::VK_HOME, true, 0, 0},
        {win::VK_DOWN, true, 0, 1},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the check after the loop sees the events of the last one
        // alone.
        log.events.clear();
        if (c.ctrl)
            KeyDown(win::VK_CONTROL);
        Key(c.vk);
        if (c.ctrl)
            KeyUp(win::VK_CONTROL);
        EXPECT_EQ(grid->Row(), c.row) << c.vk << (c.ctrl ? " with Ctrl" : "");
        EXPECT_EQ(grid->TopRow(), c.top) << c.vk << (c.ctrl ? " with Ctrl" : "");
    }
    // Only moves click: Ctrl+Down scrolled the view and left the row.
    EXPECT_EQ(log.events, (std::vector<std::string>{"top 0,1"}));
}

TEST_F(GridTest, KeysInARowOfCellsMoveTheColumn)
{
    grid->SetRowCount(1);
    grid->SetColCount(20);
    grid->SetDefaultColWidth(30); // one row needs no bar: four whole columns in 120
    grid->SetFocus();
    struct Case {
        win::UINT vk;
        int col;
        int left;
    };
    // These run on from each other too. End leaves columns 16 to 19 showing, Left then moves
    // within them without scrolling, and Down has no other row to go to.
    const Case cases[] = {{win::VK_RIGHT, 1, 0}, {win::VK_END, 19, 16}, {win::VK_LEFT, 18, 16},
                          {win::VK_HOME, 0, 0},  {win::VK_DOWN, 0, 0}};
    for (const Case& c : cases) {
        Key(c.vk);
        EXPECT_EQ(grid->Col(), c.col) << c.vk;
        EXPECT_EQ(grid->LeftCol(), c.left) << c.vk;
    }
    EXPECT_EQ(grid->VisibleColCount(), 4);
}

TEST_F(GridTest, RowOfThumbnailsScrollsByItsHorizontalBar)
{
    // As the chooser's: one row of 76 x 68 cells, a horizontal bar when they do not fit.
    grid->SetBounds(10, 10, 306, 70);
    grid->SetRowCount(1);
    grid->SetColCount(3);
    grid->SetDefaultColWidth(76);
    grid->SetDefaultRowHeight(68);
    grid->SetScrollBars(ssHorizontal);
    EXPECT_EQ(grid->ClientHeight(), 70) << "three columns fit";
    grid->SetColCount(10);
    // Ten columns of 76 need the bar, which takes 16 of the 70 pixels. Of the columns, 306 / 76
    // gives four whole ones.
    EXPECT_EQ(grid->ClientHeight(), 54);
    EXPECT_EQ(grid->VisibleColCount(), 4);
    log.events.clear();
    // The right arrow, at the bar's right end.
    ClickAt(On(300, 60).x, On(300, 60).y);
    EXPECT_EQ(grid->LeftCol(), 1);
    // Held at 10 - 4 = 6, the column rule being the same as for the top row. The cell below is cut
    // from 68 to the 54 pixels of the client area.
    grid->SetLeftCol(50);
    EXPECT_EQ(grid->LeftCol(), 6);
    EXPECT_EQ(log.events, (std::vector<std::string>{"top 1,0", "top 6,0"}));
    EXPECT_EQ(grid->CellRect(6, 0), (win::RECT{0, 0, 76, 54}));
}

TEST_F(GridTest, PressSelectsTheRowBeforeOnMouseDownAndTheReleaseClicks)
{
    // y 40 lies in row 2 (32 to 48). The row is already current when OnMouseDown runs, so a
    // handler there can rely on Row.
    ClickOn(20, 40);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(log.events, (std::vector<std::string>{"select 0,2", "down at row 2", "click 0,2"}));

    log.events.clear();
    ClickOn(20, 40);
    EXPECT_EQ(log.events, (std::vector<std::string>{"dblclick", "double down at row 2"}))
        << "the same cell is not selected again, and the second release is no click";

    // Below the last row there is no cell: the row stays.
    log.events.clear();
    // Lets the double-click time pass, so that the next press counts as a first one.
    Wait(600);
    grid->SetRowCount(3);
    ClickOn(20, 70);
    EXPECT_EQ(grid->Row(), 2);
    int col = 0, row = 0;
    grid->MouseToCell(20, 70, col, row);
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, -1);
}

TEST_F(GridTest, DragCarriesTheSelectionAndScrollsBeyondTheBottom)
{
    MoveOn(20, 5);
    Press();
    // y 53 is in row 3 (48 to 64), and the button is still down, so the current row follows the
    // pointer.
    MoveOn(20, 53);
    EXPECT_EQ(grid->Row(), 3);
    MoveOn(20, 120); // below the grid
    // In 4 x 60 ms the row goes on by four, from 3 to 7, with the pointer at rest. Row 4 was
    // already showing, so the top moves by only three.
    Wait(60 * 4);
    EXPECT_EQ(grid->Row(), 7);
    EXPECT_EQ(grid->TopRow(), 3);
    Release();
    Wait(300);
    EXPECT_EQ(grid->Row(), 7) << "no scrolling after the release";
}

TEST_F(GridTest, ScrollBarMovesTheTopRowWithThumbTracking)
{
    // The bar: x 104..120 of the grid, arrows 16 high, track 16..64.
    ClickAt(On(110, 72).x, On(110, 72).y);
    EXPECT_EQ(grid->TopRow(), 1);
    // Below the thumb but above the arrow, so the view moves by a page: 1 + 5 = 6.
    ClickAt(On(110, 60).x, On(110, 60).y);
    EXPECT_EQ(grid->TopRow(), 6) << "a page is the rows showing";
    EXPECT_EQ(grid->Row(), 0) << "scrolling leaves the current row";
    EXPECT_EQ(log.events, (std::vector<std::string>{"top 0,1", "top 0,6"}));

    // Dragging the thumb scrolls at once with goThumbTracking...
    grid->SetTopRow(0);
    MoveOn(110, 20);
    Press();
    MoveOn(110, 44); // 24 of 32 pixels: three quarters of 15 rows
    // The 32 pixels of travel are the 48 of the track less a 16-pixel thumb. 24 / 32 of the 15
    // possible top rows is 11.25, which becomes 11.
    EXPECT_EQ(grid->TopRow(), 11);
    Release();
    // ...and only at the release without it.
    grid->SetTopRow(0);
    grid->SetOptions({});
    // Sets this press apart from the earlier one at the same point, so the two are not taken as a
    // double click.
    Wait(600);
    MoveOn(110, 20);
    Press();
    MoveOn(110, 44);
    EXPECT_EQ(grid->TopRow(), 0);
    Release();
    EXPECT_EQ(grid->TopRow(), 11);
}

struct DrawLog {
    std::vector<std::string> cells;
    void Watch(TDrawGrid* g)
    {
        // An entry reads "column,row left,top,right,bottom state", with S for selected, F for
        // focused and X for fixed. The blank before the state is there even when no letter
        // follows, hence the trailing blanks in the expected lists.
        g->OnDrawCell = [this](TObject*, int c, int r, const win::RECT& rect, TGridDrawState s) {
            std::string state = std::string(s.Contains(gdSelected) ? "S" : "") + (s.Contains(gdFocused) ? "F" : "") +
                                (s.Contains(gdFixed) ? "X" : "");
            cells.push_back(std::to_string(c) + "," + std::to_string(r) + " " + std::to_string(rect.left) + "," +
                            std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
                            std::to_string(rect.bottom) + " " + state);
        };
    }
    void Clear() { cells.clear(); }
};

TEST_F(GridTest, OwnerDrawingGetsEveryShowingCellWithItsState)
{
    grid->SetDefaultDrawing(false);
    DrawLog draw;
    draw.Watch(grid);
    grid->SetTopRow(3);
    grid->SetRow(4);
    // Drops whatever the changes above may have drawn, so the list holds one full painting and
    // nothing else.
    draw.Clear();
    grid->Repaint();
    EXPECT_EQ(draw.cells, (std::vector<std::string>{"0,3 0,0,100,16 ", "0,4 0,16,100,32 S", "0,5 0,32,100,48 ",
                                                    "0,6 0,48,100,64 ", "0,7 0,64,100,80 "}));
    // With the focus the current cell is also focused.
    grid->SetFocus();
    draw.Clear();
    grid->Repaint();
    EXPECT_EQ(draw.cells[1], "0,4 0,16,100,32 SF");
}

TEST_F(GridTest, FixedCellsRowSelectAndRangesInTheDrawState)
{
    grid->SetDefaultDrawing(false);
    grid->SetColCount(3);
    grid->SetDefaultColWidth(30);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SetRowCount(4);
    grid->SetOptions({goRowSelect});
    DrawLog draw;
    draw.Watch(grid);
    grid->SetRow(2);
    grid->Repaint();
    // goRowSelect marks the scrolling cells of row 2 as selected, while the fixed cell in that row
    // stays fixed only. Cells come row by row, the fixed ones in their place.
    EXPECT_EQ(draw.cells, (std::vector<std::string>{
                              "0,0 0,0,30,16 X", "1,0 30,0,60,16 X", "2,0 60,0,90,16 X",
                              "0,1 0,16,30,32 X", "1,1 30,16,60,32 ", "2,1 60,16,90,32 ",
                              "0,2 0,32,30,48 X", "1,2 30,32,60,48 S", "2,2 60,32,90,48 S",
                              "0,3 0,48,30,64 X", "1,3 30,48,60,64 ", "2,3 60,48,90,64 "}));
    // A range from the anchor to the current cell, extended with Shift.
    grid->SetOptions({goRangeSelect});
    grid->SetFocus();
    // Without Shift the anchor moves along to column 2, row 2. Shift+Up then moves just the
    // current cell to row 1, and Selection gives the smaller row first although the range was
    // extended upwards.
    Key(win::VK_RIGHT);
    KeyDown(win::VK_SHIFT);
    Key(win::VK_UP);
    KeyUp(win::VK_SHIFT);
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 1, 2, 2}));
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(GridTest, DefaultPaintingHighlightsTheRowAndFramesTheFocus)
{
    grid->SetRowCount(5);
    grid->SetColor(clWhite);
    grid->SetOptions({goRowSelect});
    grid->SetRow(1);
    EXPECT_EQ(PixelOn(50, 24), kNavy);
    EXPECT_EQ(PixelOn(50, 8), kWhite);
    EXPECT_EQ(PixelOn(110, 24), kWhite) << "beyond the last column: the grid's colour";
    // Not focused: no frame; focused: a dotted frame round the row.
    auto framed = [this] {
        // One picture serves all 100 reads. y 16 is the top line of row 1, so any pixel there that
        // is not navy belongs to the frame.
        Shot shot;
        int n = 0;
        for (int x = 0; x < 100; ++x)
            n += shot.At(On(x, 16)) != kNavy;
        return n;
    };
    EXPECT_EQ(framed(), 0);
    grid->SetFocus();
    // A dotted line sets about every second pixel, some 50 of the 100; the limit of 40 leaves room
    // for where the dots begin.
    EXPECT_GE(framed(), 40);

    // Without row select the focused cell is not filled, only framed.
    grid->SetOptions({});
    EXPECT_EQ(PixelOn(50, 24), kWhite);
    grid->SetOptions({goDrawFocusSelected});
    EXPECT_EQ(PixelOn(50, 24), kNavy);
}

TEST_F(GridTest, CellRectIsCutToWhatShows)
{
    grid->SetBounds(10, 10, 120, 72); // 4.5 rows
    grid->SetTopRow(2);
    EXPECT_EQ(grid->CellRect(0, 2), (win::RECT{0, 0, 100, 16}));
    EXPECT_EQ(grid->CellRect(0, 6), (win::RECT{0, 64, 100, 72}));
    // Scrolled off above, below the client area, or in a column that does not exist: each gives
    // the empty rectangle, not an error.
    EXPECT_EQ(grid->CellRect(0, 1), win::RECT{});
    EXPECT_EQ(grid->CellRect(0, 7), win::RECT{});
    EXPECT_EQ(grid->CellRect(3, 3), win::RECT{});
    // The half row at the bottom can be hit by the mouse, though VisibleRowCount leaves it out.
    EXPECT_EQ(grid->MouseCoord(50, 70), (TGridCoord{0, 6}));
    EXPECT_EQ(grid->VisibleRowCount(), 4);
}

TEST_F(GridTest, SingleBorderIsThreeDimensionalWithCtl3DAndBlackWithout)
{
    grid->SetBorderStyle(bsSingle);
    EXPECT_EQ(grid->ClientWidth(), 102);
    EXPECT_EQ(grid->ClientHeight(), 78);
    // One pixel up and left of the client area is the border itself. The point is taken once and
    // serves both styles, since the border stays one pixel wide.
    win::POINT corner = grid->ClientToScreen({-1, -1});
    grid->SetCtl3D(true);
    EXPECT_EQ(ScreenPixel(corner.x, corner.y + 5), 0x808080u);
    grid->SetCtl3D(false);
    EXPECT_EQ(ScreenPixel(corner.x, corner.y + 5), kBlack);
    EXPECT_EQ(grid->ClientHeight(), 78);
}

using StringGridTest = ControlTest;

TEST_F(StringGridTest, KeepsCellsAndWritesThemWithDefaultDrawing)
{
    auto host = std::make_unique<THostWindow>(nullptr);
    auto* grid = new TStringGrid(host.get());
    grid->SetBounds(10, 10, 200, 100);
    grid->SetParent(host.get());
    host->HandleNeeded();
    grid->SetCells(2, 1, "Wirbel");
    grid->SetObjects(2, 3, 42);
    // A cell outside the grid is ignored when written and reads as empty, without an exception.
    grid->SetCells(9, 9, "outside");
    EXPECT_EQ(grid->Cells(2, 1), "Wirbel");
    EXPECT_EQ(grid->Objects(2, 3), 42);
    EXPECT_EQ(grid->Cells(9, 9), "");
    EXPECT_EQ(grid->Cells(-1, 0), "");
    grid->SetRowCount(2);
    // Growing again brings back empty cells: row 3 was lost at two rows, while row 1 was never cut
    // off.
    grid->SetRowCount(5);
    EXPECT_EQ(grid->Objects(2, 3), 0) << "dropped when the grid shrank";
    EXPECT_EQ(grid->Cells(2, 1), "Wirbel");

    // The default grid: 64 x 24 cells with lines, one fixed row and column;
    // both bars leave a client area of 182 x 82.
    EXPECT_EQ(grid->CellRect(1, 1), (win::RECT{65, 25, 129, 49}));
    win::RECT cell = grid->CellRect(2, 1);
    // Column 2 starts at 2 x 65 = 130 and would end at 194, but is cut at the client width of 182.
    EXPECT_EQ(cell, (win::RECT{130, 25, 182, 49}));
    Shot shot;
    // Counts black pixels instead of comparing the text's shape, so the check does not depend on
    // how the font draws each letter.
    int dark = 0;
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x)
            dark += shot.At(grid->ClientToScreen({x, y})) == kBlack;
    }
    EXPECT_GT(dark, 20) << "the text is written into the cell";
    win::POINT fixed = grid->ClientToScreen({30, 10});
    EXPECT_EQ(ScreenPixel(fixed.x, fixed.y), kFace);
}

} // namespace
} // namespace zf::test
