/*
 * Tests regions as sets of pixels, then clipping, which limits drawing to such a set. The region
 * tests build shapes, combine them and probe single points, with right and bottom edges exclusive.
 * The clipping tests draw through a DC whose origins shift logical to device coordinates while its
 * clip stays in device units, and compare pictures in which each character is a pixel and '|'
 * separates rows. The random tests compute the expected result in a slower, simpler way and print
 * the round on a mismatch; their fixed seeds repeat the same rounds on each run.
 */
#include "GdiTestCanvas.h"

#include "platform/gdi/Painter.h"
#include "platform/gdi/PenStroke.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

using namespace win;
using gdi_test::Selected;
using gdi_test::TestCanvas;

TEST(Regions, PolygonHitTestsFollowTheFillRule)
{
    const POINT triangle[] = {{0, 0}, {8, 0}, {0, 8}};
    HRGN r = CreatePolygonRgn(triangle, 3, ALTERNATE);
    struct Case {
        int x, y;
        bool inside;
    };
    // Inside means x >= 0, y >= 0 and x + y < 8: (4, 3) sums to 7 and is in, (4, 4) and (5, 3) sum
    // to 8 and lie on the slanted edge, which is excluded like the right and bottom ones.
    const Case cases[] = {
        {0, 0, true}, {7, 0, true}, {8, 0, false}, {0, 7, true}, {0, 8, false}, {3, 4, true},
        {4, 4, false}, {-1, 0, false}, {3, 3, true}, {4, 3, true}, {5, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PtInRegion(r, c.x, c.y) != FALSE, c.inside) << c.x << "," << c.y;
    // Rectangles: right and bottom edges excluded.
    struct RectCase {
        RECT rect;
        bool hit;
    };
    // A rectangle hits when it shares at least one pixel. {7, 0, 9, 1} holds (7, 0), while {8, 0,
    // 10, 2} starts just past it. {-3, -3, 0, 9} ends before column 0 and {-3, -3, 1, 1} reaches
    // (0, 0).
    const RectCase rects[] = {
        {{8, 0, 10, 2}, false}, {{7, 0, 9, 1}, true}, {{4, 4, 5, 5}, false}, {{3, 3, 4, 4}, true},
        {{5, 5, 4, 4}, false},  {{-3, -3, 0, 9}, false}, {{-3, -3, 1, 1}, true},
    };
    for (const RectCase& c : rects)
        EXPECT_EQ(RectInRegion(r, &c.rect) != FALSE, c.hit) << c.rect.left << "," << c.rect.top;
    RECT box;
    EXPECT_EQ(GetRgnBox(r, &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{0, 0, 8, 8}));
    EXPECT_EQ(OffsetRgn(r, 10, 1), COMPLEXREGION);
    // The offset carries the old corner (0, 0) to (10, 1) and leaves its former place empty.
    EXPECT_TRUE(PtInRegion(r, 10, 1));
    EXPECT_FALSE(PtInRegion(r, 0, 0));
    DeleteObject(r);

    // A five-pointed star: its middle is in by winding, out by alternation.
    const POINT star[] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
    HRGN alternate = CreatePolygonRgn(star, 5, ALTERNATE);
    HRGN winding = CreatePolygonRgn(star, 5, WINDING);
    EXPECT_FALSE(PtInRegion(alternate, 10, 10));
    EXPECT_TRUE(PtInRegion(winding, 10, 10));
    EXPECT_TRUE(PtInRegion(alternate, 10, 3));
    EXPECT_TRUE(PtInRegion(winding, 10, 3));
    // 3 is not a fill mode, and no region is made.
    EXPECT_EQ(CreatePolygonRgn(star, 5, 3), nullptr);
    DeleteObject(alternate);
    DeleteObject(winding);
}

TEST(Regions, CombineModes)
{
    struct Case {
        int mode;
        int result;
        bool at11, at33, at55, at50;
    };
    // With a = [0, 4) and b = [2, 6) on both axes, (1, 1) is only in a, (3, 3) in both, (5, 5)
    // only in b and (5, 0) in neither. These four points tell the modes apart. RGN_COPY takes a
    // and ignores b.
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, false, true, false, false},
        {RGN_OR, COMPLEXREGION, true, true, true, false},
        {RGN_XOR, COMPLEXREGION, true, false, true, false},
        {RGN_DIFF, COMPLEXREGION, true, false, false, false},
        {RGN_COPY, SIMPLEREGION, true, true, false, false},
    };
    for (const Case& c : cases) {
        HRGN a = CreateRectRgn(0, 0, 4, 4);
        HRGN b = CreateRectRgn(2, 2, 6, 6);
        // The target has to be an existing region; its old content is replaced.
        HRGN d = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(d, a, b, c.mode), c.result) << c.mode;
        EXPECT_EQ(PtInRegion(d, 1, 1) != FALSE, c.at11) << c.mode;
        EXPECT_EQ(PtInRegion(d, 3, 3) != FALSE, c.at33) << c.mode;
        EXPECT_EQ(PtInRegion(d, 5, 5) != FALSE, c.at55) << c.mode;
        EXPECT_EQ(PtInRegion(d, 5, 0) != FALSE, c.at50) << c.mode;
        for (HRGN h : {a, b, d})
            DeleteObject(h);
    }
    HRGN a = CreateRectRgn(0, 0, 4, 4);
    // Corners are put in order, so this is the same region as a, and a minus b is empty.
    HRGN b = CreateRectRgn(4, 4, 0, 0); // reversed corners
    EXPECT_TRUE(EqualRgn(a, b));
    HRGN d = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(d, a, b, RGN_DIFF), NULLREGION);
    // RGN_OR needs both sources and reports ERROR without the second.
    EXPECT_EQ(CombineRgn(d, a, nullptr, RGN_OR), ERROR);
    for (HRGN h : {a, b, d})
        DeleteObject(h);
}

