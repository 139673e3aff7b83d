/*
 * Checks the steps of printing a figure: page geometry and picture scale as plain arithmetic, the
 * text put together in a legend view, the numbered markers, the stretched picture and the footer's
 * date. The text functions change the view in place, the header going before the existing text and
 * the labels after it. Labels and markers are taken from the label record loaded beforehand, so
 * the fixture loads it before any of them run.
 */
#include "viewer/PrintPage.h"

#include "PixelMap.h"
#include "ViewerFixture.h"

#include "data/LabelRecord.h"
#include "data/PictureView.h"
#include "legend/LegendView.h"

#include <gtest/gtest.h>

#include <string>

using namespace zafirel;
using namespace viewertest;

namespace {

constexpr vcl::TColor kBackground = vcl::clBlue;

TEST(PrintPage, GeometryOfA4At300DpiWithTheDefaultMargins)
{
    // At 300 dpi 20 mm are 236.2 pixels, cut to 236, and 10 mm are 118. The bottom also gives up
    // twice the 31 passed in, which leaves 3328, and 3092 pixels of height hold 61 lines of 50.
    const TPrintGeometry g = PrintPageGeometry(2480, 3508, 300, 31, TPrintMargins{});
    EXPECT_EQ(g.ML, 236); // 20 mm
    EXPECT_EQ(g.MR, 118); // 10 mm
    EXPECT_EQ(g.TopY, 236);
    EXPECT_EQ(g.BottomY, 3508 - 118 - 62);
    EXPECT_EQ(g.W, 2480 - 236 - 118);
    EXPECT_EQ(LinesPerPage(g, 50), (3328 - 236) / 50);
    EXPECT_TRUE(PrintPageHasRoom(g, 50));
}

TEST(PrintPage, MarginsThatLeaveNoRoom)
{
    struct Case {
        const char* name;
        int width, height;
        TPrintMargins margins;
    };
    // In turn: 300 - 236 - 118 is negative; the bottom 400 - 118 - 62 = 220 lies above the top
    // 236; 40 pixels remain for a row of 50; two margins of 99 mm take 2338 of 1748 pixels.
    const Case cases[] = {
        {"no width", 300, 3508, {20, 20, 10, 10}},
        {"no height", 2480, 400, {20, 20, 10, 10}},
        {"less than a row", 2480, 236 + 118 + 62 + 40, {20, 20, 10, 10}},
        {"wide margins on a small page", 1748, 2480, {99, 10, 99, 10}}, // A6 on its side
    };
    for (const Case& c : cases) {
        const TPrintGeometry g = PrintPageGeometry(c.width, c.height, 300, 31, c.margins);
        EXPECT_FALSE(PrintPageHasRoom(g, 50)) << c.name;
    }
}

TEST(PrintPage, PageColumnsFollowTheWidestLine)
{
    struct Case {
        // The widest line is given as an x position that includes the left margin: 1101 - 100 =
        // 1001 pixels need a second strip, so one extra. A line ending left of the margin gives 0,
        // not a negative count.
        int widest;
        int extra;
    };
    // ML 100, W 1000: a line reaching x 1100 fits, one pixel more does not.
    for (const Case c : {Case{50, 0}, Case{1100, 0}, Case{1101, 1}, Case{2100, 1}, Case{2101, 2}})
        EXPECT_EQ(ExtraStrips(c.widest, 100, 1000), c.extra) << c.widest;
    EXPECT_EQ(ExtraStrips(5000, 100, 0), 0) << "no width gives no columns to divide by";
}

TEST(PrintPage, PictureScale)
{
    struct Case {
        const char* name;
        int printerPpi, width, height, areaHeight, w;
        double scale;
    };
    // The scale starts from the ratio of the resolutions: 300 / 96 = 3.125 counts as 3, while 72 /
    // 96 stays 0.75. It is then lowered to fit the height and after that the width. In the last
    // case 1000 / 2000 gives 0.5, and as 4000 x 0.5 is still wider than 1000, 0.25 remains.
    const Case cases[] = {
        {"300 dpi on a 96 dpi screen", 300, 439, 400, 3000, 2000, 3.0},
        {"too high for the text area", 300, 439, 400, 1000, 2000, 2.5},
        {"then too wide", 300, 800, 400, 3000, 1600, 2.0},
        {"a printer coarser than the screen", 72, 400, 400, 3000, 2000, 0.75},
        {"larger than the page both ways", 300, 4000, 2000, 1000, 1000, 0.25},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PrintPictureScale(c.printerPpi, 96, c.width, c.height, c.areaHeight, c.w), c.scale) << c.name;
}

class PrintTextTest : public ViewerTest {
protected:
    void SetUp() override
    {
        OpenAtlas({{PlainPicture(8, 4, 1), {}, {}}},
                  {MakeLabelRecord({{'p', 100, 100, 0, 1}, {'a', 300, 200, 45, 2}, {'p', 15000, 15005, 0, 2}},
                                   {{"Os", {1}}, {"Nervus\\x\tvagus", {2, 3}}}, {}, 400, 400)
                       .Data()});
        ASSERT_TRUE(LoadLabelRecord(0));
        view = legend::LegendCreate(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, -1, 0);
    }
    void TearDown() override { legend::LegendFree(view); }

