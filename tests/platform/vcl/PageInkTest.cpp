// The inked blocks of a printed page: where they lie, which are drawn
// through masks and which as images, and that the blocks and their masks
// give back every pixel of the page.

#include "platform/vcl/PageInk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using gdi::Pixel;
using vcl::TInkBlock;

// Colours read as RRGGBB, the same form Describe prints with %06X.
constexpr Pixel kRed = 0xFF0000;
constexpr Pixel kBlue = 0x0000FF;
constexpr Pixel kBlack = 0x000000;

gdi::Bitmap WhitePage(int width, int height)
{
    return gdi::Bitmap(width, height, gdi::BitmapFormat::Rgb32, gdi::kWhitePixel);
}

// Right and bottom are exclusive, as in the blocks: Fill(page, 29, 30, 33, 31, ...) sets four
// pixels of row 30.
void Fill(gdi::Bitmap& page, int left, int top, int right, int bottom, Pixel color)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            page.Set(x, y, color);
}

std::vector<TInkBlock> Blocks(const gdi::Bitmap& page)
{
    std::vector<TInkBlock> blocks;
    // No callback is passed, so the search has nobody to stop it and must report success.
    EXPECT_TRUE(vcl::FindInkBlocks(page, nullptr, blocks));
    return blocks;
}

// Writes each block as left, top, right, bottom and then its colours in mask order, such as
// "{24,36,36,48 FF0000}". A block without colours is an image. No blocks give an empty string.
std::string Describe(const std::vector<TInkBlock>& blocks)
{
    std::string text;
    for (const TInkBlock& b : blocks) {
        text += "{" + std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.right) + "," +
                std::to_string(b.bottom) + (b.colors.empty() ? " image" : "");
        for (Pixel c : b.colors) {
            // Room for the blank, six digits and the terminator.
            char hex[8];
            std::snprintf(hex, sizeof hex, " %06X", c);
            text += hex;
        }
        text += "}";
    }
    return text;
}

// The block's masks as InkMasks makes them, one bit a pixel.
std::vector<std::vector<uint32_t>> Masks(const gdi::Bitmap& page, const TInkBlock& b, int& stride)
{
    // Bytes in a row, rounded up to whole 32-bit words: a block 12 wide takes 4 bytes, one 72 wide
    // takes 103 / 32 = 3 words, or 12 bytes.
    stride = (b.right - b.left + 31) / 32 * 4;
    std::vector<std::vector<uint32_t>> masks(b.colors.size(),
                                             std::vector<uint32_t>(static_cast<size_t>(stride / 4 * (b.bottom - b.top))));
    std::vector<uint32_t*> bits;
    // The pointers lead into the vectors of masks, which must not be resized before InkMasks has
    // filled them.
    for (auto& mask : masks)
        bits.push_back(mask.data());
    vcl::InkMasks(page, b, bits.data(), stride);
    return masks;
}

bool MaskHas(const std::vector<uint32_t>& mask, int stride, const TInkBlock& b, int x, int y)
{
    const int dx = x - b.left;
    // The lowest bit is the leftmost pixel. With a block starting at x = 24, pixel 30 is bit 6 of
    // the row's first word. The stride is in bytes, hence the division by 4 to index words.
    return mask[static_cast<size_t>((y - b.top) * stride / 4 + dx / 32)] >> (dx % 32) & 1;
}

// The page as a PDF of the blocks shows it: white paper, the image blocks'
// pixels, the mask blocks' colours one after the other where their masks
// are set.
gdi::Bitmap Redraw(const gdi::Bitmap& page, const std::vector<TInkBlock>& blocks)
{
    gdi::Bitmap out = WhitePage(page.Width(), page.Height());
    for (const TInkBlock& b : blocks) {
        if (b.colors.empty()) {
            for (int y = b.top; y < b.bottom; ++y)
                for (int x = b.left; x < b.right; ++x)
                    out.Set(x, y, page.At(x, y));
            continue;
        }
        int stride = 0;
        const auto masks = Masks(page, b, stride);
        // The order of the masks matters: an earlier mask may also cover pixels of a later colour,
        // and the later colour then has to be painted over it.
        for (size_t i = 0; i < masks.size(); ++i)
            for (int y = b.top; y < b.bottom; ++y)
                for (int x = b.left; x < b.right; ++x)
                    if (MaskHas(masks[i], stride, b, x, y))
                        out.Set(x, y, b.colors[i]);
    }
    return out;
}

struct BlockCase {
    const char* name;
    std::function<void(gdi::Bitmap&)> draw;
    std::string blocks;
};

