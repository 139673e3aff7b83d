/*
 * Builds the standard cursors and icons from data in the code, each as a colour image paired with
 * a monochrome mask. For a cursor, the id picks a table of character art and a hot spot, FromArt
 * paints both bitmaps, and one diagonal is made by mirroring the other. Icons are painted on a
 * Canvas, whose Set writes image and mask together, so a pixel turns opaque exactly when it gets a
 * colour. A successful call builds a new Picture and hands it over through out, which is left
 * alone when the id is unknown.
 */
#include "platform/user/internal/CursorArt.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace zf::user::detail {

using namespace win;

namespace {

// Rows of pixel art: '.' transparent, 'X' black, 'o' white.
using Art = std::vector<std::string_view>;

// The art tables are vectors filled during static initialisation, so pictures can be asked for
// only after that has run. This one is 12 columns by 21 rows, with its tip in the top left cell.
const Art kArrow = {
    "X...........", "XX..........", "XoX.........", "XooX........", "XoooX.......", "XooooX......",
    "XoooooX.....", "XooooooX....", "XoooooooX...", "XooooooooX..", "XoooooooooX.", "XooooooXXXXX",
    "XoooXooX....", "XooXXooX....", "XoX..XooX...", "XX...XooX...", "X.....XooX..", "......XooX..",
    ".......XooX.", ".......XooX.", "........XX..",
};

// The stem is column 3 of 7, which is why the hot spot is given as (3, 8). Adding a column on the
// left would mean moving the hot spot too.
const Art kIBeam = {
    "XXX.XXX", "...X...", "...X...", "...X...", "...X...", "...X...", "...X...", "...X...",
    "...X...", "...X...", "...X...", "...X...", "...X...", "...X...", "...X...", "XXX.XXX",
};

const Art kWait = {
    "XXXXXXXXXXXXX", "XoooooooooooX", ".XXXXXXXXXXX.", ".XoooooooooX.", ".XoXoXoXoXoX.", "..XoXoXoXoX..",
    "...XoXoXoX...", "....XoXoX....", ".....XoX.....", ".....XoX.....", "....XoooX....", "...XoooooX...",
    "..XoooXoooX..", ".XoooXoXoooX.", ".XooXoXoXooX.", ".XoXoXoXoXoX.", ".XXXXXXXXXXX.", "XoooooooooooX",
    "XXXXXXXXXXXXX",
};

// The arms stop short of the centre, so the cell at the hot spot (9, 9) is transparent and the
// point aimed at shows through.
const Art kCross = {
    ".........X.........", ".........X.........", ".........X.........", ".........X.........",
    ".........X.........", ".........X.........", ".........X.........", ".........X.........",
    "...................", "XXXXXXXX...XXXXXXXX", "...................", ".........X.........",
    ".........X.........", ".........X.........", ".........X.........", ".........X.........",
    ".........X.........", ".........X.........", ".........X.........",
};

const Art kUpArrow = {
    "....X....", "...XoX...", "..XoooX..", ".XoooooX.", "XoooooooX", "XXXXoXXXX", "...XoX...", "...XoX...",
    "...XoX...", "...XoX...", "...XoX...", "...XoX...", "...XoX...", "...XoX...", "...XXX...",
};

// Twenty columns have no middle one; the hot spot takes column 10, the right one of the central
// pair.
const Art kSizeWE = {
    "....X..........X....", "...XX..........XX...", "..XoX..........XoX..", ".XooXXXXXXXXXXXXooX.",
    "XooooooooooooooooooX", ".XooXXXXXXXXXXXXooX.", "..XoX..........XoX..", "...XX..........XX...",
    "....X..........X....",
};

const Art kSizeNS = {
    "....X....", "...XoX...", "..XoooX..", ".XoooooX.", "XXXXoXXXX", "...XoX...", "...XoX...", "...XoX...",
    "...XoX...", "...XoX...", "...XoX...", "...XoX...", "...XoX...", "...XoX...", "...XoX...", "XXXXoXXXX",
    ".XoooooX.", "..XoooX..", "...XoX...", "....X....",
};

// Only this diagonal is drawn by hand. The other cursor is mirrored from it, so an edit here
// changes both.
const Art kSizeNWSE = {
    "XXXXXXX.........", "XooooX..........", "XoooX...........", "XooXoX..........", "XoX.XoX.........",
    "XX...XoX........", "X.....XoX.......", ".......XoX......", "........XoX.....", ".........XoX....",
    "..........XoX..X", "...........XoX.X", "............XoXX", ".............XoX", "............XooX",
    "...........XoooX", "..........XooooX", ".........XXXXXXX",
};

const Art kSizeAll = {
    "..........X..........", ".........XoX.........", "........XoooX........", ".......XoooooX.......",
    "......XXXXoXXXX......", ".........XoX.........", "....X....XoX....X....", "...XX....XoX....XX...",
    "..XoX....XoX....XoX..", ".XooXXXXXXoXXXXXXooX.", "XoooooooooooooooooooX", ".XooXXXXXXoXXXXXXooX.",
    "..XoX....XoX....XoX..", "...XX....XoX....XX...", "....X....XoX....X....", ".........XoX.........",
    "......XXXXoXXXX......", ".......XoooooX.......", "........XoooX........", ".........XoX.........",
    "..........X..........",
};

const Art kNo = {
    ".....XXXXXXX.....", "...XXoooooooXX...", "..XooXXXXXXXooX..", ".XoXXX.....XXooX.", ".XoXXXX......XoX.",
    "XoX.XXXX.....XoX.", "XoX..XXXX.....XoX", "XoX...XXXX....XoX", "XoX....XXXX...XoX", "XoX.....XXXX..XoX",
    "XoX......XXXX.XoX", ".XoX......XXXXoX.", ".XooXX.....XXXoX.", "..XooXXXXXXXooX..", "...XXoooooooXX...",
    ".....XXXXXXX.....",
};

const Art kHand = {
    ".....XX..........", "....XooX.........", "....XooX.........", "....XooX.........", "....XooX.........",
    "....XooXXX.......", "....XooXooXXX....", "....XooXooXooXX..", ".XX.XooXooXooXoX.", "XooXXooooooooXoX.",
    "XoooXoooooooooooX", ".XooXoooooooooooX", "..XoooooooooooooX", "..XoooooooooooooX", "...XooooooooooooX",
    "...XoooooooooooX.", "....XooooooooooX.", "....XooooooooooX.", ".....XooooooooX..", ".....XooooooooX..",
    ".....XXXXXXXXXX..",
};

const Art kHelp = {
    "X...................", "XX..................", "XoX.................", "XooX................",
    "XoooX...............", "XooooX..............", "XoooooX.....XXXXX...", "XooooooX...XoooooX..",
    "XoooooooX.XooXXXooX.", "XooooooooXXooX.XooX.", "XoooooooooXXXX.XooX.", "XooooooXXXXX..XooX..",
    "XoooXooX.....XooX...", "XooXXooX....XooX....", "XoX..XooX...XooX....", "XX...XooX...XXXX....",
    "X.....XooX..XooX....", "......XooX..XooX....", ".......XooX.XXXX....", ".......XooX.........",
    "........XX..........",
};

// Turns art into a picture one pixel per character. The hot spot is in art cells, column first,
// and is not checked against the size.
Picture FromArt(const Art& art, POINT hot)
{
    int h = static_cast<int>(art.size());
    int w = 0;
    // The widest row sets the width. A shorter row is allowed, and its missing cells on the right
    // stay transparent.
    for (auto row : art)
        w = std::max(w, static_cast<int>(row.size()));
    Picture p;
    // Both bitmaps start out as fully transparent: black image under white mask. In the usual AND
    // then XOR drawing that pair leaves the screen as it was, so a '.' needs no work below.
    p.image = gdi::Bitmap(w, h, gdi::BitmapFormat::Rgb32, gdi::kBlackPixel);
    p.mask = gdi::Bitmap(w, h, gdi::BitmapFormat::Monochrome, gdi::kWhitePixel);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < static_cast<int>(art[y].size()); ++x) {
            char c = art[y][x];
            if (c == '.')
                continue;
            p.image.Set(x, y, c == 'o' ? gdi::kWhitePixel : gdi::kBlackPixel);
            // The mask goes black for white and black art alike; it records only that the pixel is
            // opaque.
            p.mask.Set(x, y, gdi::kBlackPixel);
        }
    }
    p.hotSpot = hot;
    return p;
}

