/*
 * Draws rectangles, ellipses, polygons, hatches, frames and single pixels on small canvases and
 * compares the result pixel by pixel. Picture() gives a canvas as text, one character a pixel with
 * '|' between rows: '#' is black, '.' white, and g, r and y are green, red and yellow. Table cases
 * get a new canvas each, so no pen, brush, clip or mode carries over from one to the next. Where a
 * test keeps one canvas through several steps, the order matters, because each picture builds on
 * the pixels and selections left before it.
 */
#include "GdiTestCanvas.h"

#include <gtest/gtest.h>

using namespace win;
using gdi_test::Selected;
using gdi_test::TestCanvas;

namespace {

struct ShapeCase {
    const char* name;
    int pen;   // stock pen id
    // Stock id 0 is WHITE_BRUSH, so a case cannot ask for that brush: 0 already means the green
    // one.
    int brush; // 0: green solid; otherwise stock brush id
    // Passed on as it stands, so a case may give its corners reversed or outside the canvas.
    RECT box;
    const char* picture;
};

// Draws each case on a fresh canvas with its pen and brush and compares.
template <size_t N, class Draw>
void CheckShapes(const ShapeCase (&cases)[N], int width, int height, Draw draw)
{
    // The draw argument takes the DC and four edges, which lets Rectangle and Ellipse be passed in
    // directly.
    for (const ShapeCase& c : cases) {
        TestCanvas canvas(width, height);
        SelectObject(canvas.dc, GetStockObject(c.pen));
        Selected brush(canvas.dc, c.brush ? GetStockObject(c.brush) : CreateSolidBrush(RGB(0, 255, 0)));
        draw(canvas.dc, c.box.left, c.box.top, c.box.right, c.box.bottom);
        EXPECT_EQ(canvas.Picture(), c.picture) << c.name;
    }
}

} // namespace

TEST(Shapes, RectangleExcludesRightAndBottom)
{
    // The box {1, 1, 5, 4} covers columns 1 to 4 and rows 1 to 3. With NULL_PEN the fill loses one
    // more column and row, leaving columns 1 to 3 and rows 1 to 2. For {-1, 2, 8, 9} the left,
    // right and bottom outlines fall at column -1, column 7 and row 8, off the canvas, so only the
    // top one shows.
    const ShapeCase cases[] = {
        {"plain", BLACK_PEN, 0, {1, 1, 5, 4}, "......|.####.|.#gg#.|.####.|......"},
        {"reversed", BLACK_PEN, 0, {5, 4, 1, 1}, "......|.####.|.#gg#.|.####.|......"},
        {"no pen: one smaller", NULL_PEN, 0, {1, 1, 5, 4}, "......|.ggg..|.ggg..|......|......"},
        {"no brush", BLACK_PEN, NULL_BRUSH, {0, 0, 3, 3}, "###...|#.#...|###...|......|......"},
        {"one pixel", BLACK_PEN, 0, {2, 2, 3, 3}, "......|......|..#...|......|......"},
        {"empty", BLACK_PEN, 0, {2, 2, 2, 4}, "......|......|......|......|......"},
        {"one column", BLACK_PEN, 0, {1, 0, 2, 4}, ".#....|.#....|.#....|.#....|......"},
        {"one row", BLACK_PEN, 0, {0, 2, 4, 3}, "......|......|####..|......|......"},
        {"two by two", BLACK_PEN, 0, {1, 1, 3, 3}, "......|.##...|.##...|......|......"},
        {"past the edges", BLACK_PEN, 0, {-1, 2, 8, 9}, "......|......|######|gggggg|gggggg"},
    };
    CheckShapes(cases, 6, 5, Rectangle);

    // Every outline pixel is combined once: inverted once, not back again.
    TestCanvas c(6, 5);
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    SelectObject(c.dc, GetStockObject(NULL_BRUSH));
    SetROP2(c.dc, R2_NOT);
    // In the boxes one pixel wide or high, opposite sides of the outline are the same pixels, and
    // in the third the sides share corners. R2_NOT turns white to black, so a pixel visited twice
    // would show up as '.' again.
    for (const RECT& r : {RECT{0, 0, 1, 3}, RECT{2, 0, 6, 1}, RECT{2, 2, 6, 5}})
        Rectangle(c.dc, r.left, r.top, r.right, r.bottom);
    EXPECT_EQ(c.Picture(), "#.####|#.....|#.####|..#..#|..####");
}

