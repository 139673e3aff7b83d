/*
 * Draws on a small white bitmap through its canvas and compares the pixels read back with exact
 * expectations, mostly as strings of one character a pixel. GoogleTest builds the fixture afresh
 * for each test, so pen, brush, font and copy mode start at their defaults and then last from one
 * drawing call to the next within the test. The last two tests do without the fixture and make
 * canvases of their own: one without a device context, and one laid over the context of another
 * canvas, which must get its pen and font back.
 */
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ButtonFace.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Exceptions.h"

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Objects.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vcl;

constexpr TColor kRed = clRed, kBlue = clBlue, kWhite = clWhite, kBlack = clBlack;

// A white bitmap to draw on.
class CanvasTest : public ::testing::Test {
protected:
    // Nothing fills the bitmap after this, so the '.' in the expected rows relies on a newly sized
    // bitmap being white.
    void SetUp() override { bitmap.SetSize(20, 12); }
    TColor At(int x, int y) { return bitmap.Canvas()->Pixels(x, y); }
    // The row as one character a pixel: '.' white, 'r' red, 'b' blue, 'k' black, '?' other.
    std::string Row(int y, int from = 0, int to = 20)
    {
        std::string s;
        // The range is half open: Row(2, 9, 15) reads x 9 to 14, and the first character stands
        // for x = 9.
        for (int x = from; x < to; ++x) {
            TColor c = At(x, y);
            s += c == kWhite ? '.' : c == kRed ? 'r' : c == kBlue ? 'b' : c == kBlack ? 'k' : '?';
        }
        return s;
    }
    TBitmap bitmap;
    TCanvas& canvas() { return *bitmap.Canvas(); }
};

TEST_F(CanvasTest, LinesLeaveOutTheirLastPointAndFollowPenChanges)
{
    canvas().Pen()->SetColor(clRed);
    canvas().MoveTo(2, 1);
    // Paints x 2 to 5 but moves the pen position to 6, so the blue line below starts there and
    // joins on without a gap.
    canvas().LineTo(6, 1);
    EXPECT_EQ(canvas().PenPos(), (win::POINT{6, 1}));
    canvas().Pen()->SetColor(clBlue); // selected afresh for the next line
    canvas().LineTo(10, 1);
    EXPECT_EQ(Row(1, 0, 12), "..rrrrbbbb..");
    const win::POINT bracket[] = {{2, 4}, {2, 6}, {5, 6}};
    // The corner at (2, 6) is left out by the first segment and painted by the second, which
    // covers x 2 to 4.
    canvas().Polyline(bracket);
    EXPECT_EQ(Row(4, 0, 6), "..b...");
    EXPECT_EQ(Row(6, 0, 6), "..bbb.");
}

TEST_F(CanvasTest, ShapesUseThePenOutlineAndTheBrushInside)
{
    canvas().Pen()->SetColor(clBlue);
    canvas().Brush()->SetColor(clRed);
    // Covers x 1 to 5 and y 1 to 4, so row 4 is the bottom edge and row 5 stays white.
    canvas().Rectangle(1, 1, 6, 5); // right and bottom excluded
    EXPECT_EQ(Row(1, 0, 7), ".bbbbb.");
    EXPECT_EQ(Row(2, 0, 7), ".brrrb.");
    EXPECT_EQ(Row(4, 0, 7), ".bbbbb.");
    EXPECT_EQ(Row(5, 0, 7), ".......");
    canvas().Brush()->SetStyle(bsClear);
    canvas().Rectangle(10, 1, 14, 4);
    EXPECT_EQ(Row(2, 9, 15), ".b..b.");
    // Giving the clear brush a colour is enough to make it fill again; no SetStyle comes in
    // between.
    canvas().Brush()->SetColor(clBlack);
    canvas().FillRect({15, 8, 18, 10});
    EXPECT_EQ(Row(8, 14, 19), ".kkk.");
    EXPECT_EQ(Row(10, 14, 19), ".....");
}

TEST_F(CanvasTest, PaletteIndexColoursResolveThroughTheDefaultPalette)
{
    canvas().Brush()->SetColor(PaletteIndexColor(8));
    canvas().FillRect({0, 0, 2, 2});
    EXPECT_EQ(At(1, 1), static_cast<TColor>(win::RGB(192, 220, 192)));
    // A system colour is stored as the RGB value it stands for, so the pixel is compared with the
    // resolved colour.
    canvas().SetPixels(5, 5, clBtnShadow);
    EXPECT_EQ(static_cast<win::COLORREF>(At(5, 5)), ColorToRGB(clBtnShadow));
}