// Two rectangles overlap in a rectangle, touch in nothing, or miss entirely.
TEST(Regions, RectanglesIntersectInARectangle)
{
    struct Case {
        RECT b;
        int result;
        RECT box;
    };
    // The first region is always {0, 0, 4, 4}. Its right and bottom edges are exclusive, so
    // neighbours that start at x = 4 or y = 4 share no pixel with it. An empty result has an
    // all-zero box.
    const Case cases[] = {
        {{2, 1, 9, 3}, SIMPLEREGION, {2, 1, 4, 3}},
        {{-5, -5, 20, 20}, SIMPLEREGION, {0, 0, 4, 4}},
        {{4, 0, 8, 4}, NULLREGION, {0, 0, 0, 0}},
        {{0, 4, 4, 8}, NULLREGION, {0, 0, 0, 0}},
        {{6, 6, 9, 9}, NULLREGION, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        HRGN a = CreateRectRgn(0, 0, 4, 4);
        HRGN b = CreateRectRgnIndirect(&c.b);
        HRGN d = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(d, a, b, RGN_AND), c.result) << c.b.left << "," << c.b.top;
        RECT box{};
        GetRgnBox(d, &box);
        EXPECT_TRUE(EqualRect(&box, &c.box)) << c.b.left << "," << c.b.top;
        for (HRGN h : {a, b, d})
            DeleteObject(h);
    }
}