// Mirrors a picture left to right (the other diagonal sizing cursor).
Picture Mirrored(Picture p)
{
    // One width serves both bitmaps, so image and mask must be the same size, as FromArt makes
    // them.
    int w = p.image.Width();
    for (int y = 0; y < p.image.Height(); ++y) {
        // Stopping at half the width matters, since going on would swap every pair back. With an
        // odd width the middle column stays where it is.
        for (int x = 0; x < w / 2; ++x) {
            gdi::Pixel a = p.image.At(x, y), b = p.image.At(w - 1 - x, y);
            p.image.Set(x, y, b);
            p.image.Set(w - 1 - x, y, a);
            a = p.mask.At(x, y);
            b = p.mask.At(w - 1 - x, y);
            p.mask.Set(x, y, b);
            p.mask.Set(w - 1 - x, y, a);
        }
    }
    // The hot spot has to move with its pixel: in the 16 wide diagonal, x = 8 becomes 16 - 1 - 8 =
    // 7.
    p.hotSpot.x = w - 1 - p.hotSpot.x;
    return p;
}

// Icons are drawn from shapes, at any size.
struct Canvas {
    // The mask starts all white, so whatever the shapes don't touch stays transparent.
    explicit Canvas(int size)
        : p{gdi::Bitmap(size, size), gdi::Bitmap(size, size, gdi::BitmapFormat::Monochrome, gdi::kWhitePixel), {}}, n(size)
    {
    }
    // Every shape draws through here. Pixels outside the square are dropped, so shapes may run
    // over the border without checking first.
    void Set(int x, int y, gdi::Pixel c)
    {
        if (!p.image.Contains(x, y))
            return;
        p.image.Set(x, y, c);
        p.mask.Set(x, y, gdi::kBlackPixel);
    }
    // Fills a disc with an outline about 1.2 pixels thick, kept inside the radius.
    void Disc(double cx, double cy, double r, gdi::Pixel fill, gdi::Pixel edge)
    {
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                // Distance is measured from the pixel's centre, hence the 0.5. With centre 16 and
                // radius 15, pixel (16, 1) is about 14.5 away and gets the edge colour, while (16,
                // 0) is about 15.5 away and stays untouched.
                double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d <= r)
                    Set(x, y, d > r - 1.2 ? edge : fill);
            }
        }
    }
    // A picture of '#' cells drawn in colour, each cell scale pixels.
    void Glyph(const Art& art, int x0, int y0, int scale, gdi::Pixel c)
    {
        // Cells other than '#' are skipped rather than cleared, so the shape drawn earlier shows
        // between the strokes. A glyph must therefore come after its background.
        for (size_t y = 0; y < art.size(); ++y)
            for (size_t x = 0; x < art[y].size(); ++x)
                if (art[y][x] == '#')
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            Set(x0 + static_cast<int>(x) * scale + dx, y0 + static_cast<int>(y) * scale + dy, c);
    }
    // The finished result, copied out by Icon; its hot spot stays at the default.
    Picture p;
    int n;
};

