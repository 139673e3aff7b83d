#include "pages/PageBar.h"

#include "viewer/ProgramCursors.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/GdiStructs.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zafirel;

namespace {

constexpr int kWidth = 25;
constexpr int kHeight = 421; // tabs of 105, the last 106
constexpr char kCaptions[] = "Inhalt|Abbildung|Register|Tabellen";

// Colours of the deep display, current and other state, by tab.
constexpr vcl::TColor kCurrent[4] = {0x0086B7F9, 0x008EC18A, 0x00ECC071, 0x00C1A0C9};
constexpr vcl::TColor kOther[4] = {0x004E94F3, 0x005FA758, 0x00E2A025, 0x00AE83B8};
constexpr vcl::TColor kGrey = 0x00C0C0C0;

struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};

class PageBarTest : public ::testing::Test {
protected:
    ~PageBarTest() override
    {
        FreePageBar();
        gdi::SetDisplayDepth(24);
    }

    void Create(bool withNotebook = true, int height = kHeight, bool monochrome = false)
    {
        size_ = {kWidth, height};
        bitmap_.SetMonochrome(monochrome);
        bitmap_.SetSize(kWidth, height);
        TPageBarBox box;
        box.Canvas = [this] { return bitmap_.Canvas(); };
        box.Size = [this] { return size_; };
        box.SetCursor = [this](int16_t cursor) { cursor_ = cursor; };
        TPageBarNotebook notebook;
        if (withNotebook) {
            notebook.PageCount = [] { return 4; };
            notebook.PageIndex = [this] { return page_; };
            notebook.SetPageIndex = [this](int page) { page_ = page; };
        }
        CreatePageBar(box, notebook, 4, 0, kCaptions);
    }

    vcl::TColor At(int x, int y) { return bitmap_.Canvas()->Pixels(x, y); }

    // Where pixels of one colour lie inside an area.
    Box Find(vcl::TColor color, int left, int top, int right, int bottom)
    {
        Box b;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (At(x, y) == color) {
                    b.left = std::min(b.left, x);
                    b.top = std::min(b.top, y);
                    b.right = std::max(b.right, x + 1);
                    b.bottom = std::max(b.bottom, y + 1);
                }
            }
        }
        return b;
    }

    vcl::TBitmap bitmap_;
    win::SIZE size_{kWidth, kHeight};
    int16_t cursor_ = -1;
    int page_ = -1;
};

TEST_F(PageBarTest, CreationSetsUpTheRecordAndTheNotebook)
{
    Create();
    ASSERT_TRUE(PageBar);
    EXPECT_EQ(PageBar->Mode, 2);
    EXPECT_EQ(PageBar->TabCount, 4);
    EXPECT_EQ(PageBar->Current, 0);
    EXPECT_EQ(PageBar->EnabledMask, 31);
    EXPECT_EQ(PageBar->Captions[1], "Abbildung");
    EXPECT_EQ(PageBar->Captions[4], "");
    EXPECT_EQ(PageBar->Palette, nullptr);
    EXPECT_EQ(page_, 0);
}

TEST_F(PageBarTest, TabsStripAndEdgesAtTheirPixels)
{
    Create();
    PaintPageBar();
    // The strip in the current tab's colours: fill, a dark line, a black edge.
    for (int y : {1, 200, 420}) {
        EXPECT_EQ(At(19, y), y < 105 ? kCurrent[0] : vcl::clWhite) << y;
        EXPECT_EQ(At(21, y), kCurrent[0]) << y;
        EXPECT_EQ(At(23, y), kOther[0]) << y;
        EXPECT_EQ(At(24, y), vcl::clBlack) << y;
    }
    // Fills: the current tab bright, the others darker; the last takes the remainder.
    EXPECT_EQ(At(3, 20), kCurrent[0]);
    for (int tab = 1; tab < 4; ++tab)
        EXPECT_EQ(At(3, 105 * tab + 3), kOther[tab]) << tab;
    EXPECT_EQ(At(3, 419), kOther[3]);

    // The current tab: white along the top (to the bar's edge) and left, black along the bottom.
    for (int x = 0; x < 25; ++x)
        EXPECT_EQ(At(x, 0), vcl::clWhite) << x;
    EXPECT_EQ(At(0, 103), vcl::clWhite);
    EXPECT_EQ(At(0, 104), kCurrent[0]);
    EXPECT_EQ(At(1, 104), vcl::clBlack);
    EXPECT_EQ(At(18, 104), vcl::clBlack);
    EXPECT_EQ(At(19, 104), kCurrent[0]);
    // Another tab: white inner edge and bottom, silver left edge.
    EXPECT_EQ(At(19, 105), vcl::clWhite);
    EXPECT_EQ(At(19, 208), vcl::clWhite);
    EXPECT_EQ(At(5, 209), vcl::clWhite);
    EXPECT_EQ(At(0, 209), kGrey);
    EXPECT_EQ(At(0, 150), kGrey);
    // The last tab's edge runs to the bottom, with no line under it.
    EXPECT_EQ(At(19, 420), vcl::clWhite);
    EXPECT_EQ(At(5, 420), kOther[3]);

    // Marker boxes: the current tab's sunk at (8, 93), the others' raised at (7, bottom - 12).
    EXPECT_EQ(At(8, 93), vcl::clBlack);
    EXPECT_EQ(At(12, 93), vcl::clBlack);
    EXPECT_EQ(At(8, 97), vcl::clBlack);
    EXPECT_EQ(At(13, 93), vcl::clWhite);
    EXPECT_EQ(At(13, 98), vcl::clWhite);
    EXPECT_EQ(At(8, 98), vcl::clWhite);
    EXPECT_EQ(At(10, 95), kCurrent[0]);
    EXPECT_EQ(At(7, 198), kCurrent[1]);
    EXPECT_EQ(At(11, 198), kCurrent[1]);
    EXPECT_EQ(At(12, 198), vcl::clBlack);
    EXPECT_EQ(At(7, 203), vcl::clBlack);
    EXPECT_EQ(At(12, 203), vcl::clBlack);
}

