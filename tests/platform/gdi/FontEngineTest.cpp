// The font engine on its own: face mapping, metrics, advances, glyphs.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/gdi/FontEngine.h"

namespace gdi {
namespace {

// Fills in the font request; the escapement is in tenths of a degree. The instance is shared, so a
// glyph or metrics reference is only good while some pointer to it is held.
std::shared_ptr<const FontInstance> Realize(const std::string& face, int height, int weight = win::FW_NORMAL,
                                            bool italic = false, int escapement = 0)
{
    return FontEngine::Instance().Realize({face, height, 0, escapement, weight, italic});
}

TEST(FontEngine, FaceNamesMapToInstalledFamilies)
{
    // The two spellings of Arial show that case does not matter; the empty and the unknown name
    // show the fallback. The families named must be available on the machine.
    struct Case {
        const char* face;
        const char* family;
    };
    const Case cases[] = {
        {"Arial", "Liberation Sans"},
        {"ARIAL", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Small Fonts", "DejaVu Sans Condensed"},
        {"Symbol", "DejaVu Sans"},
        {"System", "Liberation Sans"},
        {"", "Liberation Sans"},
        {"No Such Face", "Liberation Sans"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Realize(c.face, -12)->Family(), c.family) << c.face;
}

// Arial 9, 8 and 10 pt at 96 ppi and 10 pt at 300 ppi, Small Fonts 6 and
// 5 pt, and MS Sans Serif 8 pt bold: the legend and the forms are laid out
// on these numbers.
TEST(FontEngine, MetricsOfTheLayoutFonts)
{
    struct Case {
        const char* face;
        int height;
        int weight;
        // Expected metrics in pixels. In each row h is ascent plus descent, and h minus internal
        // is the em asked for: 14 - 2 = 12 for the first.
        win::LONG h, ascent, descent, internal, external, ave, max;
    };
    // Heights are points times ppi over 72, rounded: 9 pt at 96 ppi is 12, 8 pt is 10.67 and so
    // 11, 10 pt at 300 ppi is 41.67 and so 42.
    const Case cases[] = {
        {"Arial", -12, win::FW_NORMAL, 14, 11, 3, 2, 0, 5, 17},
        {"Arial", -11, win::FW_NORMAL, 13, 10, 3, 2, 0, 5, 15},
        {"Arial", -13, win::FW_NORMAL, 15, 12, 3, 2, 0, 6, 18},
        {"Arial", -12, win::FW_BOLD, 14, 11, 3, 2, 0, 6, 16},
        {"Arial", -42, win::FW_NORMAL, 48, 39, 9, 6, 1, 19, 57},
        {"MS Sans Serif", -11, win::FW_BOLD, 13, 10, 3, 2, 0, 5, 15},
        {"Small Fonts", -8, win::FW_NORMAL, 10, 8, 2, 2, 0, 4, 14},
        {"Small Fonts", -7, win::FW_NORMAL, 9, 7, 2, 2, 0, 3, 12},
    };
    for (const Case& c : cases) {
        const win::TEXTMETRIC tm = Realize(c.face, c.height, c.weight)->Metrics();
        // Names the font in each failure below, as the plain comparisons do not.
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height));
        EXPECT_EQ(tm.tmHeight, c.h);
        EXPECT_EQ(tm.tmAscent, c.ascent);
        EXPECT_EQ(tm.tmDescent, c.descent);
        EXPECT_EQ(tm.tmInternalLeading, c.internal);
        EXPECT_EQ(tm.tmExternalLeading, c.external);
        EXPECT_EQ(tm.tmAveCharWidth, c.ave);
        EXPECT_EQ(tm.tmMaxCharWidth, c.max);
        EXPECT_EQ(tm.tmWeight, c.weight);
    }
}

TEST(FontEngine, NegativeHeightIsTheEmAndPositiveTheCell)
{
    for (int em : {4, 5, 7, 8, 9, 11, 12, 13, 15, 42}) {
        for (const char* face : {"Arial", "Small Fonts", "Symbol", "Times New Roman"}) {
            const win::TEXTMETRIC tm = Realize(face, -em)->Metrics();
            // The em is the cell without its internal leading, and it must be hit exactly, even at
            // sizes as small as 4.
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, em) << face << " " << em;
            EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
        }
    }
    // A cell height gives the largest em whose cell fits.
    for (int cell : {8, 13, 14, 15, 16, 20, 48}) {
        const win::TEXTMETRIC tm = Realize("Arial", cell)->Metrics();
        EXPECT_LE(tm.tmHeight, cell);
        const int em = tm.tmHeight - tm.tmInternalLeading;
        // One em more must overflow the cell. For a cell of 14 the em is 12, because an em of 13
        // already needs 15.
        EXPECT_GT(Realize("Arial", -(em + 1))->Metrics().tmHeight, cell) << cell;
    }
    EXPECT_EQ(Realize("Arial", 16)->Metrics().tmHeight, 16);
    EXPECT_EQ(Realize("Arial", 0)->Metrics().tmHeight, 16); // the default size
}

TEST(FontEngine, AbsurdHeightsAreBounded)
{
    // INT32_MIN has no positive counterpart in 32 bits, so the height must be bounded before its
    // sign is turned.
    for (int height : {INT32_MIN, -100000, 100000, INT32_MAX}) {
        auto font = Realize("Arial", height);
        EXPECT_GE(font->Metrics().tmHeight, 1);
        EXPECT_LE(font->Metrics().tmHeight, 2 * 2048);
        // The font must still be usable at the bound, not just report metrics.
        EXPECT_GT(font->Advance('W'), 0);
    }
}

TEST(FontEngine, InstancesAreSharedAndTheCacheStaysBounded)
{
    // This pointer is kept to the end of the test, so the instance cannot go away however many
    // fonts follow.
    auto held = Realize("Times New Roman", -21);
    // Compares pointers: the same font under another case must be the same object, not an equal
    // one.
    EXPECT_EQ(Realize("times new roman", -21), held);
    // A weak pointer does not keep the font alive, so it tells whether the cache still does.
    std::weak_ptr<const FontInstance> recent = Realize("Times New Roman", -22);
    for (int i = 0; i < 20; ++i)
        Realize("Times New Roman", -(100 + i));
    EXPECT_FALSE(recent.expired()); // a font made again soon is still realised
    // 300 further heights, none used before in this test, push out what nobody holds.
    for (int i = 0; i < 300; ++i)
        Realize("Times New Roman", -(200 + i));
    EXPECT_TRUE(recent.expired()); // the unused are let go
    // A font still held elsewhere must be found again, not made a second time, even after so many
    // others.
    EXPECT_EQ(Realize("Times New Roman", -21), held);
}

TEST(FontEngine, ExtentIsTheSumOfTheAdvances)
{
    // Pairs such as AV and To, and fi and fl, would change the width under kerning or ligatures;
    // an equal sum shows that neither is applied. Bytes from 0x80 up are included.
    const char text[] = "AVATAR Wo To fi fl LT Yo \x80 \xE4\xF6\xFC\xDF \x93quoted\x94";
    for (const char* face : {"Arial", "Times New Roman", "Small Fonts", "Symbol"}) {
        for (int weight : {win::FW_NORMAL, win::FW_BOLD}) {
            auto font = Realize(face, -12, weight);
            int sum = 0;
            // char may be signed, so a byte like 0xE4 goes through uint8_t to keep it from
            // becoming negative.
            for (const char* p = text; *p; ++p)
                sum += font->Advance(static_cast<uint8_t>(*p));
            EXPECT_EQ(font->Extent(text, std::strlen(text)), sum) << face;
            EXPECT_GT(sum, 0);
        }
    }
}

TEST(FontEngine, AdvancesLearntWithoutTheGlyphAreTheRenderedGlyphs)
{
    // Heights no other test asks for, so that no glyph is rendered before
    // its advance is asked; bold includes faces without a bold file.
    struct Case {
        const char* face;
        int height, weight;
        bool italic;
        int escapement;
    };
    const Case cases[] = {
        {"Arial", -13, win::FW_NORMAL, false, 0},   {"Arial", -13, win::FW_BOLD, true, 0},
        {"Times New Roman", 17, win::FW_NORMAL, true, 0}, {"Small Fonts", -9, win::FW_BOLD, false, 0},
        {"Symbol", -15, win::FW_NORMAL, false, 0},  {"Arial", -11, win::FW_BOLD, false, 900},
    };
    for (const Case& c : cases) {
        auto font = Realize(c.face, c.height, c.weight, c.italic, c.escapement);
        for (int byte = 0; byte < 256; ++byte) {
            // The advance must be asked first; after GlyphOf it could come from the rendered
            // glyph, and the comparison would prove nothing.
            const int learnt = font->Advance(static_cast<uint8_t>(byte));
            EXPECT_EQ(font->GlyphOf(static_cast<uint8_t>(byte)).advance, learnt) << c.face << " " << byte;
            // Asked once more, now that the glyph exists, the answer must not have changed.
            EXPECT_EQ(font->Advance(static_cast<uint8_t>(byte)), learnt);
        }
    }
}

TEST(FontEngine, GlyphsDrawnAfterMeasuringAreTheGlyphsDrawnOutright)
{
    // A measured character keeps its hinted outline for the drawing; a turned
    // instance of the same size shares the measuring. Heights no other test
    // asks for, so that every glyph here is new.
    struct Case {
        const char* face;
        int height, weight;
        bool italic;
    };
    const Case cases[] = {
        {"Arial", -14, win::FW_NORMAL, false},
        {"Arial", -14, win::FW_BOLD, true},
        {"Times New Roman", 19, win::FW_NORMAL, true},
        {"Small Fonts", -10, win::FW_BOLD, false},
        {"Symbol", -17, win::FW_NORMAL, false},
    };
    for (const Case& c : cases) {
        auto upright = Realize(c.face, c.height, c.weight, c.italic);
        // Same size and style at 900 tenths of a degree, so that measuring in one instance can be
        // seen to serve the other.
        auto turned = Realize(c.face, c.height, c.weight, c.italic, 900);
        for (int byte = 0; byte < 256; ++byte) {
            const auto b = static_cast<uint8_t>(byte);
            // Rendered before the byte is measured, so this glyph is the reference for one drawn
            // without a kept outline. RenderCharacter takes a Unicode character, hence the
            // conversion by the font's encoding.
            const Glyph outright = upright->RenderCharacter(ToUnicode(upright->Encoding(), b));
            const int advance = upright->Advance(b);
            EXPECT_EQ(turned->Advance(b), advance);
            const Glyph& drawn = upright->GlyphOf(b);
            EXPECT_EQ(drawn.advance, outright.advance) << c.face << " " << byte;
            EXPECT_EQ(drawn.advance, advance);
            EXPECT_EQ(drawn.left, outright.left);
            EXPECT_EQ(drawn.top, outright.top);
            EXPECT_EQ(drawn.mask.width, outright.mask.width);
            EXPECT_EQ(drawn.mask.bits, outright.mask.bits) << c.face << " " << byte;
            // The turned glyph must be the upright mask rotated by one quarter, pixel for pixel,
            // not a separate rendering of a turned outline.
            EXPECT_EQ(turned->GlyphOf(b).mask.bits, RotateQuarterTurns(drawn.mask, 1).bits);
        }
    }
}

TEST(FontEngine, BoldAndItalicAreRealFaces)
{
    auto regular = Realize("Arial", -12);
    auto bold = Realize("Arial", -12, win::FW_BOLD);
    auto italic = Realize("Arial", -12, win::FW_NORMAL, true);
    // Only two weights are told apart here: semibold, 600, measures like bold, and medium, 500,
    // like regular.
    EXPECT_EQ(Realize("Arial", -12, win::FW_SEMIBOLD)->Extent("Wm", 2), bold->Extent("Wm", 2));
    EXPECT_EQ(Realize("Arial", -12, win::FW_MEDIUM)->Extent("Wm", 2), regular->Extent("Wm", 2));
    const char text[] = "Musculus biceps brachii";
    // The array's size includes the final zero, which is not part of the text.
    EXPECT_GT(bold->Extent(text, sizeof text - 1), regular->Extent(text, sizeof text - 1));
    // Counts the set pixels over all letters of the text: bold must be darker, not just wider.
    auto ink = [&](const FontInstance& f) {
        int n = 0;
        for (const char* p = text; *p; ++p)
            n += f.GlyphOf(static_cast<uint8_t>(*p)).mask.CountSet();
        return n;
    };
    EXPECT_GT(ink(*bold), ink(*regular));
    EXPECT_EQ(italic->Metrics().tmItalic, 1);
    EXPECT_NE(italic->GlyphOf('l').mask.bits, regular->GlyphOf('l').mask.bits);
}

TEST(FontEngine, Windows1252BytesFindTheirGlyphs)
{
    auto font = Realize("Arial", -12);
    // Serves as the shape of a missing glyph. The reference is held while other glyphs are asked
    // for, so GlyphOf has to keep earlier glyphs in place.
    const GlyphMask& missing = font->GlyphOf(0x81).mask; // undefined in the code page
    for (int byte : {0x80, 0x85, 0x8A, 0x93, 0x96, 0x9F, 0xA0, 0xB0, 0xC4, 0xDF, 0xE9, 0xFF}) {
        const Glyph& g = font->GlyphOf(static_cast<uint8_t>(byte));
        EXPECT_GT(g.advance, 0) << byte;
        // 0xA0 is the no-break space: it has an advance but no ink of its own to compare.
        if (byte != 0xA0) {
            EXPECT_NE(g.mask.bits, missing.bits) << byte;
        }
    }
}

TEST(FontEngine, SymbolBytesDrawTheirGreekGlyphs)
{
    auto symbol = Realize("Symbol", -12);
    const Glyph& alpha = symbol->GlyphOf('a');
    // In a symbol font the byte 'a' stands for alpha, U+03B1. Rendering that character directly
    // gives the glyph to expect.
    const Glyph drawn = symbol->RenderCharacter(U'\u03B1');
    EXPECT_FALSE(alpha.mask.Empty());
    EXPECT_EQ(alpha.mask.bits, drawn.mask.bits);
    EXPECT_EQ(alpha.advance, drawn.advance);
    // Guards against the byte being taken as a Latin letter, for which the family has a glyph too.
    EXPECT_NE(alpha.mask.bits, symbol->RenderCharacter(U'a').mask.bits);
    EXPECT_EQ(symbol->GlyphOf('W').mask.bits, symbol->RenderCharacter(U'\u03A9').mask.bits);
    EXPECT_EQ(symbol->GlyphOf(0xA5).mask.bits, symbol->RenderCharacter(U'\u221E').mask.bits);
    EXPECT_EQ(symbol->Metrics().tmCharSet, win::SYMBOL_CHARSET);
}

TEST(FontEngine, MonochromeGlyphsAreHinted)
{
    // A hinted 'l' is one solid column standing on the baseline.
    const Glyph l = Realize("Arial", -12)->GlyphOf('l');
    EXPECT_EQ(l.mask.width, 1);
    // Top counts downwards from the baseline, so a glyph 9 rows tall that stands on it has top -9.
    EXPECT_EQ(l.top + l.mask.height, 0);
    // Each pixel of the mask is set: the stem has no gap.
    EXPECT_EQ(l.mask.CountSet(), l.mask.height);
}

TEST(FontEngine, EscapementTurnsGlyphsCounterClockwise)
{
    auto upright = Realize("Arial", -13);
    for (int escapement : {900, 1800, 2700, -900, 890}) {
        auto turned = Realize("Arial", -13, win::FW_NORMAL, false, escapement);
        // Rounds to the nearest quarter turn; adding 3600 keeps negative angles positive. 890
        // gives 4940 / 900 = 5 and so 1, while -900 gives 3150 / 900 = 3.
        const int quarters = ((escapement + 3600 + 450) / 900) % 4;
        EXPECT_EQ(turned->QuarterTurns(), quarters);
        // Metrics describe the upright line, so turning must not change them; the same holds for
        // the advance below, a length along the baseline.
        EXPECT_EQ(turned->Metrics().tmHeight, upright->Metrics().tmHeight);
        for (uint8_t ch : {'L', 'g', 'W'}) {
            const Glyph& u = upright->GlyphOf(ch);
            const Glyph& t = turned->GlyphOf(ch);
            EXPECT_EQ(t.advance, u.advance);
            EXPECT_EQ(t.mask.bits, RotateQuarterTurns(u.mask, quarters).bits);
        }
    }
    // Turned a quarter counter-clockwise, an 'L' (stem above the baseline,
    // foot to the right) lies left of the pen, its foot going up.
    const Glyph l = Realize("Arial", -13, win::FW_NORMAL, false, 900)->GlyphOf('L');
    // The mask's right edge meets the pen's column, so all of it lies to the left.
    EXPECT_EQ(l.left + l.mask.width, 0);
    EXPECT_LT(l.top, 0);
    // No row lies below the pen, since rows count downwards from it.
    EXPECT_LE(l.top + l.mask.height, 0);
}

} // namespace
} // namespace gdi
