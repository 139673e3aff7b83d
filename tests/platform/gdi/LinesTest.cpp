/*
 * Draws lines, polylines and pen strokes on small canvases and compares them with pictures in
 * which each character is a pixel, '|' separates rows, '#' is black, '.' is white, and 'r' and 'g'
 * are red and green. The canvas tests select a pen, set the raster operation or background mode,
 * draw through the GDI calls and read the picture back. The last test calls the stroke code
 * directly and holds its region against one gathered pixel by pixel. Table cases that draw on a
 * canvas each make a new one, so no pixels or DC settings carry over.
 */
#include "GdiTestCanvas.h"

#include "platform/gdi/PenObject.h"
#include "platform/gdi/PenStroke.h"
#include "platform/gdi/RasterOps.h"

#include <gtest/gtest.h>

#include <vector>

using namespace win;
using gdi_test::Selected;
using gdi_test::TestCanvas;

// A line covers its start but not its end, so in a chain of LineTo calls a joint is painted by the
// segment that leaves it. The current position still moves to the end point, ready for that next
// segment.
TEST(Lines, LeaveOutTheirLastPoint)
{
    struct Case {
        POINT from, to;
        const char* picture;
    };
    // Slanted lines take the nearest row: from (0, 0) to (5, 2) the exact heights at x = 0 to 4
    // are 0, 0.4, 0.8, 1.2 and 1.6, which gives rows 0, 0, 1, 1, 2. A line from a point to itself
    // has only the end that is left out, so it paints nothing.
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
        EXPECT_EQ(cp, c.to);
    }
}

TEST(Lines, PolylineJoinsSegmentsAndLeavesOutOnlyTheEnd)
{
    TestCanvas c(6, 4);
    // The first segment paints x = 0 to 2 of row 0, the second starts at the joint (3, 0) and
    // stops at (3, 2). Only (3, 3) stays white.
    const POINT points[] = {{0, 0}, {3, 0}, {3, 3}};
    EXPECT_TRUE(Polyline(c.dc, points, 3));
    EXPECT_EQ(c.Picture(), "####..|...#..|...#..|......");
    // A single point makes no segment, and the call reports failure.
    EXPECT_FALSE(Polyline(c.dc, points, 1));
    POINT cp;
    GetCurrentPositionEx(c.dc, &cp);
    EXPECT_EQ(cp, (POINT{0, 0})); // Polyline leaves the current position alone
}

TEST(Lines, APolylineThatCrossesItselfPaintsEachPixelOnce)
{
    // Inverting shows a pixel painted twice: (2, 1) lies on two segments,
    // and the rows gather their pixels out of order.
    TestCanvas c(5, 3);
    SetROP2(c.dc, R2_NOT);
    // Painted twice, (2, 1) would turn white again. The picture also fixes how ties round: the
    // first segment is at height 0.5 for x = 1 and 1.5 for x = 3, and these go to rows 0 and 1,
    // the smaller y each time.
    const POINT points[] = {{0, 0}, {4, 2}, {4, 0}, {0, 2}, {0, 0}};
    EXPECT_TRUE(Polyline(c.dc, points, 5));
    EXPECT_EQ(c.Picture(), "##.##|#####|#...#");
}

TEST(Lines, DashPatternsAndTheirGaps)
{
    struct Case {
        int style;
        int bkMode;
        const char* row;
    };
    // Read as runs of pen and gap, the patterns are 18-6 for PS_DASH, 3-3 for PS_DOT, 9-6-3-6 for
    // PS_DASHDOT and 9-3-3-3-3-3 for PS_DASHDOTDOT. The row of 30 pixels is long enough to show
    // each of them starting over.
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
        // The canvas is red, the background colour green and the pen black, so a gap shows whether
        // it was filled (OPAQUE) or left as it was (TRANSPARENT).
        TestCanvas canvas(30, 1, RGB(255, 0, 0));
        Selected pen(canvas.dc, CreatePen(c.style, 1, RGB(0, 0, 0)));
        SetBkColor(canvas.dc, RGB(0, 255, 0));
        SetBkMode(canvas.dc, c.bkMode);
        // The pattern runs on from one LineTo to the next.
        MoveToEx(canvas.dc, 0, 0, nullptr);
        // The break at x = 10 falls inside a run. If the second call began the pattern again, the
        // PS_DASH gap would start at x = 28 instead of 18.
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
    // Width 1 leaves out the end and covers x = 2 to 5. Width 3 reaches one pixel beyond both ends
    // and to both sides, x = 1 to 7 in rows 1 to 3. Width 2 cannot be centred on a pixel, so its
    // extra row and column fall below and to the right. Width 0 draws like width 1.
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
    // The stroke covers x = 1 to 27, 27 columns in all 3 rows, so 9 of the 90 pixels stay white.
    // Gaps in the dots would leave more.
    EXPECT_EQ(canvas.Count(RGB(255, 255, 255)), 90 - 3 * 27);
}