TEST(Shapes, RectangleClippedInsideItsOutlineKeepsItsFill)
{
    // Repainting part of a large shape: the clip holds only fill.
    const struct {
        const char* name;
        RECT clip;
        const char* picture;
    } cases[] = {
        {"inside the fill", {2, 2, 4, 3}, "......|......|..gg..|......|......"},
        {"on the outline", {0, 0, 2, 2}, "##....|#g....|......|......|......"},
    };
    for (const auto& c : cases) {
        TestCanvas canvas(6, 5);
        SelectObject(canvas.dc, GetStockObject(BLACK_PEN));
        Selected brush(canvas.dc, CreateSolidBrush(RGB(0, 255, 0)));
        IntersectClipRect(canvas.dc, c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
        Rectangle(canvas.dc, 0, 0, 6, 5);
        EXPECT_EQ(canvas.Picture(), c.picture) << c.name;
    }
}

TEST(Shapes, EllipseInsideItsBox)
{
    // Without a pen the box of 6 by 6 gives a figure 5 by 5, the same loss of one column and row
    // as for rectangles. A box two pixels wide has no room for an inside, so both columns are
    // outline.
    const ShapeCase cases[] = {
        {"circle", BLACK_PEN, 0, {0, 0, 5, 5}, ".###..|#ggg#.|#ggg#.|#ggg#.|.###..|......"},
        {"reversed", BLACK_PEN, 0, {5, 5, 0, 0}, ".###..|#ggg#.|#ggg#.|#ggg#.|.###..|......"},
        {"no pen", NULL_PEN, 0, {0, 0, 6, 6}, ".ggg..|ggggg.|ggggg.|ggggg.|.ggg..|......"},
        {"narrow", BLACK_PEN, NULL_BRUSH, {0, 0, 2, 6}, "##....|##....|##....|##....|##....|##...."},
    };
    CheckShapes(cases, 6, 6, Ellipse);
}

TEST(Shapes, PolygonFillRulesAndOutline)
{
    // Two squares, the second inside the first, both turning the same way:
    // the alternate rule leaves the inner one open, winding fills it.
    const POINT points[] = {{0, 0}, {7, 0}, {7, 7}, {0, 7}, {2, 2}, {5, 2}, {5, 5}, {2, 5}};
    // Splits the eight points into two closed figures of four corners each.
    const INT counts[] = {4, 4};
    struct Case {
        int mode;
        const char* picture;
    };
    const Case cases[] = {
        {ALTERNATE, "gggggggg|gggggggg|gg...ggg|gg...ggg|gg...ggg|gggggggg|gggggggg|gggggggg"},
        {WINDING, "gggggggg|gggggggg|gggggggg|gggggggg|gggggggg|gggggggg|gggggggg|gggggggg"},
    };
    for (const Case& c : cases) {
        TestCanvas canvas(8, 8);
        SelectObject(canvas.dc, GetStockObject(NULL_PEN));
        Selected brush(canvas.dc, CreateSolidBrush(RGB(0, 255, 0)));
        SetPolyFillMode(canvas.dc, c.mode);
        PolyPolygon(canvas.dc, points, counts, 2);
        // Without a pen the right and bottom edges stay out.
        std::string expected = c.picture;
        // A row is 8 characters plus its '|', so the last column sits at 7, 16, 25 and so on up to
        // 70. The text is 71 long, which puts the start of the bottom row at 71 - 8 = 63.
        for (size_t i = 7; i < expected.size(); i += 9)
            expected[i] = '.';
        expected.replace(expected.size() - 8, 8, "........");
        EXPECT_EQ(canvas.Picture(), expected) << c.mode;
    }
    // With a pen the outline covers the corner points, right and bottom included.
    TestCanvas canvas(6, 5);
    Selected brush(canvas.dc, CreateSolidBrush(RGB(0, 255, 0)));
    const POINT triangle[] = {{0, 0}, {4, 0}, {0, 4}};
    // No pen is selected here, so the outline comes from the one a new canvas starts with. The
    // slanted side runs through the pixels where x + y is 4.
    EXPECT_TRUE(Polygon(canvas.dc, triangle, 3));
    EXPECT_EQ(canvas.Picture(), "#####.|#gg#..|#g#...|##....|#.....");
}

TEST(Shapes, FillAndFrameWithBrushesAndHatches)
{
    TestCanvas c(6, 4);
    const RECT r{1, 1, 5, 4};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    EXPECT_TRUE(FillRect(c.dc, &r, red));
    EXPECT_EQ(c.Picture(), "......|.rrrr.|.rrrr.|.rrrr.");
    // A system colour index plus one may stand in for a brush handle; the one added keeps index 0
    // from looking like a null handle. Such a value is not a created object and is not deleted.
    EXPECT_TRUE(FrameRect(c.dc, &r, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOWTEXT + 1))));
    EXPECT_EQ(c.Picture(), "......|.####.|.#rr#.|.####.");
    SetROP2(c.dc, R2_XORPEN); // fills copy whatever the mode
    FillRect(c.dc, &r, red);
    // Under XOR the middle two pixels would tell: red combined with red gives black, while the
    // black frame would turn red either way.
    EXPECT_EQ(c.Picture(), "......|.rrrr.|.rrrr.|.rrrr.");
    // The brush was only passed to the calls and never selected into the DC, so it can be deleted
    // straight away.
    DeleteObject(red);

    // Diagonal hatch rising to the right, aligned to the brush origin.
    struct Case {
        int bkMode;
        POINT origin;
        const char* picture;
    };
    // The lines lie where x + y leaves 7 when divided by 8; moving the origin to x = 1 shifts that
    // to x + y leaving 0, so row 0 starts with '#'. OPAQUE paints the gaps in the white background
    // colour, TRANSPARENT lets the yellow canvas show.
    const Case cases[] = {
        {OPAQUE, {0, 0}, ".......#|......#.|.....#..|....#...|...#....|..#.....|.#......|#......."},
        {TRANSPARENT, {0, 0}, "yyyyyyy#|yyyyyy#y|yyyyy#yy|yyyy#yyy|yyy#yyyy|yy#yyyyy|y#yyyyyy|#yyyyyyy"},
        {OPAQUE, {1, 0}, "#.......|.......#|......#.|.....#..|....#...|...#....|..#.....|.#......"},
    };
    for (const Case& k : cases) {
        TestCanvas canvas(8, 8, RGB(255, 255, 0));
        Selected hatch(canvas.dc, CreateHatchBrush(HS_BDIAGONAL, RGB(0, 0, 0)));
        SetBkMode(canvas.dc, k.bkMode);
        SetBrushOrgEx(canvas.dc, k.origin.x, k.origin.y, nullptr);
        SelectObject(canvas.dc, GetStockObject(NULL_PEN));
        // With no pen the shape is one smaller, so 9 by 9 is needed to cover the canvas of 8 by 8.
        Rectangle(canvas.dc, 0, 0, 9, 9);
        EXPECT_EQ(canvas.Picture(), k.picture) << k.bkMode << " origin " << k.origin.x;
    }
}

