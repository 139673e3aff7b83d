/*
 * Holds each .pxt picture of the source tree against a table of what its use in the program
 * demands: kind, size, cells and the source of its transparency. Expected() feeds the
 * parameterised test, which parses the file, checks sizes and colours, follows the entry's KeyRule
 * and finally writes an enlarged PNG preview. The last test compares the file names with the table
 * in both directions, so a new picture needs a table entry and an entry needs its picture.
 */
#include "ResourceFiles.h"

#include "resources/PixelArt.h"

#include "platform/gdi/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace zafirel {
namespace {

constexpr gdi::Pixel kWhite = 0xFFFFFF, kSilver = 0xC0C0C0, kFuchsia = 0xFF00FF, kAqua = 0x00FFFF,
                     kTeal = 0x008080;
// TColor has blue in the high byte and Pixel has red, so 8E, C1, 8A become 8A, C1, 8E.
constexpr gdi::Pixel kSideBarGreen = 0x8AC18E; // TColor $008EC18A

// Where a glyph's transparency comes from.
enum class KeyRule {
    Colour,     // the button's TransparentColor, present in every cell
    TopLeft,    // the caption-bar engine keys the top-left pixel
    BottomLeft, // speed and bitmap buttons key each cell's bottom-left pixel
    Mask,       // cursors and icons
};

struct ExpectedArt {
    const char* name;
    PixelArtKind kind;
    // The size of the whole picture, all cells together, not of one cell.
    int width, height, columns, rows;
    // Not read under KeyRule::Mask, where the entries put 0.
    gdi::Pixel key;
    KeyRule rule;
    gdi::Pixel face; // what shows through, for the previews
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failing
// parameter would show as raw bytes.
void PrintTo(const ExpectedArt& art, std::ostream* out)
{
    *out << art.name;
}

// A main-window image button (bounds of the main window's layout): cells of
// the button less its frame, NumGlyphs columns by NumRows rows (0 and 1
// both one row).
ExpectedArt Button(const char* name, int width, int height, int numGlyphs, int numRows, gdi::Pixel key,
                   gdi::Pixel face)
{
    // KSTABLE as an example: a 23 x 24 button with 3 glyphs and 2 rows gives (23 - 2) * 3 = 63 by
    // (24 - 2) * 2 = 44 pixels, in cells of 21 x 22.
    const int rows = std::max(numRows, 1);
    return {name, PixelArtKind::Bitmap, (width - 2) * numGlyphs, (height - 2) * rows, numGlyphs, rows,
            key,  KeyRule::Colour,      face};
}

// The background serves as key and as face, so the preview shows keyed pixels in the colour they
// already have.
ExpectedArt CaptionGlyph(const char* name, int width, int height, gdi::Pixel background)
{
    return {name, PixelArtKind::Bitmap, width, height, 1, 1, background, KeyRule::TopLeft, background};
}

// Up and disabled, 16 x 16 each.
ExpectedArt SpeedGlyph(const char* name)
{
    return {name, PixelArtKind::Bitmap, 32, 16, 2, 1, kFuchsia, KeyRule::BottomLeft, kSilver};
}

ExpectedArt Cursor(const char* name)
{
    return {name, PixelArtKind::Cursor, 32, 32, 1, 1, 0, KeyRule::Mask, kTeal};
}

const std::vector<ExpectedArt>& Expected()
{
    // Built on the first call, so it is ready whenever ValuesIn asks for it, whatever the order of
    // static initialisation.
    static const std::vector<ExpectedArt> table = {
        Button("KSMENU", 25, 32, 1, 1, kFuchsia, kSilver), // ubMenu, clBtnFace
        Button("KSCHAPTER", 23, 25, 1, 0, kFuchsia, kWhite),
        Button("KSTHUMBLEFT", 15, 68, 3, 0, kFuchsia, kWhite),
        Button("KSTHUMBRIGHT", 15, 68, 3, 0, kFuchsia, kWhite),
        Button("KSMARKERS", 23, 24, 3, 1, kAqua, kSideBarGreen),
        Button("KSLABELS", 23, 24, 3, 1, kAqua, kSideBarGreen),
        Button("KSLABELLIST", 23, 24, 3, 1, kAqua, kSideBarGreen),
        Button("KSZOOMTRACK", 14, 76, 1, 1, kAqua, kSideBarGreen),
        Button("KSTABLE", 23, 24, 3, 2, kAqua, kSideBarGreen),
        Button("KSNOTE", 23, 24, 3, 2, kAqua, kSideBarGreen),
        // The layout leaves their TransparentColor at the constructor's clWhite.
        Button("KSBACK", 23, 24, 3, 1, kWhite, kSideBarGreen),
        Button("KSNEXT", 23, 24, 3, 1, kWhite, kSideBarGreen),
        Button("KSPREV", 23, 24, 3, 1, kWhite, kSideBarGreen),
        CaptionGlyph("SBK_MAXIMIZE_31", 13, 10, kSilver),
        CaptionGlyph("SBK_MINIMIZE_31", 13, 10, kSilver),
        CaptionGlyph("SBK_RESTORE_31", 13, 10, kSilver),
        CaptionGlyph("SBK_SYSTEMCLOSE_31", 13, 10, kSilver),
        CaptionGlyph("SBK_SYSTEMMENU_31", 13, 10, kSilver),
        CaptionGlyph("SBK_MAXIMIZE_95", 8, 9, kSilver),
        CaptionGlyph("SBK_MINIMIZE_95", 8, 9, kSilver),
        CaptionGlyph("SBK_RESTORE_95", 8, 9, kSilver),
        CaptionGlyph("SBK_SYSTEMCLOSE_95", 8, 9, kSilver),
        CaptionGlyph("QVCAPTIONBAR_ROLLUPBUTTONGLYPH", 7, 7, kWhite),
        CaptionGlyph("CAPTIONCLOSE", 8, 8, kWhite),
        SpeedGlyph("SBSHOW"),
        SpeedGlyph("SBADD"),
        SpeedGlyph("SBDELETE"),
        SpeedGlyph("SBDELETEALL"),
        SpeedGlyph("SBCLOSE"),
        SpeedGlyph("SBQUIZNEXT"),
        SpeedGlyph("SBQUIZEND"),
        SpeedGlyph("BBOK"),
        SpeedGlyph("BBCANCEL"),
        SpeedGlyph("BBDELETE"),
        {"MAINICON", PixelArtKind::Icon, 32, 32, 1, 1, 0, KeyRule::Mask, kTeal},
        {"PRINTER", PixelArtKind::Icon, 16, 16, 1, 1, 0, KeyRule::Mask, kSilver},
        Cursor("cuHand"),
        Cursor("cuSelect"),
        Cursor("cuMove"),
        Cursor("cuZoom"),
        Cursor("cuGreif"),
        Cursor("cuSchieb"),
    };
    return table;
}

// The art may use only these sixteen colours. The side bar's green is not among them: it appears
// in previews as a face, not in a picture.
bool IsStandardColour(gdi::Pixel p)
{
    static const std::set<gdi::Pixel> sixteen = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                 0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return sixteen.count(p) > 0;
}

bool CellHas(const PixelArt& art, int column, int row, gdi::Pixel colour)
{
    // The upper bounds are exclusive: with cells 21 wide, column 1 covers x from 21 to 41.
    for (int y = row * art.CellHeight(); y < (row + 1) * art.CellHeight(); ++y)
        for (int x = column * art.CellWidth(); x < (column + 1) * art.CellWidth(); ++x)
            if (art.Image.At(x, y) == colour)
                return true;
    return false;
}

bool SameCells(const PixelArt& art, int column1, int row1, int column2, int row2)
{
    // Both cells are read at the same offset from their own top-left corner, and the first
    // difference settles the answer.
    const int w = art.CellWidth(), h = art.CellHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (art.Image.At(column1 * w + x, row1 * h + y) != art.Image.At(column2 * w + x, row2 * h + y))
                return false;
    return true;
}

// The art 4 times enlarged, with what is transparent in the face colour.
void WritePreview(const PixelArt& art, const ExpectedArt& expected)
{
    constexpr int kScale = 4;
    gdi::Bitmap preview(art.Width() * kScale, art.Height() * kScale);
    for (int y = 0; y < preview.Height(); ++y)
        for (int x = 0; x < preview.Width(); ++x) {
            // Integer division maps a 4 x 4 block to one source pixel: x from 4 to 7 all read
            // column 1.
            const int sx = x / kScale, sy = y / kScale;
            gdi::Pixel p = art.Image.At(sx, sy);
            // Without a mask, every pixel of the key colour counts as clear, wherever it lies; the
            // corner rules only say where the key is taken from.
            const bool clear = expected.rule == KeyRule::Mask ? art.Mask.At(sx, sy) == gdi::kWhitePixel
                                                              : p == expected.key;
            preview.Set(x, y, clear ? expected.face : p);
        }
    const std::filesystem::path dir = std::filesystem::path(ZF_BUILD_DIR) / "art-preview";
    // Does nothing when an earlier test has already made the folder.
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(gdi::WritePngFile(preview, (dir / (art.Name + ".png")).string(), &error)) << error;
}

class ResourceArt : public testing::TestWithParam<ExpectedArt> {};

TEST_P(ResourceArt, HasTheSizeAndTransparencyItsUseNeeds)
{
    const ExpectedArt& expected = GetParam();
    const char* dir = expected.kind == PixelArtKind::Cursor ? "cursors"
                      : expected.kind == PixelArtKind::Icon ? "icons"
                                                            : "bitmaps";
    const auto path = test::ResourceSourceDir() / dir / (std::string(expected.name) + ".pxt");
    // Must stop here: ReadWhole returns an empty string for a file it cannot open, and the
    // parser's complaint about an empty text would hide the real cause.
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const PixelArt art = ParsePixelArt(test::ReadWhole(path), path.filename().string());

    EXPECT_EQ(art.Name, expected.name);
    EXPECT_EQ(art.Kind, expected.kind);
    EXPECT_EQ(art.Width(), expected.width);
    EXPECT_EQ(art.Height(), expected.height);
    EXPECT_EQ(art.Columns, expected.columns);
    EXPECT_EQ(art.Rows, expected.rows);

    for (int y = 0; y < art.Height(); ++y)
        for (int x = 0; x < art.Width(); ++x)
            ASSERT_TRUE(IsStandardColour(art.Image.At(x, y)))
                << "pixel " << x << ", " << y << " is " << std::hex << art.Image.At(x, y);

    switch (expected.rule) {
    case KeyRule::Colour:
        for (int row = 0; row < art.Rows; ++row)
            for (int column = 0; column < art.Columns; ++column) {
                EXPECT_TRUE(CellHas(art, column, row, expected.key)) << "cell " << column << ", " << row;
                // The side bar draws every frame in its face colour: only the
                // glyph tells the states and the rows apart.
                for (int other = 0; other < column; ++other) {
                    // Each column is compared with those before it, which covers every pair once:
                    // with three columns 1-0, 2-0 and 2-1.
                    EXPECT_FALSE(SameCells(art, column, row, other, row)) << "columns " << other << ", " << column;
                }
                // Row 0 is the reference for the others. The table has at most two rows, so this
                // compares all there are.
                if (row > 0) {
                    EXPECT_FALSE(SameCells(art, column, row, column, 0)) << "rows of column " << column;
                }
            }
        break;
    case KeyRule::TopLeft: EXPECT_EQ(art.Image.At(0, 0), expected.key); break;
    case KeyRule::BottomLeft:
        // The bottom line of the picture is also that of each cell, as the entries with this rule
        // have a single row.
        for (int column = 0; column < art.Columns; ++column)
            EXPECT_EQ(art.Image.At(column * art.CellWidth(), art.Height() - 1), expected.key) << "cell " << column;
        break;
    case KeyRule::Mask:
        // Asserted before any pixel of the mask is read, since an empty one has none.
        ASSERT_FALSE(art.Mask.IsEmpty());
        EXPECT_EQ(art.Mask.At(art.Width() - 1, art.Height() - 1), gdi::kWhitePixel) << "a corner shows through";
        if (art.Kind == PixelArtKind::Cursor) {
            // Black in the mask means drawn, so the point that clicks must lie on a visible part
            // of the cursor.
            EXPECT_EQ(art.Mask.At(art.HotSpot.x, art.HotSpot.y), gdi::kBlackPixel) << "the hot spot is drawn";
        }
        break;
    }
    // Failed EXPECTs above do not stop the test, so a picture with a wrong size or key still gets
    // its preview; a failed ASSERT returns before this.
    WritePreview(art, expected);
}

// GoogleTest takes only letters, digits and underscores in these names and wants them unique,
// which binds the names in the table.
INSTANTIATE_TEST_SUITE_P(Resources, ResourceArt, testing::ValuesIn(Expected()),
                         [](const testing::TestParamInfo<ExpectedArt>& info) { return std::string(info.param.name); });

TEST(ResourceArtFiles, EachIsNamedAfterItsResourceAndExpected)
{
    std::set<std::string> expected;
    for (const ExpectedArt& art : Expected())
        expected.insert(art.name);
    std::set<std::string> found;
    for (const auto& path : test::PixelArtFiles()) {
        const PixelArt art = ParsePixelArt(test::ReadWhole(path), path.filename().string());
        // The stem is the file name without ".pxt". The comparison minds case, so "cuHand" must be
        // spelt alike in both places.
        EXPECT_EQ(art.Name, path.stem().string());
        found.insert(art.Name);
    }
    // Comparing whole sets catches both a file without an entry and an entry without a file.
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace zafirel