TEST(Clipping, ClipCallsAndOrigins)
{
    TestCanvas c(6, 4);
    const RECT all{-10, -10, 20, 20};
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));

    EXPECT_EQ(IntersectClipRect(c.dc, 1, 1, 5, 3), SIMPLEREGION);
    // This cuts the single pixel (2, 1) out of the clip. The region becomes complex, but its
    // bounding box stays the same.
    EXPECT_EQ(ExcludeClipRect(c.dc, 2, 1, 3, 2), COMPLEXREGION);
    FillRect(c.dc, &all, black);
    EXPECT_EQ(c.Picture(), "......|.#.##.|.####.|......");
    RECT box;
    EXPECT_EQ(GetClipBox(c.dc, &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{1, 1, 5, 3}));
    EXPECT_FALSE(PtVisible(c.dc, 2, 1));
    EXPECT_TRUE(PtVisible(c.dc, 3, 1));

    // The clip region is in device units: moving the origin moves the
    // drawing, not the clip; the clip box is reported in logical units.
    c.Fill(RGB(255, 255, 255));
    EXPECT_EQ(SelectClipRgn(c.dc, nullptr), SIMPLEREGION);
    HRGN clip = CreateRectRgn(0, 0, 3, 2);
    EXPECT_EQ(SelectClipRgn(c.dc, clip), SIMPLEREGION);
    DeleteObject(clip); // the DC keeps its own copy
    SetViewportOrgEx(c.dc, 1, 1, nullptr);
    // With the viewport origin at (1, 1) this is device (1, 1) to (6, 6), and the clip, device (0,
    // 0) to (3, 2), leaves only (1, 1) and (2, 1). The clip box subtracts the origin, so it reads
    // {-1, -1, 2, 1}.
    const RECT r{0, 0, 5, 5};
    FillRect(c.dc, &r, black);
    EXPECT_EQ(c.Picture(), "......|.##...|......|......");
    EXPECT_EQ(GetClipBox(c.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{-1, -1, 2, 1}));

    // Window origin and viewport origin both shift drawing.
    c.Fill(RGB(255, 255, 255));
    SelectClipRgn(c.dc, nullptr);
    SetViewportOrgEx(c.dc, 3, 0, nullptr);
    SetWindowOrgEx(c.dc, 1, -1, nullptr);
    // Device = logical - window origin + viewport origin, here x = 1 - 1 + 3 and y = 0 + 1 + 0.
    SetPixel(c.dc, 1, 0, RGB(255, 0, 0)); // device (3, 1)
    // The offset adds to the viewport origin, now (4, 1), so logical (0, 0) is device (0 - 1 + 4,
    // 0 + 1 + 1).
    OffsetViewportOrgEx(c.dc, 1, 1, nullptr);
    MoveToEx(c.dc, 0, 0, nullptr); // device (3, 2)
    LineTo(c.dc, 2, 0);
    EXPECT_EQ(c.Picture(), "......|...r..|...##.|......");
    POINT p{1, 0};
    LPtoDP(c.dc, &p, 1);
    EXPECT_EQ(p, (POINT{4, 2}));
    DPtoLP(c.dc, &p, 1);
    EXPECT_EQ(p, (POINT{1, 0}));
    HRGN current = CreateRectRgn(0, 0, 0, 0);
    // GetClipRgn returns 0 when no clip region is set, as after the null SelectClipRgn above, and
    // 1 when it has filled in the region.
    EXPECT_EQ(GetClipRgn(c.dc, current), 0);
    // Clip rectangles are given in logical units, and logical (0, 0) is now device (3, 2). That is
    // the pixel tested below.
    IntersectClipRect(c.dc, 0, 0, 1, 1);
    EXPECT_EQ(GetClipRgn(c.dc, current), 1);
    EXPECT_TRUE(PtInRegion(current, 3, 2)); // device units
    DeleteObject(current);
}