TEST_F(PageBarTest, CaptionsReadUpwardCentredInTheirTabs)
{
    Create();
    SetCurrentPage(1);
    // Another tab's caption, in white, inside the tab's edges.
    for (int tab : {0, 2}) {
        const int top = 105 * tab;
        const Box b = Find(vcl::clWhite, 1, top + 1, 19, top + 104);
        ASSERT_FALSE(b.Empty()) << tab;
        EXPECT_GT(b.bottom - b.top, 2 * (b.right - b.left)) << tab << ": the text runs up the tab";
        EXPECT_NEAR((b.left + b.right) / 2.0, 9.5, 2.0) << tab;
        EXPECT_NEAR((b.top + b.bottom) / 2.0, top + 52.5, 3.0) << tab;
    }
    // The current tab's caption twice: in the tab's dark colour, and in black
    // two pixels up and left.
    const Box dark = Find(kOther[1], 1, 106, 19, 209);
    const Box black = Find(vcl::clBlack, 1, 106, 19, 190); // above the marker box
    ASSERT_FALSE(dark.Empty());
    ASSERT_FALSE(black.Empty());
    EXPECT_EQ(black.left, dark.left - 2);
    EXPECT_EQ(black.top, dark.top - 2);
    EXPECT_GT(dark.bottom - dark.top, 2 * (dark.right - dark.left));
    EXPECT_NEAR((black.left + dark.right) / 2.0, 9.5 + 4 - 1, 2.5) << "moved 4 to the right";
}

TEST_F(PageBarTest, PointerAndClicks)
{
    Create();
    struct Move {
        int16_t x, y;
        int16_t cursor;
    };
    const Move moves[] = {
        {10, 150, cuHand},    {19, 150, cuHand},    {20, 150, cuDefault}, // the rightmost 5 pixels
        {10, 50, cuDefault},  {10, 420, cuHand},    // the remainder rows count as tab 4
        {10, -3, cuDefault},  {10, 421, cuDefault}, {-1, 150, cuDefault},
    };
    for (const Move& m : moves) {
        PageBarMouseMove(m.x, m.y);
        EXPECT_EQ(cursor_, m.cursor) << m.x << "," << m.y;
    }

    struct Click {
        int16_t x, y;
        bool chosen;
        int16_t current;
    };
    const Click clicks[] = {
        {21, 150, false, 0}, // the rightmost 5 pixels
        {10, 50, false, 0},  // the current tab
        {10, 250, true, 2},
        {10, 420, true, 3},  // below the last tab: the notebook's last page
        {10, -50, false, 3}, // released above the bar
        {-3, 150, false, 3},
        {10, 421, false, 3},
        {10, 10, true, 0},
    };
    for (const Click& c : clicks) {
        EXPECT_EQ(PageBarMouseUp(c.x, c.y), c.chosen) << c.x << "," << c.y;
        EXPECT_EQ(PageBar->Current, c.current) << c.x << "," << c.y;
    }
    EXPECT_EQ(cursor_, cuDefault) << "the chosen tab is current now";
    EXPECT_EQ(At(3, 20), kCurrent[0]) << "repainted";
}

