/*
 * Checks the life of GDI objects and DCs: creating, selecting, querying, saving and deleting them,
 * and what calls return for dead, null or unsuitable arguments. Objects are selected into a DC,
 * which hands back what it held before, and the tests use that return value to follow the DC's
 * state. Display depth and size are shared by the whole process rather than held in one DC, so the
 * test that changes them ends with a depth of 24 and a size of 1024x768.
 */
#include "GdiTestCanvas.h"

#include <gtest/gtest.h>

#include <set>

using namespace win;
using gdi_test::TestCanvas;

TEST(GdiObjects, HandlesAreNeverReused)
{
    // Each pen is deleted before the next is made, which is when a table that recycles its slots
    // would hand out the same handle again. The set keeps the dead handles, so a repeat makes the
    // insertion fail.
    std::set<HGDIOBJ> seen;
    for (int i = 0; i < 200; ++i) {
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
        ASSERT_NE(pen, nullptr);
        EXPECT_TRUE(seen.insert(pen).second);
        EXPECT_EQ(GetObjectType(pen), OBJ_PEN);
        EXPECT_TRUE(DeleteObject(pen));
        EXPECT_EQ(GetObjectType(pen), 0u);
        // Deleting a dead handle fails and does no harm to later objects.
        EXPECT_FALSE(DeleteObject(pen));
    }
}

// A DC used a moment ago is found again without a look-up, but never once it
// is deleted, and never under another object's handle.
TEST(GdiObjects, ADeletedDCIsNotFoundAgain)
{
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    EXPECT_EQ(gdi::FindDC(first), gdi::FindDC(first));
    EXPECT_NE(gdi::FindDC(first), gdi::FindDC(second));
    // This makes the first DC the one used last, just before it is deleted. A remembered result
    // that outlived the deletion would show up in the next look-up.
    EXPECT_NE(gdi::FindDC(first), nullptr);
    EXPECT_TRUE(DeleteDC(first));
    EXPECT_EQ(gdi::FindDC(first), nullptr);
    EXPECT_EQ(SetBkMode(first, TRANSPARENT), 0);
    EXPECT_NE(gdi::FindDC(second), nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    // The handle is alive but names a pen, so the look-up has to check the kind of object and not
    // only that the handle exists.
    EXPECT_EQ(gdi::FindDC(reinterpret_cast<HDC>(pen)), nullptr);
    DeleteObject(pen);
    EXPECT_TRUE(DeleteDC(second));
    EXPECT_EQ(gdi::FindDC(second), nullptr);
}

TEST(GdiObjects, SelectReturnsThePreviousObjectOfItsKind)
{
    TestCanvas c(4, 4);
    HPEN pen = CreatePen(PS_DOT, 1, RGB(255, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
    // The kind of the object decides which slot it goes into, so selecting a brush leaves the pen
    // in place. A new DC starts with the stock black pen and white brush.
    EXPECT_EQ(SelectObject(c.dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(c.dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_PEN), pen);
    // Putting stock objects back also takes the test's own pen and brush out of the DC before they
    // are deleted below.
    EXPECT_EQ(SelectObject(c.dc, GetStockObject(NULL_PEN)), pen);
    EXPECT_EQ(SelectObject(c.dc, GetStockObject(NULL_BRUSH)), brush);
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_BITMAP), c.bitmap);
    EXPECT_EQ(SelectObject(c.dc, nullptr), nullptr);
    EXPECT_EQ(SelectObject(nullptr, pen), nullptr);

    LOGPEN lp;
    // GetObject returns the number of bytes it wrote.
    EXPECT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DOT));
    EXPECT_EQ(lp.lopnColor, RGB(255, 0, 0));
    LOGBRUSH lb;
    EXPECT_EQ(GetObject(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, RGB(0, 255, 0));
    DeleteObject(pen);
    DeleteObject(brush);

    // Stock objects survive DeleteObject.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), OBJ_PEN);
    EXPECT_EQ(GetObjectType(GetStockObject(LTGRAY_BRUSH)), OBJ_BRUSH);
    EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_PALETTE)), OBJ_PAL);
    // No stock object has the index 9.
    EXPECT_EQ(GetStockObject(9), nullptr);
}