// Each case checks the exact blocks and then that they redraw the page. For the pixel at 30,40 the
// margin gives 29 to 32 across and 39 to 42 down, which widens to 24 to 36 and 36 to 48. At the
// far corner the right and bottom edges stop at the page's 600 and 400 instead.
TEST(PageInk, BlocksOfSmallPages)
{
    // Blocks reach a pixel past their ink, out to the next multiple of 12.
    const BlockCase cases[] = {
        {"a blank page", [](gdi::Bitmap&) {}, ""},
        {"one pixel", [](gdi::Bitmap& p) { p.Set(30, 40, kRed); }, "{24,36,36,48 FF0000}"},
        {"a pixel in the corner", [](gdi::Bitmap& p) { p.Set(0, 0, kBlack); }, "{0,0,12,12 000000}"},
        {"a pixel in the far corner", [](gdi::Bitmap& p) { p.Set(599, 399, kBlack); }, "{588,396,600,400 000000}"},
        {"ink closer than the gap is one block",
         [](gdi::Bitmap& p) {
             // The bars are 40 columns and 30 rows apart, too near to be cut in either direction.
             // Both have 400 pixels, and the upper one's colour comes first.
             Fill(p, 20, 20, 60, 30, kBlack);
             Fill(p, 100, 60, 140, 70, kBlue);
         },
         "{12,12,144,72 000000 0000FF}"},
        {"ink the gap apart across a line",
         [](gdi::Bitmap& p) {
             // From 60 to 188 there are 128 white columns, enough for a cut.
             Fill(p, 20, 20, 60, 30, kBlack);
             Fill(p, 188, 20, 228, 30, kBlack);
         },
         "{12,12,72,36 000000}{180,12,240,36 000000}"},
        {"ink the gap apart down the page",
         [](gdi::Bitmap& p) {
             // The same distance down the page: rows 30 to 157 are white, 128 of them.
             Fill(p, 20, 20, 60, 30, kBlack);
             Fill(p, 20, 158, 60, 168, kBlack);
         },
         "{12,12,72,36 000000}{12,156,72,180 000000}"},
        {"pieces of a band cut again along their own rows",
         [](gdi::Bitmap& p) {
             // The tall bar fills the rows between the two red ones, so no cut across the whole
             // page can part them. Only once the columns 40 to 299 have split the bar off do the
             // 170 white rows on the right count.
             Fill(p, 20, 20, 40, 300, kBlack);
             Fill(p, 300, 20, 340, 30, kRed);
             Fill(p, 300, 200, 340, 210, kRed);
         },
         "{12,12,48,312 000000}{288,12,348,36 FF0000}{288,192,348,216 FF0000}"},
        {"colours in the order of their use",
         [](gdi::Bitmap& p) {
             // Blue has three pixels against one of red, so it is listed first although red lies
             // further left.
             p.Set(30, 30, kRed);
             Fill(p, 40, 30, 43, 31, kBlue);
         },
         "{24,24,48,36 0000FF FF0000}"},
        {"more colours than masks are one image",
         [](gdi::Bitmap& p) {
             // The <= draws one colour more than there are masks, each pixel a different shade.
             // The expected right edge of 48 holds while kMaxMaskColors is between 5 and 16.
             for (int i = 0; i <= static_cast<int>(vcl::kMaxMaskColors); ++i)
                 p.Set(30 + i, 30, gdi::MakePixel(static_cast<uint8_t>(20 * i), 0, 0));
         },
         "{24,24,48,36 image}"},
    };
    for (const BlockCase& c : cases) {
        gdi::Bitmap page = WhitePage(600, 400);
        c.draw(page);
        const std::vector<TInkBlock> blocks = Blocks(page);
        EXPECT_EQ(Describe(blocks), c.blocks) << c.name;
        const gdi::Bitmap redrawn = Redraw(page, blocks);
        // Redraw starts from white paper, so ink that no block holds shows up here as a
        // difference.
        EXPECT_TRUE(std::equal(page.Pixels().begin(), page.Pixels().end(), redrawn.Pixels().begin())) << c.name;
    }
}

TEST(PageInk, AColourDrawnFirstReachesUnderTheColoursThatTouchIt)
{
    gdi::Bitmap page = WhitePage(100, 100);
    Fill(page, 29, 30, 33, 31, kRed); // red, the most used, is drawn first
    page.Set(33, 30, kBlue);           // beside it
    page.Set(31, 31, kBlue);           // below it
    page.Set(34, 31, kBlack);          // at a corner of the blue
    page.Set(37, 31, kBlack);          // apart
    const std::vector<TInkBlock> blocks = Blocks(page);
    ASSERT_EQ(Describe(blocks), "{24,24,48,36 FF0000 0000FF 000000}");
    int stride = 0;
    const auto masks = Masks(page, blocks[0], stride);
    auto set = [&](size_t mask) {
        std::string points;
        for (int y = blocks[0].top; y < blocks[0].bottom; ++y)
            for (int x = blocks[0].left; x < blocks[0].right; ++x)
                if (MaskHas(masks[mask], stride, blocks[0], x, y))
                    points += " " + std::to_string(x) + "," + std::to_string(y);
        return points;
    };
    // Red has its own four pixels plus the blue ones beside and below it. It does not go on to
    // 34,31, which touches only blue, nor into white paper.
    EXPECT_EQ(set(0), " 29,30 30,30 31,30 32,30 33,30 31,31");
    // Blue takes in the black pixel at its corner, so diagonal neighbours count; 37,31 touches
    // nothing and stays out.
    EXPECT_EQ(set(1), " 33,30 31,31 34,31");
    // The last colour has none after it to reach under, so its mask is exactly its own pixels.
    EXPECT_EQ(set(2), " 34,31 37,31");
}