TEST(Shapes, FocusRectInvertsAndUndoes)
{
    TestCanvas c(5, 4);
    const RECT r{0, 0, 5, 4};
    DrawFocusRect(c.dc, &r);
    // The dots are the border pixels where x + y is even, which is why row 1 has none. Drawing
    // inverts, so the same call again restores the white.
    EXPECT_EQ(c.Picture(), "#.#.#|.....|#...#|.#.#.");
    DrawFocusRect(c.dc, &r);
    EXPECT_EQ(c.Picture(), ".....|.....|.....|.....");
}

TEST(Shapes, Frame3DRingsAndTheInnerRect)
{
    TestCanvas c(6, 5, RGB(0, 255, 0));
    RECT r{0, 0, 6, 5};
    gdi::Frame3D(c.dc, r, RGB(255, 255, 255), RGB(0, 0, 0), 2);
    // Each ring gives its top right and bottom left corner to the second colour, as at (5, 0) and
    // (0, 4).
    EXPECT_EQ(c.Picture(), ".....#|....##|..gg##|.#####|######");
    // The rectangle is shrunk in place by the two rings, to just the two pixels still green. The
    // extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(r, (RECT{2, 2, 4, 3}));
}

TEST(Shapes, PixelsThroughClipAndPalette)
{
    TestCanvas c(3, 3);
    EXPECT_EQ(SetPixel(c.dc, 1, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(c.dc, 1, 1), RGB(1, 2, 3));
    EXPECT_EQ(SetPixel(c.dc, 3, 0, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(c.dc, -1, 0), CLR_INVALID);
    // Palette-index colours through the default palette.
    EXPECT_EQ(SetPixel(c.dc, 0, 0, PALETTEINDEX(8)), RGB(192, 220, 192));
    EXPECT_EQ(SetPixel(c.dc, 0, 0, PALETTEINDEX(9)), RGB(166, 202, 240));
    IntersectClipRect(c.dc, 0, 0, 1, 1);
    // This pixel was readable above; now it lies outside the clip, which counts the same as
    // outside the canvas.
    EXPECT_EQ(GetPixel(c.dc, 1, 1), CLR_INVALID);
    EXPECT_EQ(SetPixel(c.dc, 1, 1, 0), CLR_INVALID);
}

TEST(Shapes, HatchStyles)
{
    struct Case {
        int hatch;
        const char* rows; // the first three rows of an 8 x 8 fill
        int lines;        // pixels of the hatch colour in it
    };
    // The cross has 8 + 8 - 1 pixels, since its lines share one. The two diagonals never meet in
    // an even square, so they keep all 16.
    const Case cases[] = {
        {HS_HORIZONTAL, "########|........|........", 8},
        {HS_VERTICAL, "#.......|#.......|#.......", 8},
        {HS_FDIAGONAL, "#.......|.#......|..#.....", 8},
        {HS_BDIAGONAL, ".......#|......#.|.....#..", 8},
        {HS_CROSS, "########|#.......|#.......", 15},
        {HS_DIAGCROSS, "#......#|.#....#.|..#..#..", 16},
    };
    for (const Case& c : cases) {
        TestCanvas canvas(8, 8);
        Selected brush(canvas.dc, CreateHatchBrush(c.hatch, RGB(0, 0, 0)));
        const RECT r{0, 0, 8, 8};
        FillRect(canvas.dc, &r, static_cast<HBRUSH>(GetCurrentObject(canvas.dc, OBJ_BRUSH)));
        // Three rows of 8 and the two separators between them make 26 characters.
        EXPECT_EQ(canvas.Picture().substr(0, 26), c.rows) << c.hatch;
        EXPECT_EQ(canvas.Count(RGB(0, 0, 0)), c.lines) << c.hatch;
    }
    // The styles run from 0 to 5, so 6 is the first that must be refused.
    EXPECT_EQ(CreateHatchBrush(6, 0), nullptr);
}

TEST(Shapes, FarOffCoordinatesCostNothing)
{
    // Only what can show is computed: each of these would take minutes
    // and gigabytes if the whole shape were rasterised.
    TestCanvas c(8, 4);
    Selected pen(c.dc, CreatePen(PS_DOT, 1, RGB(0, 0, 0)));
    MoveToEx(c.dc, -2000000000, 1, nullptr);
    LineTo(c.dc, 2000000000, 1);
    // The dots are three on and three off. Column 0 is 2000000000 pixels from the start, which
    // leaves 2 when divided by 6: the last pixel of a dot, then three blank. The whole length,
    // 4000000000, does not fit a signed 32-bit int.
    EXPECT_EQ(c.Picture(), "........|#...###.|........|........"); // the pattern counted from far off
    c.Fill(RGB(255, 255, 255));
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
    const POINT huge[] = {{-1000000000, -1000000000}, {1000000000, -1000000000}, {0, 1000000000}};
    EXPECT_TRUE(Polygon(c.dc, huge, 3));
    EXPECT_EQ(c.Count(RGB(255, 255, 255)), 0);
    c.Fill(RGB(255, 255, 255));
    SelectObject(c.dc, GetStockObject(NULL_BRUSH));
    Selected wide(c.dc, CreatePen(PS_SOLID, 3, RGB(0, 0, 255)));
    EXPECT_TRUE(Ellipse(c.dc, -1000000000, -1000000000, 1000000000, 1000000000));
    // The outline passes far outside and there is no fill, so all 8 x 4 pixels stay white.
    EXPECT_EQ(c.Count(RGB(255, 255, 255)), 32);
    MoveToEx(c.dc, 0, -1000000000, nullptr);
    LineTo(c.dc, 0, 1000000000);
    // A pen 3 wide around x = 0 covers columns -1 to 1; two of them show, over 4 rows.
    EXPECT_EQ(c.Count(RGB(0, 0, 255)), 8);
    TestCanvas src(2, 1, RGB(255, 0, 0));
    EXPECT_TRUE(StretchBlt(c.dc, 0, 0, 100000000, 100000000, src.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(c.Count(RGB(255, 0, 0)), 32);
    // A width of 1073741824 is refused outright, unlike the 100000000 above.
    EXPECT_FALSE(StretchBlt(c.dc, 0, 0, 1 << 30, 1, src.dc, 0, 0, 2, 1, SRCCOPY));
}
