/*
 * Checks that font, brush and pen properties end up in the GDI objects behind them, mostly by
 * reading the handle back with GetObject. The objects stand alone: nothing is drawn and no window
 * is needed. A handle stays the same until a property it holds changes; font colour and pen mode
 * are not part of it, so setting them keeps the handle. Font sizes are in points and heights in
 * pixels, tied together by the font's own density.
 */
#include "platform/vcl/Brush.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Pen.h"

#include "platform/gdi/Font.h"
#include "platform/gdi/Objects.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vcl;

TEST(Font, SizeAndHeightConvertAtTheFontsDensity)
{
    // The height is -(size * ppi / 72), rounded to nearest: 8 at 96 is 10.67, so -11, and 10 at
    // 300 is 41.67, so -42. Going back, 11 * 72 / 96 = 8.25 gives 8 again.
    struct Case {
        int ppi;
        int size;
        int height;
    } cases[] = {{96, 8, -11}, {96, 9, -12}, {96, 10, -13}, {300, 10, -42}, {300, 7, -29}, {72, 12, -12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ppi * 100 + c.size);
        TFont font;
        font.SetPixelsPerInch(c.ppi);
        font.SetSize(c.size);
        EXPECT_EQ(font.Height(), c.height);
        EXPECT_EQ(font.Size(), c.size);
    }
    TFont cell;
    cell.SetHeight(13); // a cell height reads as a negative size
    // 13 * 72 / 96 = 9.75, rounded to 10, with the sign turned.
    EXPECT_EQ(cell.Size(), -10);
    cell.SetPixelsPerInch(0); // ignored
    EXPECT_EQ(cell.PixelsPerInch(), 96);
}

TEST(Font, AssignKeepsThePointSizeAcrossDensities)
{
    TFont screen;
    screen.SetName("Arial");
    screen.SetSize(10);
    screen.SetStyle({fsBold, fsItalic});
    screen.SetColor(clNavy);
    TFont printer;
    printer.SetPixelsPerInch(300);
    // The printer font keeps its 300 and works out a new height. Taking over -13 as it is would
    // shrink 10 points to about 3.
    printer.Assign(screen);
    EXPECT_EQ(printer.Name(), "Arial");
    EXPECT_EQ(printer.Height(), -42);
    EXPECT_EQ(printer.Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(printer.Color(), clNavy);
    TFont same;
    same.SetHeight(-13);
    TFont copy;
    copy.Assign(same);
    EXPECT_EQ(copy.Height(), -13);
}

TEST(Font, HandleFollowsTheProperties)
{
    TFont font;
    int changes = 0;
    font.OnChange = [&](TObject*) { ++changes; };
    font.SetName("Arial");
    font.SetHeight(-13);
    font.SetStyle(fsBold);
    win::HFONT first = font.Handle();
    ASSERT_NE(first, nullptr);
    win::LOGFONT lf;
    ASSERT_GT(win::GetObject(first, sizeof lf, &lf), 0);
    EXPECT_EQ(lf.lfHeight, -13);
    EXPECT_EQ(lf.lfWeight, win::FW_BOLD);
    EXPECT_EQ(std::string(lf.lfFaceName), "Arial");
    font.SetColor(clRed); // no new handle for a colour
    EXPECT_EQ(font.Handle(), first);
    font.SetStyle({});
    EXPECT_NE(font.Handle(), first);
    // Whoever keeps a font handle must fetch it again after a change.
    EXPECT_EQ(win::GetObjectType(first), 0u); // the old one is gone
    // Name, height, two styles and the colour: a colour notifies too, though the handle stays.
    EXPECT_EQ(changes, 5);
}

TEST(Brush, StylesMakeTheirKindOfBrush)
{
    struct Case {
        TBrushStyle style;
        win::UINT lbStyle;
        uintptr_t hatch;
    } cases[] = {
        {bsSolid, win::BS_SOLID, 0},
        {bsClear, win::BS_NULL, 0},
        {bsHorizontal, win::BS_HATCHED, win::HS_HORIZONTAL},
        {bsBDiagonal, win::BS_HATCHED, win::HS_BDIAGONAL},
        {bsDiagCross, win::BS_HATCHED, win::HS_DIAGCROSS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        TBrush brush;
        // The colour goes first, since setting it after bsClear would make the brush solid.
        brush.SetColor(clLime);
        brush.SetStyle(c.style);
        win::LOGBRUSH lb;
        ASSERT_GT(win::GetObject(brush.Handle(), sizeof lb, &lb), 0);
        EXPECT_EQ(lb.lbStyle, c.lbStyle);
        if (c.lbStyle == win::BS_HATCHED) {
            EXPECT_EQ(lb.lbHatch, c.hatch);
            EXPECT_EQ(lb.lbColor, win::RGB(0, 255, 0));
        }
    }
}

TEST(Brush, AColourMakesAClearBrushSolid)
{
    TBrush brush;
    brush.SetStyle(bsClear);
    // Even an unchanged colour has to have this effect, so the setter cannot just return when the
    // values are equal.
    brush.SetColor(clWhite); // the colour it had
    EXPECT_EQ(brush.Style(), bsSolid);
}

TEST(Pen, ModesAndHandles)
{
    EXPECT_EQ(PenModeToRop2(pmCopy), win::R2_COPYPEN);
    EXPECT_EQ(PenModeToRop2(pmMask), win::R2_MASKPEN);
    EXPECT_EQ(PenModeToRop2(pmNotXor), win::R2_NOTXORPEN);
    EXPECT_EQ(PenModeToRop2(pmBlack), win::R2_BLACK);
    TPen pen;
    pen.SetStyle(psDashDot);
    pen.SetWidth(3);
    pen.SetColor(clTeal);
    win::LOGPEN lp;
    ASSERT_GT(win::GetObject(pen.Handle(), sizeof lp, &lp), 0);
    EXPECT_EQ(lp.lopnStyle, static_cast<win::UINT>(win::PS_DASHDOT));
    EXPECT_EQ(lp.lopnWidth.x, 3);
    EXPECT_EQ(lp.lopnColor, win::RGB(0, 128, 128));
    win::HPEN h = pen.Handle();
    pen.SetMode(pmXor); // the canvas applies the mode
    EXPECT_EQ(pen.Handle(), h);
    pen.SetWidth(-1); // ignored
    EXPECT_EQ(pen.Width(), 3);
}

} // namespace