// Pages of text-like specks, bars in few colours and pictures of many,
// drawn at random.
gdi::Bitmap RandomPage(unsigned seed)
{
    // The seed fixes the page for one standard library, so a seed named in a failure can be run
    // again. Adding or reordering calls of between changes every page after that point.
    std::mt19937 random(seed);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const Pixel palette[] = {kBlack, kRed, kBlue, 0x008000, 0x800000};
    gdi::Bitmap page = WhitePage(between(40, 900), between(40, 700));
    for (int n = between(0, 12); n > 0; --n) {
        const int left = between(0, page.Width() - 1);
        const int top = between(0, page.Height() - 1);
        // The shape is clipped to the page but keeps at least one column and one row, as left and
        // top lie inside it.
        const int right = std::min(page.Width(), left + between(1, 200));
        const int bottom = std::min(page.Height(), top + between(1, 60));
        switch (between(0, 2)) {
        case 0: // a bar
            Fill(page, left, top, right, bottom, palette[between(0, 4)]);
            break;
        case 1: { // text: specks of one colour
            const Pixel color = palette[between(0, 4)];
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    if (between(0, 3) == 0)
                        page.Set(x, y, color);
            break;
        }
        default: // a picture
            // The range stops short of 0xFFFFFF, so a picture has no white pixels of its own.
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    page.Set(x, y, static_cast<Pixel>(between(0, 0xFFFFFE)));
        }
    }
    return page;
}

TEST(PageInk, BlocksHoldEveryInkedPixelOnceAndGiveThePageBack)
{
    // Counted so that the test cannot pass on pages that are all blank or all one block.
    size_t cut = 0; // pages in more than one block, masks and images alike
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const gdi::Bitmap page = RandomPage(seed);
        const std::vector<TInkBlock> blocks = Blocks(page);
        cut += blocks.size() > 1;
        for (int y = 0; y < page.Height(); ++y)
            for (int x = 0; x < page.Width(); ++x) {
                if (page.At(x, y) == gdi::kWhitePixel)
                    continue;
                // Zero would mean ink left out, two would mean overlapping blocks.
                int holding = 0;
                for (const TInkBlock& b : blocks)
                    holding += x >= b.left && x < b.right && y >= b.top && y < b.bottom;
                ASSERT_EQ(holding, 1) << "seed " << seed << " at " << x << "," << y;
            }
        for (const TInkBlock& b : blocks) {
            // The border is white where the block does not reach the page's edge.
            for (int x = b.left; x < b.right; ++x) {
                // The margin of one pixel around the ink shows as a white outermost row or column.
                // Right and bottom are exclusive, so the last ones inside are at right - 1 and
                // bottom - 1.
                EXPECT_TRUE(b.top == 0 || page.At(x, b.top) == gdi::kWhitePixel) << "seed " << seed;
                EXPECT_TRUE(b.bottom == page.Height() || page.At(x, b.bottom - 1) == gdi::kWhitePixel)
                    << "seed " << seed;
            }
            for (int y = b.top; y < b.bottom; ++y) {
                EXPECT_TRUE(b.left == 0 || page.At(b.left, y) == gdi::kWhitePixel) << "seed " << seed;
                EXPECT_TRUE(b.right == page.Width() || page.At(b.right - 1, y) == gdi::kWhitePixel)
                    << "seed " << seed;
            }
        }
        const gdi::Bitmap redrawn = Redraw(page, blocks);
        EXPECT_TRUE(std::equal(page.Pixels().begin(), page.Pixels().end(), redrawn.Pixels().begin()))
            << "seed " << seed;
    }
    EXPECT_GE(cut, 10u);
}

TEST(PageInk, TheCallerIsAskedAfterEachBandOfRowsAndCanGiveThePageUp)
{
    gdi::Bitmap page = WhitePage(30, 1100);
    // The only ink lies in the third band, so the block is found only if the search goes on to the
    // end.
    page.Set(3, 1050, kBlack);
    int asked = 0;
    std::vector<TInkBlock> blocks;
    EXPECT_TRUE(vcl::FindInkBlocks(page, [&] { return ++asked > 0; }, blocks));
    // The short last band is asked about as well.
    EXPECT_EQ(asked, 3); // rows 0-511, 512-1023, 1024-1099
    EXPECT_EQ(blocks.size(), 1u);
    asked = 0;
    // The second answer is false: the search must fail there and not ask a third time.
    EXPECT_FALSE(vcl::FindInkBlocks(page, [&] { return ++asked < 2; }, blocks));
    EXPECT_EQ(asked, 2);
}

} // namespace
} // namespace zf::test