TEST(Clipping, SurfaceDCsDrawInTheirWindowsVisiblePart)
{
    HBITMAP surface = CreateCompatibleBitmap(nullptr, 8, 5);
    gdi::BitmapPixels(surface)->Fill(gdi::kWhitePixel);
    // The window's client area at (2, 1) of the back buffer; only part of it shows.
    const gdi::Region visible = gdi::Region::Combine(gdi::Region::FromRect({2, 1, 7, 4}), gdi::Region::FromRect({5, 1, 7, 2}),
                                                     gdi::RegionOp::Diff);
    HDC dc = gdi::CreateSurfaceDC(surface, {2, 1}, visible);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetObjectType(dc), OBJ_DC);
    const RECT all{-5, -5, 50, 50};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetPixel(dc, 0, 0, RGB(255, 0, 0));
    // Copies the surface onto a canvas of the same size to get its picture. The old bitmap is
    // selected back before the DC goes, so that the surface is free to be selected again on the
    // next call.
    auto picture = [&] {
        TestCanvas view(8, 5);
        HDC src = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(src, surface);
        BitBlt(view.dc, 0, 0, 8, 5, src, 0, 0, SRCCOPY);
        SelectObject(src, old);
        DeleteDC(src);
        return view.Picture();
    };
    EXPECT_EQ(picture(), "........|..r##...|..#####.|..#####.|........");
    RECT box;
    GetClipBox(dc, &box);
    // The visible part spans device (2, 1) to (7, 4); taking off the origin (2, 1) gives the box
    // in the window's own coordinates.
    EXPECT_EQ(box, (RECT{0, 0, 5, 3}));

    gdi::BitmapPixels(surface)->Fill(gdi::kWhitePixel);
    // Origin and visible region are set separately, and the region is in surface coordinates, not
    // relative to the origin. Here the huge fill is cut to the 2x2 corner.
    EXPECT_TRUE(gdi::SetSurfaceDCOrigin(dc, {0, 0}));
    EXPECT_TRUE(gdi::SetSurfaceDCVisibleRegion(dc, gdi::Region::FromRect({0, 0, 2, 2})));
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(picture(), "##......|##......|........|........|........");
    // A bitmap can't be selected into a surface DC.
    HBITMAP other = CreateCompatibleBitmap(nullptr, 2, 2);
    EXPECT_EQ(SelectObject(dc, other), nullptr);
    EXPECT_TRUE(gdi::ResetDC(dc));
    EXPECT_TRUE(DeleteDC(dc));
    DeleteObject(other);
    DeleteObject(surface);
}

TEST(Clipping, MaskAndRectFillsForText)
{
    TestCanvas c(10, 3);
    gdi::DeviceContext* dc = gdi::FindDC(c.dc);
    ASSERT_NE(dc, nullptr);
    // Two rows of a 9-pixel-wide mask, two bytes a row.
    const uint8_t mask[] = {0xA0, 0x80, 0x7F, 0x00};
    IntersectClipRect(c.dc, 0, 0, 9, 3);
    // Drawn at x = 1, the first row falls on x = 1, 3 and 9. The clip ends before 9, so the last
    // one is not painted.
    gdi::FillMaskInColor(*dc, 1, 1, mask, 2, 9, 2, RGB(255, 0, 0));
    EXPECT_EQ(c.Picture(), "..........|.r.r......|..rrrrrrr.");
    const RECT only{0, 0, 3, 3};
    // The extra rectangle narrows the clip for this call alone: of x = 1, 3 and 9 only 1 is left
    // of its edge at 3.
    gdi::FillMaskInColor(*dc, 1, 0, mask, 2, 9, 1, RGB(0, 0, 255), &only);
    EXPECT_EQ(c.Picture(), ".b........|.r.r......|..rrrrrrr.");
    // The rectangle runs to x = 12, but the clip leaves columns 7 and 8.
    gdi::FillDeviceRect(*dc, {7, 0, 12, 2}, RGB(0, 255, 0));
    EXPECT_EQ(c.Picture(), ".b.....gg.|.r.r...gg.|..rrrrrrr.");
    gdi::FillDeviceRect(*dc, {0, 2, 5, 3}, RGB(0, 0, 0), &only);
    EXPECT_EQ(c.Picture(), ".b.....gg.|.r.r...gg.|###rrrrrr.");
}