TEST_F(CanvasTest, TextIsOpaqueOnASolidBrushAndTransparentOnAClearOne)
{
    bitmap.SetSize(60, 20);
    canvas().Font()->SetName("Arial");
    canvas().Font()->SetHeight(-11);
    canvas().Font()->SetColor(clBlack);
    canvas().Brush()->SetColor(clRed);
    // The positions below are derived from the measured width, which keeps the test free of the
    // font's exact metrics.
    const int w = canvas().TextWidth("Hi");
    EXPECT_GT(w, 0);
    EXPECT_GT(canvas().TextHeight("A"), 10);
    canvas().TextOut(0, 0, "Hi");
    EXPECT_EQ(canvas().PenPos(), (win::POINT{w, 0}));
    EXPECT_EQ(At(w - 1, 0), kRed); // the cell's background
    EXPECT_EQ(At(w, 0), kWhite);
    canvas().Brush()->SetStyle(bsClear);
    canvas().TextOut(30, 0, "Hi");
    bool black = false;
    for (int y = 0; y < 14; ++y)
        for (int x = 30; x < 30 + w; ++x) {
            EXPECT_NE(At(x, y), kRed);
            // Without this a TextOut that drew nothing at all would pass the check for red.
            black |= At(x, y) == kBlack;
        }
    EXPECT_TRUE(black);
}

TEST_F(CanvasTest, TextRectKeepsTheTextInside)
{
    bitmap.SetSize(60, 20);
    canvas().Font()->SetHeight(-20);
    canvas().Brush()->SetColor(clRed);
    // The text starts outside the rectangle and is far larger than its 6 by 6 pixels, so missing
    // clipping would show in rows 1 and 8 or in column 8.
    canvas().TextRect({2, 2, 8, 8}, 0, 0, "WW");
    EXPECT_EQ(Row(1, 0, 12), "............");
    EXPECT_EQ(Row(8, 0, 12), "............");
    EXPECT_EQ(At(2, 2), kRed);
    EXPECT_EQ(At(8, 4), kWhite);
}

TEST_F(CanvasTest, CopyRectDrawAndStretchDraw)
{
    TBitmap source;
    source.SetSize(2, 2);
    source.Canvas()->SetPixels(0, 0, clRed);
    source.Canvas()->SetPixels(1, 1, clBlue);
    canvas().Draw(1, 1, &source);
    EXPECT_EQ(Row(1, 0, 4), ".r..");
    EXPECT_EQ(Row(2, 0, 4), "..b.");
    // Each source pixel becomes a block of 2 by 2: red at x 10 to 11, y 0 to 1, and blue at x 12
    // to 13, y 2 to 3.
    canvas().StretchDraw({10, 0, 14, 4}, &source);
    EXPECT_EQ(Row(0, 9, 15), ".rr...");
    EXPECT_EQ(Row(3, 9, 15), "...bb.");
    canvas().CopyRect({5, 5, 6, 6}, *source.Canvas(), {1, 1, 2, 2});
    EXPECT_EQ(At(5, 5), kBlue);
    canvas().SetCopyMode(win::NOTSRCCOPY);
    // The source pixel (1, 0) was never drawn on and is white; the inverting copy mode turns it
    // black.
    canvas().CopyRect({6, 5, 7, 6}, *source.Canvas(), {1, 0, 2, 1});
    EXPECT_EQ(At(6, 5), kBlack);
}

TEST_F(CanvasTest, BrushCopyPaintsOneColourWithTheBrush)
{
    TBitmap glyph;
    glyph.SetSize(3, 1);
    glyph.Canvas()->SetPixels(0, 0, clFuchsia);
    glyph.Canvas()->SetPixels(1, 0, clBlue);
    glyph.Canvas()->SetPixels(2, 0, clFuchsia);
    canvas().Brush()->SetColor(clRed);
    canvas().BrushCopy({0, 0, 3, 1}, glyph, {0, 0, 3, 1}, clFuchsia);
    EXPECT_EQ(Row(0, 0, 4), "rbr.");
}