// These marks use '#' for ink, the one character Glyph looks for, and not the 'X' and 'o' of the
// cursor art.
const Art kQuestionMark = {".###.", "#...#", "....#", "...#.", "..#..", "..#..", ".....", "..#.."};
const Art kExclamationMark = {"##", "##", "##", "##", "##", "..", "##"};
const Art kInfoMark = {"##", "..", "##", "##", "##", "##"};
const Art kCrossMark = {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"};

// Pixels hold red in the high byte and blue in the low one, the reverse of a COLORREF.
constexpr gdi::Pixel kBlue = 0x0000FF;
constexpr gdi::Pixel kRed = 0xFF0000;
constexpr gdi::Pixel kYellow = 0xFFFF00;
constexpr gdi::Pixel kNavy = 0x000080;
constexpr gdi::Pixel kSilver = 0xC0C0C0;

// Draws one icon in a square of the given size. Positions derive from the middle and from unit,
// the width of a glyph cell: 2 pixels from size 32 up, otherwise 1.
Picture Icon(uintptr_t id, int size)
{
    Canvas c(size);
    double mid = size / 2.0;
    int unit = size >= 32 ? 2 : 1;
    switch (id) {
    case 32513: // hand: a red disc with a white cross
        c.Disc(mid, mid, mid - 1, kRed, gdi::kBlackPixel);
        // Half the glyph's extent is taken off the middle to centre it. At size 32 the five cells
        // cover 10 pixels from 16 - 5 = 11; at size 16 the integer division gives 8 - 2 = 6.
        c.Glyph(kCrossMark, static_cast<int>(mid) - 5 * unit / 2, static_cast<int>(mid) - 5 * unit / 2, unit, gdi::kWhitePixel);
        break;
    case 32514: // question
        c.Disc(mid, mid, mid - 1, gdi::kWhitePixel, gdi::kBlackPixel);
        c.Glyph(kQuestionMark, static_cast<int>(mid) - 5 * unit / 2, static_cast<int>(mid) - 4 * unit, unit, kBlue);
        break;
    case 32515: { // exclamation: a yellow triangle
        for (int y = 1; y < size - 1; ++y) {
            // Half the triangle's width grows evenly from 0 in row 1 to mid - 1 in row size - 2.
            // At size 32 that is 0 at the top and 29 * 15 / 29 = 15 at the bottom, which with the
            // extra 0.5 below spans all 32 columns.
            double half = (y - 1) * (mid - 1) / (size - 3);
            for (int x = 0; x < size; ++x) {
                double dx = std::fabs(x + 0.5 - mid);
                if (dx <= half + 0.5)
                    c.Set(x, y, (dx > half - 1.0 || y == size - 2) ? gdi::kBlackPixel : kYellow);
            }
        }
        c.Glyph(kExclamationMark, static_cast<int>(mid) - unit, size / 3, unit, gdi::kBlackPixel);
        break;
    }
    case 32516: // information
        c.Disc(mid, mid, mid - 1, gdi::kWhitePixel, gdi::kBlackPixel);
        c.Glyph(kInfoMark, static_cast<int>(mid) - unit, static_cast<int>(mid) - 3 * unit, unit, kBlue);
        break;
    // StandardIconPicture lets 32512 and 32517 through to this case.
    default: { // application: a small window
        // The margin above and below keeps the window wider than tall: at size 32, m is 4 and rows
        // 4 to 27 are drawn.
        int m = size / 8;
        for (int y = m; y < size - m; ++y) {
            for (int x = 0; x < size; ++x) {
                bool edge = x == 0 || x == size - 1 || y == m || y == size - m - 1;
                // The title bar starts below the top edge; at size 32 it is rows 5 to 10.
                bool title = y > m && y <= m + size / 5;
                c.Set(x, y, edge ? gdi::kBlackPixel : title ? kNavy : (x < 2 || y < 2 ? kSilver : gdi::kWhitePixel));
            }
        }
        break;
    }
    }
    return c.p;
}

} // namespace