TEST(Lines, SlantedPolylinesSetTheSamePixelsUnderEveryOperation)
{
    // Copying and masking may set a shared pixel twice; the picture is that
    // of the inverting walk above, each pixel once, also past the edges.
    struct Case {
        int rop2;
        std::vector<POINT> points;
        const char* picture;
    };
    // The last two paths start and turn outside the 5x3 canvas. Cutting them at the edge must not
    // change their slope: the first segment still enters at (0, 0) and runs through (2, 1) to (4,
    // 2), and (4, 0) comes from the second one.
    const Case cases[] = {
        {R2_COPYPEN, {{0, 0}, {4, 2}, {4, 0}, {0, 2}, {0, 0}}, "##.##|#####|#...#"},
        {R2_MASKPEN, {{0, 0}, {4, 2}, {4, 0}, {0, 2}, {0, 0}}, "##.##|#####|#...#"},
        {R2_COPYPEN, {{-2, -1}, {6, 3}, {2, -3}}, "##..#|..##.|....#"},
        {R2_NOT, {{-2, -1}, {6, 3}, {2, -3}}, "##..#|..##.|....#"},
    };
    for (const Case& c : cases) {
        TestCanvas canvas(5, 3);
        SetROP2(canvas.dc, c.rop2);
        EXPECT_TRUE(Polyline(canvas.dc, c.points.data(), static_cast<int>(c.points.size())));
        EXPECT_EQ(canvas.Picture(), c.picture) << "R2 " << c.rop2;
    }
    struct Rop {
        int rop2;
        bool repeatable;
    };
    // An operation is repeatable when applying it again with the same pen changes nothing, as with
    // D & P & P = D & P. R2_NOT and the two XOR forms give the old pixel back the second time, so
    // their strokes must not set a shared pixel twice.
    for (const Rop& r : {Rop{R2_COPYPEN, true}, Rop{R2_MASKPEN, true}, Rop{R2_MERGEPEN, true}, Rop{R2_BLACK, true},
                         Rop{R2_NOP, true}, Rop{R2_NOT, false}, Rop{R2_XORPEN, false}, Rop{R2_NOTXORPEN, false}})
        EXPECT_EQ(gdi::SameTwiceAsOnce(r.rop2), r.repeatable) << "R2 " << r.rop2;
}

TEST(Lines, EveryBinaryRasterOperation)
{
    // Pen 0xCC over destination 0xAA (each channel): the result is the
    // operation's truth table, 0x11 * (code - 1).
    struct Case {
        int rop2;
        BYTE result;
    };
    // The low four bits of 0xCC and 0xAA are 1100 and 1010, which pair each pen bit with each
    // destination bit once. R2_XORPEN gives 0110, so the byte is 0x66 and the code 7.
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
        // The end point is not part of the line and must keep the destination colour.
        EXPECT_EQ(canvas.At(2, 0), RGB(0xAA, 0xAA, 0xAA));
    }
}

// Rules, frames and underlines along rows and columns are set as rectangles;
// they must be exactly the pixels the one-pixel walk sets, inside the bounds,
// with the dash position carried on as far.
TEST(Lines, StraightSolidStrokesAreThePixelsOfTheWalk)
{
    struct Case {
        std::vector<POINT> points;
        bool closed;
    };
    const Case cases[] = {
        {{{2, 3}, {9, 3}}, false},
        {{{9, 3}, {2, 3}}, false},
        {{{4, 1}, {4, 8}}, false},
        {{{4, 8}, {4, 1}}, false},
        {{{5, 5}, {5, 5}}, false},
        {{{-20, 2}, {30, 2}}, false},               // both ends outside the bounds
        {{{3, -50}, {3, 4}}, false},
        {{{1, 1}, {8, 1}, {8, 6}, {1, 6}}, true},   // a frame
        {{{1, 1}, {1, 1}, {1, 1}, {1, 1}}, true},   // a one-pixel frame's path
        {{{2, 2}, {6, 2}, {6, 7}, {6, 2}}, false},  // doubling back
        {{{0, 9}, {12, 9}}, false},                 // on the last row of the bounds
        {{{0, 10}, {12, 10}}, false},               // just below them
    };
    // Right and bottom are exclusive, so column 10 and row 9 are the last inside.
    const RECT bounds{0, 0, 11, 10};
    const gdi::PenObject pen(LOGPEN{PS_SOLID, {1, 0}, RGB(0, 0, 0)});
    for (const Case& c : cases) {
        // Starting at 5 rather than 0 shows that the stroke adds to the position it is given
        // instead of setting it anew.
        int step = 5;
        const gdi::Stroke stroke = gdi::StrokePolyline(c.points, pen, c.closed, step, bounds);
        std::vector<POINT> walked;
        int walkedStep = 5;
        // A closed path has one more segment, from the last point back to the first; the modulo
        // below wraps the index for it.
        const size_t segments = c.closed ? c.points.size() : c.points.size() - 1;
        for (size_t i = 0; i < segments; ++i) {
            std::vector<gdi::LinePixel> line;
            const int length = gdi::LinePixels(c.points[i], c.points[(i + 1) % c.points.size()], bounds, line);
            for (const gdi::LinePixel& p : line)
                walked.push_back(p.point);
            // The dash patterns repeat after 24 pixels, or after 6 for dots, which divides 24, so
            // the position is kept modulo 24.
            walkedStep = (walkedStep + length) % 24;
        }
        EXPECT_EQ(stroke.on, gdi::RegionFromPixels(walked)) << c.points.front().x << "," << c.points.front().y;
        EXPECT_TRUE(stroke.gaps.IsEmpty());
        EXPECT_EQ(step, walkedStep);
    }
}