// A region made of loose pixels holds exactly them, in the one form every
// region of those pixels has, whatever their order, repeats or spread.
TEST(Regions, FromPixelsInAnyOrder)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // Every third round spreads the pixels over 100000 rows, where they rarely share one; the
        // others crowd them into 16 by 12 places, where repeats and neighbours are likely.
        const int rows = round % 3 == 0 ? 100000 : 12; // far-apart rows too
        std::vector<POINT> pixels;
        // The count can be 0, which must give the empty region.
        const int count = static_cast<int>(random() % 40);
        for (int k = 0; k < count; ++k)
            pixels.push_back({static_cast<int>(random() % 16) - 3, static_cast<int>(random() % rows) - 2});
        gdi::Region expected;
        for (const POINT p : pixels)
            expected = gdi::Region::Combine(expected, gdi::Region::FromRect({p.x, p.y, p.x + 1, p.y + 1}), gdi::RegionOp::Or);
        EXPECT_EQ(gdi::RegionFromPixels(pixels), expected) << "round " << round;
    }
}

// Painting visits the pixels of region and clip together, row by row and left
// to right, as their intersection holds them: with the origin of a surface,
// a clip of many pieces, and spans that meet, cross or miss.
TEST(Clipping, PaintingVisitsTheClippedPixelsInOrder)
{
    TestCanvas c(40, 30);
    gdi::DeviceContext& dc = *gdi::FindDC(c.dc);
    std::mt19937 random(11);
    const auto randomRegion = [&](int pieces) {
        gdi::Region r;
        for (int k = 0; k < pieces; ++k) {
            // Boxes can start left of or above the canvas, run past its far edges, or have no
            // width or height.
            const int x = static_cast<int>(random() % 44) - 4, y = static_cast<int>(random() % 34) - 4;
            const RECT box{x, y, x + static_cast<int>(random() % 12), y + static_cast<int>(random() % 9)};
            // Every fourth piece is cut out instead of added, which makes holes and splits rows
            // into several spans.
            r = gdi::Region::Combine(r, gdi::Region::FromRect(box), k % 4 == 3 ? gdi::RegionOp::Diff : gdi::RegionOp::Or);
        }
        return r;
    };
    for (int round = 0; round < 200; ++round) {
        const gdi::Region clip = randomRegion(1 + round % 13);
        HRGN h = CreateRectRgn(0, 0, 0, 0);
        for (const RECT& r : clip.Rects()) {
            HRGN piece = CreateRectRgn(r.left, r.top, r.right, r.bottom);
            CombineRgn(h, h, piece, RGN_OR);
            DeleteObject(piece);
        }
        // Every fifth round drops the clip region, leaving just the DC's own bounds.
        SelectClipRgn(c.dc, round % 5 == 0 ? nullptr : h);
        DeleteObject(h);
        const gdi::Region area = randomRegion(1 + round % 5);
        const POINT origin = round % 2 ? POINT{3, -2} : POINT{0, 0};
        dc.SetDeviceOrigin(origin);
        gdi::Region shifted = area;
        // The area is relative to the device origin but the clip is not, so only the area is moved
        // before the two are intersected.
        shifted.Offset(origin.x, origin.y);

        std::vector<std::array<int, 3>> visited, expected;
        // Spans are recorded in the order of the visits. Comparing the lists therefore fails on a
        // wrong order, a repeated span or one split in two, not just on wrong pixels.
        gdi::ForEachClippedSpan(dc, area, [&](gdi::Pixel*, int x1, int x2, int y) { visited.push_back({y, x1, x2}); });
        const gdi::Region both = gdi::Region::Combine(shifted, dc.EffectiveClip(), gdi::RegionOp::And);
        for (const gdi::Region::Band& band : both.Bands())
            for (int y = band.y1; y < band.y2; ++y)
                for (const gdi::Region::Span& s : band.spans)
                    expected.push_back({y, s.x1, s.x2});
        EXPECT_EQ(visited, expected) << "round " << round;

        // The overload for a plain rectangle is checked too. When the area is empty it gets a
        // rectangle whose left is past its right, which it has to treat as Region::FromRect does.
        const RECT box = area.IsEmpty() ? RECT{3, 4, 2, 9} : area.Bounds();
        visited.clear();
        expected.clear();
        gdi::ForEachClippedSpan(dc, box, [&](gdi::Pixel*, int x1, int x2, int y) { visited.push_back({y, x1, x2}); });
        const RECT shiftedBox{box.left + origin.x, box.top + origin.y, box.right + origin.x, box.bottom + origin.y};
        const gdi::Region inBox = gdi::Region::Combine(gdi::Region::FromRect(shiftedBox), dc.EffectiveClip(), gdi::RegionOp::And);
        for (const gdi::Region::Band& band : inBox.Bands())
            for (int y = band.y1; y < band.y2; ++y)
                for (const gdi::Region::Span& s : band.spans)
                    expected.push_back({y, s.x1, s.x2});
        EXPECT_EQ(visited, expected) << "round " << round;
    }
    dc.SetDeviceOrigin({0, 0});
}