TEST_F(PageBarTest, DuringAQuizOnlyTheIllustrationTabIsEnabled)
{
    Create();
    page_ = 0;
    SetEnabledPages(2);
    EXPECT_EQ(PageBar->EnabledMask, 2);
    EXPECT_EQ(PageBar->Current, 1) << "the lowest enabled tab";
    EXPECT_EQ(page_, 0) << "the notebook's page is the caller's";
    EXPECT_EQ(At(3, 20), kGrey);
    EXPECT_EQ(At(3, 108), kCurrent[1]);
    EXPECT_EQ(At(3, 213), kGrey);
    EXPECT_EQ(At(3, 318), kGrey);
    EXPECT_FALSE(Find(vcl::clWhite, 1, 211, 19, 314).Empty()) << "white captions on grey";
    for (int16_t y : {50, 250, 350, 420}) {
        PageBarMouseMove(10, y);
        EXPECT_EQ(cursor_, cuDefault) << y;
        EXPECT_FALSE(PageBarMouseUp(10, y)) << y;
        EXPECT_EQ(PageBar->Current, 1) << y;
    }

    // The same mask again changes nothing; the quiz's end enables all.
    SetEnabledPages(2);
    page_ = 1;
    SetEnabledPages(31);
    EXPECT_EQ(PageBar->Current, 1);
    EXPECT_EQ(At(3, 20), kOther[0]);
    EXPECT_TRUE(PageBarMouseUp(10, 350));

    // No page enabled: tab 0.
    SetEnabledPages(0);
    EXPECT_EQ(PageBar->Current, 0);
}

TEST_F(PageBarTest, AnEightBitDisplayGetsTheBarsOwnPalette)
{
    ASSERT_TRUE(gdi::SetDisplayDepth(8));
    Create();
    EXPECT_EQ(PageBar->Mode, 1);
    EXPECT_NE(PageBar->Palette, nullptr);
    EXPECT_EQ(PageBar->LogPalette.size(), sizeof(win::LOGPALETTE) + 9 * sizeof(win::PALETTEENTRY));
    EXPECT_EQ(TabColor(1, 4, false), vcl::PaletteIndexColor(9));
    PaintPageBar();
    EXPECT_EQ(At(21, 5), kCurrent[0]);
    EXPECT_EQ(At(3, 20), kCurrent[0]);
    for (int tab = 1; tab < 4; ++tab)
        EXPECT_EQ(At(3, 105 * tab + 3), kOther[tab]) << tab;
    FreePageBar();
    EXPECT_FALSE(PageBar);
}

TEST_F(PageBarTest, ColoursOfEveryDisplayKind)
{
    struct Case {
        int16_t mode, index;
        bool current;
        vcl::TColor color;
    };
    const Case cases[] = {
        {0, 0, true, 0x00FF00FF}, {0, 1, false, 0x00008080}, {0, 4, true, 0x0000FF00}, {0, -1, true, kGrey},
        {1, 0, true, vcl::PaletteIndexColor(0)}, {1, 3, false, vcl::PaletteIndexColor(7)}, {1, -1, false, kGrey},
        {2, 4, true, 0x008EC18A}, {2, 3, false, 0x008080FF}, {2, -1, true, kGrey}, {2, 5, true, kGrey},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabColor(c.mode, c.index, c.current), c.color) << c.mode << " " << c.index << " " << c.current;
    const std::pair<int16_t, int16_t> indexes[] = {{0, 1}, {1, 4}, {2, 2}, {3, 0}, {4, 3}, {5, -1}, {-1, -1}};
    for (auto [tab, index] : indexes)
        EXPECT_EQ(TabColorIndex(tab), index) << tab;

    Create(true, kHeight, true);
    EXPECT_EQ(PageBar->Mode, 0) << "a monochrome canvas";
}

TEST_F(PageBarTest, CaptionsFromOneText)
{
    using Slots = std::array<std::string, kPageBarCaptions>;
    EXPECT_EQ(SplitCaptions("Contents|Illustrations|Index|Tables"),
              (Slots{"Contents", "Illustrations", "Index", "Tables", ""}));
    EXPECT_EQ(SplitCaptions("a||b"), (Slots{"a", "", "b", "", ""})) << "an empty caption stays empty";
    EXPECT_EQ(SplitCaptions("|a"), (Slots{"", "a", "", "", ""}));
    EXPECT_EQ(SplitCaptions("a|b|c|d|e|f"), (Slots{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(SplitCaptions(std::string(70, 'x') + "|y")[0], std::string(63, 'x'));
    EXPECT_EQ(SplitCaptions(std::string(70, 'x') + "|y")[1], "y");
    EXPECT_EQ(SplitCaptions(""), Slots{});
}

TEST_F(PageBarTest, WithoutABarOrRoomForItsTabsNothingHappens)
{
    PaintPageBar();
    PageBarMouseMove(10, 10);
    EXPECT_FALSE(PageBarMouseUp(10, 10));
    SetCurrentPage(2);
    SetEnabledPages(2);
    EXPECT_EQ(PageBarTabAt(10, 10), -1);
    EXPECT_EQ(cursor_, -1);

    // Lower than its tab count: no tab can be hit, painting does not fail.
    Create(false, 3);
    PaintPageBar();
    PageBarMouseMove(10, 1);
    EXPECT_EQ(cursor_, cuDefault);
    EXPECT_FALSE(PageBarMouseUp(10, 1));

    // Without a notebook the row below the last tab is a tab of its own.
    Create(false);
    EXPECT_TRUE(PageBarMouseUp(10, 420));
    EXPECT_EQ(PageBar->Current, 4);
}

} // namespace