TEST(GdiObjects, BitmapsAndMemoryDCs)
{
    HDC a = CreateCompatibleDC(nullptr);
    HDC b = CreateCompatibleDC(a);
    EXPECT_EQ(GetObjectType(a), OBJ_MEMDC);
    // A new memory DC holds a 1x1 monochrome bitmap, so bitmaps made
    // compatible with it are monochrome; with the display they are colour.
    BITMAP bm;
    HBITMAP mono = CreateCompatibleBitmap(a, 5, 3);
    ASSERT_EQ(GetObject(mono, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(bm.bmWidth, 5);
    // Five pixels at one bit each are padded to 16 bits, so a row takes 2 bytes.
    EXPECT_EQ(bm.bmWidthBytes, 2);
    HBITMAP colour = CreateCompatibleBitmap(nullptr, 5, 3);
    GetObject(colour, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(bm.bmPlanes, 1);
    EXPECT_EQ(GetDeviceCaps(a, BITSPIXEL), 1);

    // A bitmap is in one DC at a time.
    EXPECT_NE(SelectObject(a, colour), nullptr);
    // The DC reports the depth of the display for a colour bitmap, 24, although the bitmap itself
    // stores 32 bits per pixel.
    EXPECT_EQ(GetDeviceCaps(a, BITSPIXEL), 24);
    // The bitmap is still selected into the other DC, so this fails and the DC keeps its old
    // bitmap.
    EXPECT_EQ(SelectObject(b, colour), nullptr);

    // Deleted while selected: the handle dies, the DC keeps drawing.
    EXPECT_TRUE(DeleteObject(colour));
    EXPECT_EQ(GetObjectType(colour), 0u);
    EXPECT_NE(SetPixel(a, 1, 1, RGB(255, 0, 0)), CLR_INVALID);
    EXPECT_EQ(GetPixel(a, 1, 1), RGB(255, 0, 0));

    // Initial bits: rows padded to 16 bits, most significant bit first.
    const uint8_t bits[] = {0xA0, 0x00, 0x40, 0x00};
    HBITMAP pattern = CreateBitmap(3, 2, 1, 1, bits);
    EXPECT_EQ(SelectObject(b, pattern) != nullptr, true);
    EXPECT_EQ(GetPixel(b, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(b, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(b, 1, 1), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(b, 3, 0), CLR_INVALID);

    // Refused are a negative width, a second plane, and a size of 2^40 pixels, a product that
    // would wrap to 0 in 32 bits.
    EXPECT_EQ(CreateBitmap(-1, 4, 1, 1, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(4, 4, 2, 1, nullptr), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 1 << 20, 1 << 20), nullptr);
    EXPECT_TRUE(DeleteDC(a));
    EXPECT_TRUE(DeleteDC(b));
    EXPECT_FALSE(DeleteDC(a));
    DeleteObject(mono);
    DeleteObject(pattern);
}

TEST(GdiObjects, SaveAndRestoreDC)
{
    TestCanvas c(4, 4);
    SetTextColor(c.dc, RGB(1, 1, 1));
    // The returned level counts from 1 and names this state for RestoreDC. The changes that follow
    // cover a colour, an origin, the clip and a selected object, since all of them have to come
    // back.
    const int level = SaveDC(c.dc);
    EXPECT_EQ(level, 1);
    SetTextColor(c.dc, RGB(2, 2, 2));
    SetViewportOrgEx(c.dc, 5, 5, nullptr);
    IntersectClipRect(c.dc, 0, 0, 1, 1);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(c.dc, pen);
    EXPECT_EQ(SaveDC(c.dc), 2);
    SetTextColor(c.dc, RGB(3, 3, 3));
    // A negative level counts back from the newest state, so -1 undoes only the second SaveDC and
    // brings back colour 2. The positive level then goes to the first one.
    EXPECT_TRUE(RestoreDC(c.dc, -1));
    EXPECT_EQ(GetTextColor(c.dc), RGB(2, 2, 2));
    EXPECT_TRUE(RestoreDC(c.dc, level));
    EXPECT_EQ(GetTextColor(c.dc), RGB(1, 1, 1));
    POINT origin;
    GetViewportOrgEx(c.dc, &origin);
    EXPECT_EQ(origin, (POINT{0, 0}));
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_BITMAP), c.bitmap);
    RECT box;
    EXPECT_EQ(GetClipBox(c.dc, &box), SIMPLEREGION);
    // The clip set above lay at device (5, 5), off the 4x4 canvas, and left nothing visible. The
    // full box shows that it is gone.
    EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
    // Restoring a state also removes it, so level 1 no longer exists.
    EXPECT_FALSE(RestoreDC(c.dc, 1));
    DeleteObject(pen);
}

TEST(GdiObjects, AttributesRejectBadValues)
{
    TestCanvas c(2, 2);
    // Setters return the value they replace, or 0 when they refuse the new one, and a refused
    // value leaves the attribute unchanged.
    EXPECT_EQ(SetBkMode(c.dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(c.dc, 7), 0);
    EXPECT_EQ(GetBkMode(c.dc), TRANSPARENT);
    EXPECT_EQ(SetROP2(c.dc, R2_XORPEN), R2_COPYPEN);
    EXPECT_EQ(SetROP2(c.dc, 0), 0);
    EXPECT_EQ(SetStretchBltMode(c.dc, COLORONCOLOR), BLACKONWHITE);
    EXPECT_EQ(SetStretchBltMode(c.dc, 9), 0);
    EXPECT_EQ(SetMapMode(c.dc, MM_TEXT), MM_TEXT);
    // The default alignment has the value 0, so here 0 is a valid old value and not a failure.
    EXPECT_EQ(SetTextAlign(c.dc, TA_UPDATECP), TA_LEFT | TA_TOP);
    EXPECT_EQ(GetTextAlign(c.dc), TA_UPDATECP);
    EXPECT_EQ(SetTextColor(nullptr, 0), CLR_INVALID);
    EXPECT_EQ(GetDeviceCaps(nullptr, BITSPIXEL), 0);
}

TEST(DeviceCaps, DisplayDepthAndPrinterResolution)
{
    HDC display = CreateCompatibleDC(nullptr);
    HBITMAP b = CreateCompatibleBitmap(nullptr, 2, 2);
    // A new memory DC holds a monochrome bitmap and would report one bit per pixel. It needs a
    // colour bitmap to follow the display's depth.
    HGDIOBJ old = SelectObject(display, b);
    struct Case {
        int depth;
        int numColors;
        int sizePalette;
        bool palette;
    };
    // Only the 8-bit display has a palette: 256 entries, of which 20 count as its colours. Deeper
    // displays report -1 colours. The 24-bit case comes last because the checks after the loop
    // rely on that depth.
    for (const Case c : {Case{8, 20, 256, true}, Case{16, -1, 0, false}, Case{24, -1, 0, false}}) {
        ASSERT_TRUE(gdi::SetDisplayDepth(c.depth));
        EXPECT_EQ(GetDeviceCaps(display, BITSPIXEL), c.depth);
        EXPECT_EQ(GetDeviceCaps(display, PLANES), 1);
        EXPECT_EQ(GetDeviceCaps(display, NUMCOLORS), c.numColors);
        EXPECT_EQ(GetDeviceCaps(display, SIZEPALETTE), c.sizePalette);
        EXPECT_EQ((GetDeviceCaps(display, RASTERCAPS) & RC_PALETTE) != 0, c.palette);
    }
    // 32 is not an accepted display depth, and the refused call leaves 24 in force.
    EXPECT_FALSE(gdi::SetDisplayDepth(32));
    EXPECT_EQ(gdi::DisplayDepth(), 24);
    EXPECT_EQ(GetDeviceCaps(display, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(display, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(display, TECHNOLOGY), DT_RASDISPLAY);
    gdi::SetDisplaySize(800, 600);
    HDC second = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(second, HORZRES), 800);
    EXPECT_EQ(GetDeviceCaps(second, VERTRES), 600);
    gdi::SetDisplaySize(1024, 768);

    // An A4 page at 300 dpi.
    HBITMAP page = CreateCompatibleBitmap(nullptr, 2480, 3508);
    // The size in millimetres follows from pixels and resolution: 2480 / 300 * 25.4 is 209.97 and
    // 3508 / 300 * 25.4 is 297.01, reported as 210 and 297.
    HDC printer = gdi::CreateSurfaceDC(page, {0, 0}, gdi::Region::FromRect({0, 0, 2480, 3508}), gdi::PrinterCaps(2480, 3508, 300, 300));
    EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSY), 300);
    EXPECT_EQ(GetDeviceCaps(printer, HORZRES), 2480);
    EXPECT_EQ(GetDeviceCaps(printer, VERTRES), 3508);
    EXPECT_EQ(GetDeviceCaps(printer, HORZSIZE), 210);
    EXPECT_EQ(GetDeviceCaps(printer, VERTSIZE), 297);
    EXPECT_EQ(GetDeviceCaps(printer, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(GetDeviceCaps(printer, BITSPIXEL), 24);
    DeleteDC(printer);
    DeleteObject(page);
    SelectObject(display, old);
    DeleteObject(b);
    DeleteDC(display);
    DeleteDC(second);
}