// The numbers here are cursor ids only. The icon ids overlap them, so 32513 is a text beam here
// and a red disc in Icon.
bool StandardCursorPicture(uintptr_t id, Picture& out)
{
    switch (id) {
    case 32512: out = FromArt(kArrow, {0, 0}); return true;
    case 32513: out = FromArt(kIBeam, {3, 8}); return true;
    case 32514: out = FromArt(kWait, {6, 9}); return true;
    case 32515: out = FromArt(kCross, {9, 9}); return true;
    case 32516: out = FromArt(kUpArrow, {4, 0}); return true;
    // Two ids share the four-way picture, and 32641 and 32650 below reuse the plain arrow.
    case 32640:
    case 32646: out = FromArt(kSizeAll, {10, 10}); return true;
    case 32641: out = FromArt(kArrow, {0, 0}); return true;
    case 32642: out = FromArt(kSizeNWSE, {8, 8}); return true;
    // Mirroring comes after the hot spot is set, so (8, 8) is carried over to (7, 8).
    case 32643: out = Mirrored(FromArt(kSizeNWSE, {8, 8})); return true;
    case 32644: out = FromArt(kSizeWE, {10, 4}); return true;
    case 32645: out = FromArt(kSizeNS, {4, 10}); return true;
    case 32648: out = FromArt(kNo, {8, 8}); return true;
    case 32649: out = FromArt(kHand, {5, 0}); return true;
    case 32650: out = FromArt(kArrow, {0, 0}); return true;
    case 32651: out = FromArt(kHelp, {0, 0}); return true;
    default: return false;
    }
}

bool StandardIconPicture(uintptr_t id, int size, Picture& out)
{
    // This range check is what makes unknown ids fail, because Icon would draw its default window
    // for them.
    if (id < 32512 || id > 32517)
        return false;
    out = Icon(id, size);
    return true;
}

} // namespace zf::user::detail