    // Writes no terminator and checks no room, so the text must fit the view's Capacity and a
    // uint16_t length.
    void SetText(const std::string& text)
    {
        std::copy(text.begin(), text.end(), view->Text.begin());
        view->TextLength = static_cast<uint16_t>(text.size());
    }
    std::string Text() const { return std::string(view->Text.begin(), view->Text.begin() + view->TextLength); }

    legend::PLegend view = nullptr;
};

TEST_F(PrintTextTest, HeaderLegendAndNumberedLabels)
{
    SetText("Legend");
    InsertPrintHeader(*view, "Title");
    AppendPrintLabels(*view, true);
    // The backslash and the tab inside the second label each become a space, as both bytes belong
    // to the markup written around the labels. Its frame reference adds nothing to the line.
    EXPECT_EQ(Text(), "\\fTitle\r\n\r\n\r\nLegend\r\n\r\n\r\n\xA0"
                      "\r\n\\k1:\\n\\\t6;Os"
                      "\r\n\\k2:\\n\\\t6;Nervus x vagus" // its markup bytes are not taken as markup
                      "\r\n\r\n\xA0");
}

TEST_F(PrintTextTest, WithoutLabelsOnlyTheEndOfTheText)
{
    SetText("Legend");
    AppendPrintLabels(*view, false);
    EXPECT_EQ(Text(), "Legend\r\n\r\n\r\n\xA0");
}

TEST_F(PrintTextTest, AFullViewKeepsItsTextAndTakesWhatFits)
{
    // Ten bytes stay free. The header needs 13 and is dropped whole; the 7 bytes that open the
    // label part fit, and the 3 then left hold neither the 14 of the first label line nor the 5 of
    // the closing.
    const std::string full(view->Capacity - 10, 'x');
    SetText(full);
    InsertPrintHeader(*view, "Title");
    EXPECT_EQ(Text(), full) << "no room for the header: it is left out";
    AppendPrintLabels(*view, true);
    EXPECT_EQ(Text(), full + "\r\n\r\n\r\n\xA0") << "no label line is cut in its markup";
    EXPECT_EQ(view->Text[view->Capacity], 0);
}

TEST_F(PrintTextTest, NumberedMarkersOnThePicture)
{
    // DrawNumberedMarkers gets only the canvas, so size and scroll must be set in the shared
    // PictureView first. Resetting it clears what an earlier test left there.
    PictureView = {};
    PictureView.PicWidth = 400;
    PictureView.PicHeight = 400;
    vcl::TBitmap picture;
    FillBitmap(picture, 400, 400, kBackground);
    DrawNumberedMarkers(*picture.Canvas());
    // A point: a circle outline around (100, 100) with nothing filled in.
    EXPECT_EQ(PixelLetter(picture.Canvas()->Pixels(99, 99), kBackground), 'K');
    // The line down-right, its last pixel left out.
    EXPECT_EQ(PixelLetter(picture.Canvas()->Pixels(103, 103), kBackground), 'K');
    EXPECT_EQ(PixelLetter(picture.Canvas()->Pixels(106, 106), kBackground), '.');
    // The numbers: black ink with white beside it, near each marker.
    auto inkNear = [&](int x, int y, char letter) {
        int n = 0;
        for (const std::string& row : PixelRows(picture, x + 6, y + 6, 10, 12, kBackground))
            n += static_cast<int>(std::count(row.begin(), row.end(), letter));
        return n;
    };
    EXPECT_GT(inkNear(100, 100, 'K'), 5);
    EXPECT_GT(inkNear(100, 100, 'W'), 3);
    EXPECT_GT(inkNear(300, 200, 'K'), 5) << "the arrow's number";
    // The frame reference has no place: nothing in the picture's far corner.
    EXPECT_EQ(PixelRows(picture, 380, 380, 20, 20, kBackground), PixelRows(picture, 0, 380, 20, 20, kBackground));
}

TEST(PrintPage, PictureStretchedOntoThePage)
{
    vcl::TBitmap picture;
    FillBitmap(picture, 4, 2, vcl::clRed);
    picture.Canvas()->SetPixels(0, 0, vcl::clBlack);
    vcl::TBitmap page;
    FillBitmap(page, 40, 20, kBackground);
    // 4 x 2 pixels at 2.5 become 10 x 5 from (10, 5). The black pixel covers 2.5 each way and
    // comes out as 3 x 3. The area read is one pixel larger on each side, to show that nothing is
    // painted outside.
    PrintDib(*page.Canvas(), picture, 10, 5, 2.5);
    EXPECT_EQ(PixelRows(page, 9, 4, 12, 7, kBackground),
              (std::vector<std::string>{"............", ".KKKRRRRRRR.", ".KKKRRRRRRR.", ".KKKRRRRRRR.",
                                        ".RRRRRRRRRR.", ".RRRRRRRRRR.", "............"}));
}

TEST(PrintPage, FooterDateAndTime)
{
    // tm_year counts from 1900 and tm_mon from 0, so this is 2 January 2027. The day comes first
    // in both forms; only the separator changes.
    std::tm t{};
    t.tm_year = 127;
    t.tm_mon = 0;
    t.tm_mday = 2;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    EXPECT_EQ(FooterDateTime(t, 1), "02.01.2027   -   09:05:07 ");
    EXPECT_EQ(FooterDateTime(t, 2), "02/01/2027   -   09:05:07 ");
}

} // namespace
