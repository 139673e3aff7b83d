// TextOut and ExtTextOut on a memory DC, pixel by pixel.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/TextMetrics.h"
#include "platform/gdi/TextOut.h"
#include "TextCanvas.h"

namespace gdi::test {
namespace {

// Measures with the font selected in the canvas's DC at the time of the call, so UseFont has to
// come first. A failed call is recorded but does not end the test.
int Extent(const TextCanvas& c, const char* text)
{
    win::SIZE size;
    EXPECT_TRUE(win::GetTextExtentPoint(c.Dc(), text, static_cast<int>(std::strlen(text)), &size));
    return size.cx;
}

// As with Extent, the values belong to the font selected now and have to be read again after a new
// UseFont.
win::TEXTMETRIC Metrics(const TextCanvas& c)
{
    win::TEXTMETRIC tm;
    EXPECT_TRUE(win::GetTextMetrics(c.Dc(), &tm));
    return tm;
}

TEST(TextOut, MonochromeGlyphsInTheTextColour)
{
    TextCanvas c(200, 40);
    c.UseFont("Arial", -12);
    ASSERT_TRUE(win::TextOut(c.Dc(), 5, 5, "Musculus biceps brachii", 23));
    // More than 100 pixels of ink prove that something was drawn; an empty canvas would pass the
    // colour check that follows.
    EXPECT_GT(c.Ink().size(), 100u);
    EXPECT_EQ(c.CountOthers({kRed}), 0); // no blended edge pixels

    // Opaque: the cell in the background colour, the glyphs over it.
    c.Clear();
    win::SetBkMode(c.Dc(), win::OPAQUE);
    win::TextOut(c.Dc(), 5, 5, "Musculus", 8);
    EXPECT_EQ(c.CountOthers({kRed, kBlue}), 0);
    // Background and glyph pixels together must make up the cell. Equal bounds alone would let a
    // hole through, so the pixel count is compared with the area of the rectangle as well.
    PixelSet cell = c.Ink(kBlue);
    const PixelSet ink = c.Ink(kRed);
    cell.insert(ink.begin(), ink.end());
    const win::RECT expected{5, 5, 5 + Extent(c, "Musculus"), 5 + Metrics(c).tmHeight};
    EXPECT_EQ(Bounds(cell), expected);
    EXPECT_EQ(static_cast<int>(cell.size()), expected.Width() * expected.Height());
}

TEST(TextOut, AlignmentPlacesTheCell)
{
    TextCanvas c(200, 100);
    c.UseFont("Arial", -13);
    win::SetBkMode(c.Dc(), win::OPAQUE);
    win::SetTextColor(c.Dc(), kBlue); // glyphs and cell alike: the ink is the cell
    const int w = Extent(c, "Hxg");
    const win::TEXTMETRIC tm = Metrics(c);
    struct Case {
        win::UINT align;
        int left, top;
    };
    // The alignment says which point of the cell lies on (x, y). With w = 25, TA_RIGHT starts the
    // cell at 75 and TA_CENTER at 88, because w / 2 is cut to 12. TA_BOTTOM puts y just under the
    // last row, TA_BASELINE puts it tmAscent rows below the top.
    const int x = 100, y = 50;
    const Case cases[] = {
        {win::TA_LEFT | win::TA_TOP, x, y},
        {win::TA_RIGHT | win::TA_TOP, x - w, y},
        {win::TA_CENTER | win::TA_TOP, x - w / 2, y},
        {win::TA_LEFT | win::TA_BASELINE, x, y - tm.tmAscent},
        {win::TA_RIGHT | win::TA_BOTTOM, x - w, y - tm.tmHeight},
        {win::TA_CENTER | win::TA_BASELINE, x - w / 2, y - tm.tmAscent},
    };
    for (const Case& k : cases) {
        c.Clear();
        win::SetTextAlign(c.Dc(), k.align);
        win::TextOut(c.Dc(), x, y, "Hxg", 3);
        EXPECT_EQ(Bounds(c.Ink(kBlue)), (win::RECT{k.left, k.top, k.left + w, k.top + tm.tmHeight})) << k.align;
    }
}

TEST(TextOut, UpdateCpDrawsAtTheCurrentPositionAndAdvancesIt)
{
    // One call draws the whole string here as the reference; the second canvas draws the same
    // string in two calls, and both must end up with the same ink.
    TextCanvas whole(300, 40);
    whole.UseFont("Arial", -12);
    win::TextOut(whole.Dc(), 10, 8, "Arteria femoralis", 17);

    TextCanvas pieces(300, 40);
    pieces.UseFont("Arial", -12);
    win::SetTextAlign(pieces.Dc(), win::TA_UPDATECP);
    win::MoveToEx(pieces.Dc(), 10, 8, nullptr);
    win::TextOut(pieces.Dc(), 99, 99, "Arteria", 7); // the point is not used
    win::POINT cp;
    win::GetCurrentPositionEx(pieces.Dc(), &cp);
    EXPECT_EQ(cp, (win::POINT{10 + Extent(pieces, "Arteria"), 8}));
    // The second piece starts with its blank, so the gap between the words comes from the advance
    // of the position. The point (0, 0) is ignored just as (99, 99) was.
    win::ExtTextOut(pieces.Dc(), 0, 0, 0, nullptr, " femoralis", 10, nullptr);
    win::GetCurrentPositionEx(pieces.Dc(), &cp);
    EXPECT_EQ(cp, (win::POINT{10 + Extent(pieces, "Arteria femoralis"), 8}));
    EXPECT_EQ(pieces.Ink(), whole.Ink()); // runs drawn in pieces meet exactly

    // Right-aligned text ends at the position and moves it left.
    win::SetTextAlign(pieces.Dc(), win::TA_UPDATECP | win::TA_RIGHT);
    win::MoveToEx(pieces.Dc(), 200, 8, nullptr);
    win::TextOut(pieces.Dc(), 0, 0, "ab", 2);
    win::GetCurrentPositionEx(pieces.Dc(), &cp);
    EXPECT_EQ(cp.x, 200 - Extent(pieces, "ab"));
}

TEST(TextOut, ExtentIsTheSumOfTheCharacterWidths)
{
    TextCanvas c(10, 10);
    for (const char* face : {"Arial", "Small Fonts", "Symbol", "Courier New"}) {
        c.UseFont(face, -12, win::FW_BOLD);
        // GetCharWidth includes both ends of its range, so 0 to 255 fills 256 entries, one for
        // each byte value.
        int widths[256];
        ASSERT_TRUE(win::GetCharWidth(c.Dc(), 0, 255, widths));
        const char text[] = "Ligamentum \x84teres\x93 \xE6 \x80 fi";
        int sum = 0;
        // The text has bytes above 0x7F. Where char is signed they are negative, and without the
        // cast they would index before the start of the array.
        for (const char* p = text; *p; ++p)
            sum += widths[static_cast<uint8_t>(*p)];
        EXPECT_EQ(Extent(c, text), sum) << face;
    }
    // The range reaches 256, one past the last byte value, and there is no buffer: the call has to
    // report failure.
    EXPECT_FALSE(win::GetCharWidth(c.Dc(), 10, 256, nullptr));
}

TEST(TextOut, ExtTextOutClipsAndFills)
{
    TextCanvas whole(200, 40);
    whole.UseFont("Arial", -12);
    win::TextOut(whole.Dc(), 10, 10, "Vena cava superior", 18);

    TextCanvas clipped(200, 40);
    clipped.UseFont("Arial", -12);
    // Right and bottom are exclusive: the rectangle covers columns 30 to 69 and rows 12 to 21, 400
    // pixels in all. Every one of them must come out either as ink or as background.
    const win::RECT r{30, 12, 70, 22};
    win::ExtTextOut(clipped.Dc(), 10, 10, win::ETO_CLIPPED | win::ETO_OPAQUE, &r, "Vena cava superior", 18, nullptr);
    PixelSet expected;
    // The expected result is the unclipped drawing reduced to the rectangle, so clipping may not
    // shift or reshape a glyph.
    for (auto p : whole.Ink())
        if (p.first >= r.left && p.first < r.right && p.second >= r.top && p.second < r.bottom)
            expected.insert(p);
    // The rectangle has to hold some ink, or two empty sets would compare equal.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(clipped.Ink(), expected);
    // ETO_OPAQUE fills the rectangle even in transparent mode.
    EXPECT_EQ(clipped.Ink(kBlue).size() + expected.size(), static_cast<size_t>(r.Width() * r.Height()));

    // Not clipped, the text runs on past the rectangle as drawn without one.
    clipped.Clear();
    win::ExtTextOut(clipped.Dc(), 10, 10, win::ETO_OPAQUE, &r, "Vena cava superior", 18, nullptr);
    // The reverse of the filter above: it keeps the pixels that lie beyond any edge of the
    // rectangle.
    auto outside = [&](const PixelSet& set) {
        PixelSet out;
        for (auto p : set)
            if (p.first < r.left || p.first >= r.right || p.second < r.top || p.second >= r.bottom)
                out.insert(p);
        return out;
    };
    // Guards the next comparison, which would prove nothing if the text ended inside the
    // rectangle.
    EXPECT_FALSE(outside(whole.Ink()).empty());
    EXPECT_EQ(outside(clipped.Ink()), outside(whole.Ink()));
}

TEST(TextOut, EscapementNineHundredDrawsUpward)
{
    TextCanvas upright(120, 120);
    upright.UseFont("Arial", -13);
    win::TextOut(upright.Dc(), 10, 10, "Nervus", 6);
    const int w = Extent(upright, "Nervus");
    const int h = Metrics(upright).tmHeight;

    TextCanvas turned(120, 120);
    // The escapement is in tenths of a degree, counterclockwise, so 900 is a quarter turn and the
    // baseline runs up the canvas.
    turned.UseFont("Arial", -13, win::FW_NORMAL, 900);
    EXPECT_EQ(Extent(turned, "Nervus"), w); // extents are along the baseline
    win::TextOut(turned.Dc(), 20, 100, "Nervus", 6);
    const PixelSet ink = turned.Ink();
    // Width and height change places: the text takes h columns to the right of x = 20 and w rows
    // above y = 100.
    EXPECT_TRUE(Inside(ink, {20, 100 - w, 20 + h, 100}));
    // The upright cell (10, 10)..(10 + w, 10 + h) turned a quarter to the
    // left about its top-left corner, which goes to (20, 100).
    PixelSet expected;
    // Distance along the baseline becomes height, and distance down the cell becomes distance to
    // the right. Pixel (12, 15) goes to (20 + 5, 99 - 2) = (25, 97). The extra 1 is needed because
    // the point (20, 100) is a corner, and the first row of pixels above it is 99.
    for (auto [x, y] : upright.Ink())
        expected.insert({20 + (y - 10), 100 - 1 - (x - 10)});
    EXPECT_EQ(ink, expected);

    // The current position moves up.
    win::SetTextAlign(turned.Dc(), win::TA_UPDATECP);
    win::MoveToEx(turned.Dc(), 50, 110, nullptr);
    win::TextOut(turned.Dc(), 0, 0, "Nervus", 6);
    win::POINT cp;
    win::GetCurrentPositionEx(turned.Dc(), &cp);
    EXPECT_EQ(cp, (win::POINT{50, 110 - w}));
}

TEST(TextOut, UnderlineAndStrikeOutSpanTheRun)
{
    TextCanvas c(200, 40);
    c.UseFont("Arial", -12);
    win::TextOut(c.Dc(), 10, 10, "Nervus vagus", 12);
    // The undecorated ink is kept as the base to which the expected lines are added, so the
    // decorated font must leave the glyphs themselves unchanged.
    const PixelSet plain = c.Ink();
    const int w = Extent(c, "Nervus vagus");
    const int baseline = 10 + Metrics(c).tmAscent;

    win::LOGFONT lf;
    lf.lfHeight = -12;
    lf.lfUnderline = 1;
    lf.lfStrikeOut = 1;
    std::strcpy(lf.lfFaceName, "Arial");
    c.UseFont(lf);
    c.Clear();
    win::TextOut(c.Dc(), 10, 10, "Nervus vagus", 12);
    // Both line offsets count downward from the baseline, so a line above it has a negative top.
    const TextDecoration& d = c.Font().Decoration();
    PixelSet expected = plain;
    // The lines run over the full extent, from 10 to 10 + w - 1, and so also under and through the
    // blank between the words.
    for (int x = 10; x < 10 + w; ++x) {
        for (int t = 0; t < d.underlineThickness; ++t)
            expected.insert({x, baseline + d.underlineTop + t});
        for (int t = 0; t < d.strikeOutThickness; ++t)
            expected.insert({x, baseline + d.strikeOutTop + t});
    }
    EXPECT_EQ(c.Ink(), expected);
    win::TEXTMETRIC tm = Metrics(c);
    EXPECT_EQ(tm.tmUnderlined, 1);
    EXPECT_EQ(tm.tmStruckOut, 1);
}

TEST(TextOut, SymbolByteDrawsItsGreekGlyph)
{
    TextCanvas c(60, 40);
    c.UseFont("Symbol", -12);
    win::TextOut(c.Dc(), 10, 10, "a", 1);
    // The glyph is fetched by its Unicode character, without going through the byte. Equal ink
    // therefore shows that TextOut turned the byte 'a' into alpha.
    const Glyph alpha = c.Font().RenderCharacter(U'\u03B1');
    const int baseline = 10 + Metrics(c).tmAscent;
    PixelSet expected;
    // A mask pixel lands at the pen position plus the glyph's left offset, and at the baseline
    // plus its top offset, which counts downward.
    for (int y = 0; y < alpha.mask.height; ++y)
        for (int x = 0; x < alpha.mask.width; ++x)
            if (alpha.mask.Test(x, y))
                expected.insert({10 + alpha.left + x, baseline + alpha.top + y});
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(c.Ink(), expected);
}

TEST(TextOut, FaceNamesAndLogicalFonts)
{
    TextCanvas c(10, 10);
    char name[32];
    // With a buffer the result is the number of characters copied, without the terminator: 6 for
    // "System".
    EXPECT_EQ(win::GetTextFace(c.Dc(), sizeof name, name), 6);
    EXPECT_STREQ(name, "System"); // a new DC has the system font
    struct Case {
        const char* asked;
        const char* reported;
    };
    // A known face is reported in its own spelling whatever case was asked for; an unknown one
    // falls back to Arial.
    for (const Case& k : {Case{"arial", "Arial"}, Case{"Small Fonts", "Small Fonts"}, Case{"Nonesuch", "Arial"}}) {
        c.UseFont(k.asked, -12);
        win::GetTextFace(c.Dc(), sizeof name, name);
        EXPECT_STREQ(name, k.reported);
    }
    // The loop leaves Arial selected. Without a buffer the result is the size needed, 5 letters
    // and the terminator, while a buffer of 3 takes 2 letters and the terminator.
    EXPECT_EQ(win::GetTextFace(c.Dc(), 0, nullptr), 6);
    EXPECT_EQ(win::GetTextFace(c.Dc(), 3, name), 2);
    EXPECT_STREQ(name, "Ar");

    // GetObject gives the LOGFONT back; a face name without its terminator
    // is cut to the field.
    win::LOGFONT in;
    in.lfHeight = -13;
    in.lfEscapement = 900;
    in.lfWeight = win::FW_BOLD;
    in.lfItalic = 1;
    // Fills the whole field and leaves no terminator. The face read back has 31 letters, the last
    // byte being given up for the terminator.
    std::memset(in.lfFaceName, 'x', sizeof in.lfFaceName);
    win::HFONT font = win::CreateFontIndirect(&in);
    win::LOGFONT out;
    EXPECT_EQ(win::GetObject(font, sizeof out, &out), static_cast<int>(sizeof out));
    EXPECT_EQ(out.lfHeight, -13);
    EXPECT_EQ(out.lfEscapement, 900);
    EXPECT_EQ(out.lfWeight, win::FW_BOLD);
    EXPECT_EQ(out.lfItalic, 1);
    EXPECT_EQ(std::string(out.lfFaceName), std::string(31, 'x'));
    EXPECT_EQ(win::GetObjectType(font), win::OBJ_FONT);
    win::DeleteObject(font);
    EXPECT_EQ(win::CreateFontIndirect(nullptr), nullptr);
}

TEST(TextOut, StockFonts)
{
    for (int id : {win::SYSTEM_FONT, win::ANSI_VAR_FONT, win::DEFAULT_GUI_FONT, win::ANSI_FIXED_FONT,
                   win::OEM_FIXED_FONT, win::SYSTEM_FIXED_FONT, win::DEVICE_DEFAULT_FONT}) {
        win::HFONT font = win::GetStockFont(id);
        ASSERT_NE(font, nullptr) << id;
        // Asking again gives the same handle, not a new font.
        EXPECT_EQ(win::GetStockFont(id), font);
        win::DeleteObject(font); // stock objects stay
        EXPECT_EQ(win::GetObjectType(font), win::OBJ_FONT);
    }
    // Stock ids that belong to a palette or a brush are no fonts and give null.
    EXPECT_EQ(win::GetStockFont(win::DEFAULT_PALETTE), nullptr);
    EXPECT_EQ(win::GetStockFont(win::WHITE_BRUSH), nullptr);
    win::LOGFONT gui;
    win::GetObject(win::GetStockFont(win::DEFAULT_GUI_FONT), sizeof gui, &gui);
    EXPECT_STREQ(gui.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(gui.lfHeight, -11);
}

} // namespace
} // namespace gdi::test
