/*
 * Checks line drawing pixel by pixel: end points, dash patterns, pen widths and raster operations.
 * The tests share one pattern: make a small canvas, select a pen where the default black one will
 * not do, move, draw, then compare the picture or single pixels. A fresh canvas per case keeps the
 * current position, the dash phase and the DC's modes from carrying over.
 */
#include "GdiTestCanvas.h"

#include <gtest/gtest.h>

#include <vector>

using namespace win;
using gdi_test::Selected;
using gdi_test::TestCanvas;

TEST(Lines, LeaveOutTheirLastPoint)
{
    struct Case {
        POINT from, to;
        const char* picture;
    };
    // Thin lines omit the end point in whichever direction they run: from x = 5 to 1, columns 5 to
    // 2 are set. A sloped line takes the nearest row, so (0,0) to (5,2) has y = 0.4 * x, giving
    // rows 0, 0, 1, 1, 2. With equal ends nothing is drawn.
    const Case cases[] = {
        {{0, 0}, {4, 0}, "####..|......|......|......"},
        {{5, 1}, {1, 1}, "......|..####|......|......"},
        {{1, 3}, {1, 0}, "......|.#....|.#....|.#...."},
        {{0, 0}, {3, 3}, "#.....|.#....|..#...|......"},
        {{5, 0}, {2, 3}, ".....#|....#.|...#..|......"},
        {{0, 0}, {5, 2}, "##....|..##..|....#.|......"},
        {{2, 2}, {2, 2}, "......|......|......|......"},
    };
    for (const Case& c : cases) {
        TestCanvas canvas(6, 4);
        MoveToEx(canvas.dc, c.from.x, c.from.y, nullptr);
        LineTo(canvas.dc, c.to.x, c.to.y);
        EXPECT_EQ(canvas.Picture(), c.picture) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        POINT cp;
        GetCurrentPositionEx(canvas.dc, &cp);
        // The position moves to the full end point although that pixel was not drawn, which is
        // what lets a following LineTo start there without a gap.
        EXPECT_EQ(cp, c.to);
    }
}

TEST(Lines, PolylineJoinsSegmentsAndLeavesOutOnlyTheEnd)
{
    TestCanvas c(6, 4);
    const POINT points[] = {{0, 0}, {3, 0}, {3, 3}};
    EXPECT_TRUE(Polyline(c.dc, points, 3));
    // The corner (3,0) is left out by the first segment but drawn as the start of the second; only
    // (3,3) stays white.
    EXPECT_EQ(c.Picture(), "####..|...#..|...#..|......");
    // A single point makes no segment, so the call fails.
    EXPECT_FALSE(Polyline(c.dc, points, 1));
    POINT cp;
    GetCurrentPositionEx(c.dc, &cp);
    EXPECT_EQ(cp, (POINT{0, 0})); // Polyline leaves the current position alone
}

TEST(Lines, DashPatternsAndTheirGaps)
{
    struct Case {
        int style;
        int bkMode;
        const char* row;
    };
    // Reading the rows as runs of drawn and gap pixels: dash 18-6, dot 3-3, dash-dot 9-6-3-6,
    // dash-dot-dot 9-3-3-3-3-3. Gaps take the green background colour when opaque and keep the red
    // canvas when transparent. The null pen draws nothing, not even gaps.
    const Case cases[] = {
        {PS_DASH, OPAQUE, "##################gggggg######"},
        {PS_DOT, OPAQUE, "###ggg###ggg###ggg###ggg###ggg"},
        {PS_DASHDOT, OPAQUE, "#########gggggg###gggggg######"},
        {PS_DASHDOTDOT, OPAQUE, "#########ggg###ggg###ggg######"},
        {PS_DASH, TRANSPARENT, "##################rrrrrr######"},
        {PS_DOT, TRANSPARENT, "###rrr###rrr###rrr###rrr###rrr"},
        {PS_NULL, OPAQUE, "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrr"},
        {PS_SOLID, OPAQUE, "##############################"},
    };
    for (const Case& c : cases) {
        TestCanvas canvas(30, 1, RGB(255, 0, 0));
        Selected pen(canvas.dc, CreatePen(c.style, 1, RGB(0, 0, 0)));
        SetBkColor(canvas.dc, RGB(0, 255, 0));
        SetBkMode(canvas.dc, c.bkMode);
        // The pattern runs on from one LineTo to the next.
        MoveToEx(canvas.dc, 0, 0, nullptr);
        // Ends inside the first dash of PS_DASH: if the phase restarted at x = 10, that dash would
        // run to 27 instead of 17.
        LineTo(canvas.dc, 10, 0);
        LineTo(canvas.dc, 30, 0);
        EXPECT_EQ(canvas.Picture(), c.row) << "style " << c.style << " mode " << c.bkMode;
    }
}