TEST_F(CanvasTest, Frame3DRingsAndTheAreaInside)
{
    win::RECT r{0, 0, 6, 5};
    // Two rings of one pixel, each shrinking r by one on every side. The second colour takes the
    // top right and bottom left corners, which is why row 0 ends in 'b' and row 4 is all 'b'.
    Frame3D(canvas(), r, clRed, clBlue, 2);
    EXPECT_EQ(r, (win::RECT{2, 2, 4, 3}));
    EXPECT_EQ(Row(0, 0, 6), "rrrrrb");
    EXPECT_EQ(Row(1, 0, 6), "rrrrbb");
    EXPECT_EQ(Row(2, 0, 6), "rr..bb");
    EXPECT_EQ(Row(3, 0, 6), "rbbbbb");
    EXPECT_EQ(Row(4, 0, 6), "bbbbbb");
}

TEST_F(CanvasTest, ButtonFaceGivesTheContentArea)
{
    const win::RECT face{0, 0, 20, 12};
    EXPECT_EQ(DrawButtonFace(canvas(), face, 2, bsNew, false, false, false), (win::RECT{2, 2, 18, 10}));
    EXPECT_EQ(At(5, 5), static_cast<TColor>(ColorToRGB(clBtnFace)));
    // The second flag moves the content area one pixel right and down and keeps its size.
    EXPECT_EQ(DrawButtonFace(canvas(), face, 2, bsNew, false, true, false), (win::RECT{3, 3, 19, 11}));
    EXPECT_EQ(DrawButtonFace(canvas(), face, 1, bsWin31, true, false, false), (win::RECT{2, 2, 18, 10}));
    EXPECT_EQ(At(0, 0), static_cast<TColor>(ColorToRGB(clBtnFace))); // the rounded corner
    EXPECT_EQ(At(1, 0), kBlack);
}

TEST_F(CanvasTest, DrawingOnTheBitmapReportsAChange)
{
    int changes = 0;
    bitmap.OnChange = [&](TObject*) { ++changes; };
    canvas().FillRect({0, 0, 1, 1});
    canvas().TextOut(0, 0, "x");
    EXPECT_EQ(changes, 2);
}

TEST(Canvas, WithoutADeviceContextDrawingRaises)
{
    TCanvas canvas;
    EXPECT_THROW(canvas.LineTo(1, 1), EInvalidOperation);
    EXPECT_FALSE(canvas.HandleAllocated());
}

TEST(Canvas, AForeignDCGetsItsObjectsBack)
{
    TBitmap target;
    target.SetSize(4, 4);
    win::HDC dc = target.Canvas()->Handle();
    const win::HGDIOBJ penBefore = win::GetCurrentObject(dc, win::OBJ_PEN);
    const win::HGDIOBJ fontBefore = win::GetCurrentObject(dc, win::OBJ_FONT);
    {
        // The inner scope ends the canvas's life before the checks on the pen and font below; its
        // destruction has to select the old objects again.
        TCanvas canvas;
        canvas.SetHandle(dc);
        canvas.Font()->SetColor(clRed);
        // Measuring draws nothing but uses the font, and that brings the colour into the device
        // context.
        canvas.TextWidth("x");
        EXPECT_EQ(win::GetTextColor(dc), win::RGB(255, 0, 0));
        canvas.Pen()->SetColor(clBlue);
        canvas.MoveTo(0, 0);
        canvas.LineTo(3, 0);
        EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_PEN), canvas.Pen()->Handle());
        // A pen's mode and a font's colour keep their handles and still take
        // effect at the next use.
        const win::HGDIOBJ pen = canvas.Pen()->Handle();
        canvas.Pen()->SetMode(pmNot);
        EXPECT_EQ(canvas.Pen()->Handle(), pen);
        // Inverts x 2 and 3 of row 1, while (1, 1) stays white for comparison.
        canvas.MoveTo(2, 1);
        canvas.LineTo(4, 1);
        EXPECT_EQ(win::GetROP2(dc), win::R2_NOT);
        // The font is red at this point, so starting with blue makes both passes a real change.
        for (const TColor color : {clBlue, clRed}) {
            canvas.Font()->SetColor(color);
            canvas.TextWidth("x");
            EXPECT_EQ(win::GetTextColor(dc), ColorToGdi(color));
        }
    }
    EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_PEN), penBefore);
    EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_FONT), fontBefore);
    EXPECT_EQ(target.Canvas()->Pixels(1, 0), clBlue);
    EXPECT_EQ(target.Canvas()->Pixels(1, 1), clWhite);
    EXPECT_EQ(target.Canvas()->Pixels(2, 1), clBlack); // inverted white
}

} // namespace