// Masks are filled a byte at a time: every pixel whose bit is set and that
// the clip and the clip rectangle hold, and no other, from any starting bit,
// through any clip, with the bits past the mask's width ignored.
TEST(Clipping, MaskFillsSetExactlyTheMaskedPixels)
{
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        TestCanvas c(30, 12);
        gdi::DeviceContext& dc = *gdi::FindDC(c.dc);
        const int width = 1 + static_cast<int>(random() % 26), height = 1 + static_cast<int>(random() % 6);
        // Half the time on average a row has a spare byte, so the code must step by pitch and not
        // by width: a 9-pixel row takes 2 or 3 bytes.
        const int pitch = (width + 7) / 8 + static_cast<int>(random() % 2);
        std::vector<uint8_t> mask(static_cast<size_t>(pitch * height));
        for (uint8_t& b : mask)
            b = static_cast<uint8_t>(random() % 3 == 0 ? 0 : random());
        // The mask can start up to 3 pixels left of the canvas or 2 above it, and can run off the
        // right and bottom edges.
        const int x = static_cast<int>(random() % 12) - 3, y = static_cast<int>(random() % 10) - 2;
        if (round % 3 != 0)
            IntersectClipRect(c.dc, static_cast<int>(random() % 10), 0, 30 - static_cast<int>(random() % 10), 12);
        const RECT limit{static_cast<int>(random() % 16), 1, 30 - static_cast<int>(random() % 8), 11};
        const bool limited = round % 2 == 0;
        gdi::FillMaskInColor(dc, x, y, mask.data(), pitch, width, height, RGB(0, 0, 0), limited ? &limit : nullptr);
        for (int py = 0; py < 12; ++py)
            for (int px = 0; px < 30; ++px) {
                const int mx = px - x, my = py - y;
                // The range checks come first, so the mask is never read outside its rows. Column
                // 10, for example, is byte 10 >> 3 = 1 and bit 0x80 >> 2 = 0x20.
                const bool inMask = mx >= 0 && mx < width && my >= 0 && my < height &&
                                    (mask[static_cast<size_t>(my * pitch + (mx >> 3))] & (0x80 >> (mx & 7)));
                const bool inLimit = !limited || (px >= limit.left && px < limit.right && py >= limit.top && py < limit.bottom);
                // PtVisible answers for the clip, which leaves the mask bit and the limit to be
                // worked out here, one pixel at a time.
                const bool expected = inMask && inLimit && PtVisible(c.dc, px, py);
                EXPECT_EQ(c.At(px, py) == RGB(0, 0, 0), expected) << "round " << round << " at " << px << "," << py;
            }
    }
}