TEST(Lines, WidePensAreCentredWithRoundEnds)
{
    struct Case {
        int width;
        const char* picture;
    };
    // Unlike thin lines, wide ones cover their end point. Width 3 reaches one pixel beyond both
    // ends, columns 1 to 7 for a line from 2 to 6, while width 2 puts its extra pixel to the right
    // and below. Width 0 draws like width 1.
    const Case cases[] = {
        {1, ".........|.........|..####...|.........|........."},
        {2, ".........|.........|..######.|..######.|........."},
        {3, ".........|.#######.|.#######.|.#######.|........."},
        {0, ".........|.........|..####...|.........|........."},
    };
    for (const Case& c : cases) {
        TestCanvas canvas(9, 5);
        Selected pen(canvas.dc, CreatePen(PS_SOLID, c.width, RGB(0, 0, 0)));
        MoveToEx(canvas.dc, 2, 2, nullptr);
        LineTo(canvas.dc, 6, 2);
        EXPECT_EQ(canvas.Picture(), c.picture) << "width " << c.width;
    }
    // A wide styled pen draws solid.
    TestCanvas canvas(30, 3);
    Selected pen(canvas.dc, CreatePen(PS_DOT, 3, RGB(0, 0, 0)));
    MoveToEx(canvas.dc, 2, 1, nullptr);
    LineTo(canvas.dc, 26, 1);
    // Columns 1 to 27 are covered over three rows, 81 of the 90 pixels, so 9 stay white. Dots
    // would leave more.
    EXPECT_EQ(canvas.Count(RGB(255, 255, 255)), 90 - 3 * 27);
}

TEST(Lines, EveryBinaryRasterOperation)
{
    // Pen 0xCC over destination 0xAA (each channel): the result is the
    // operation's truth table, 0x11 * (code - 1).
    struct Case {
        int rop2;
        BYTE result;
    };
    // 0xCC and 0xAA together hold all four pairings of pen and destination bits, so one result
    // byte pins down the operation. R2_XORPEN is code 7: 0x11 * 6 = 0x66, which is 0xCC ^ 0xAA.
    const Case cases[] = {
        {R2_BLACK, 0x00},      {R2_NOTMERGEPEN, 0x11}, {R2_MASKNOTPEN, 0x22}, {R2_NOTCOPYPEN, 0x33},
        {R2_MASKPENNOT, 0x44}, {R2_NOT, 0x55},         {R2_XORPEN, 0x66},     {R2_NOTMASKPEN, 0x77},
        {R2_MASKPEN, 0x88},    {R2_NOTXORPEN, 0x99},   {R2_NOP, 0xAA},        {R2_MERGENOTPEN, 0xBB},
        {R2_COPYPEN, 0xCC},    {R2_MERGEPENNOT, 0xDD}, {R2_MERGEPEN, 0xEE},   {R2_WHITE, 0xFF},
    };
    for (const Case& c : cases) {
        TestCanvas canvas(3, 1, RGB(0xAA, 0xAA, 0xAA));
        Selected pen(canvas.dc, CreatePen(PS_SOLID, 1, RGB(0xCC, 0xCC, 0xCC)));
        SetROP2(canvas.dc, c.rop2);
        MoveToEx(canvas.dc, 0, 0, nullptr);
        LineTo(canvas.dc, 2, 0);
        EXPECT_EQ(canvas.At(0, 0), RGB(c.result, c.result, c.result)) << "R2 " << c.rop2;
        // The end point is untouched, even for operations that ignore the pen.
        EXPECT_EQ(canvas.At(2, 0), RGB(0xAA, 0xAA, 0xAA));
    }
}
