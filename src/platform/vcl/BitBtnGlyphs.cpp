#include "platform/vcl/BitBtnGlyphs.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Color.h"

#include "platform/gdi/Bitmap.h"

#include <array>
#include <optional>

namespace vcl {

namespace {

constexpr int kCell = 16;
using TArt = std::array<const char*, kCell>;

// Each row: the up cell, a blank, the disabled cell.
// . background, g green, d dark green, r red, m maroon, s shadow, w highlight
constexpr TArt kCheckMark = {
    "................ ................",
    "................ ................",
    "................ ................",
    "................ ................",
    "...........dg... ...........ss...",
    "..........dgg... ..........sssw..",
    ".........dgg.... .........ssswww.",
    "..dg....dgg..... ..ss....sssww...",
    "..dgg..dgg...... ..sss..ssww.....",
    "...dggdgg....... ...sssssww......",
    "....dggg........ ....ssssw.......",
    ".....dg......... .....ssw........",
    "................ ......w.........",
    "................ ................",
    "................ ................",
    "................ ................",
};

constexpr TArt kCross = {
    "................ ................",
    "................ ................",
    "................ ................",
    "...mr......mr... ...ss......ss...",
    "....mr....mr.... ....ssw....ssw..",
    ".....mr..mr..... .....ssw..ssw...",
    "......mrmr...... ......sswssw....",
    ".......mr....... .......ssw......",
    "......mrmr...... ......ssssw.....",
    ".....mr..mr..... .....ssw.ssw....",
    "....mr....mr.... ....ssw...ssw...",
    "...mr......mr... ...ssw.....ssw..",
    "................ ....w.......w...",
    "................ ................",
    "................ ................",
    "................ ................",
};

// A key without a case of its own, '.' among them, gives the fuchsia background, so a mistyped
// letter in a map shows as background and raises no error.
TColor ColorOfKey(char key)
{
    switch (key) {
    case 'g': return clGreen;
    case 'd': return 0x004000; // dark green
    case 'r': return clRed;
    case 'm': return clMaroon;
    case 's': return clGray;
    case 'w': return clWhite;
    default: return clFuchsia;
    }
}

void Paint(const TArt& art, TBitmap& bitmap)
{
    bitmap.SetSize(2 * kCell, kCell);
    TCanvas* canvas = bitmap.Canvas();
    // The canvas sets the first pixel of each key, in the bitmap's depth;
    // the others of that key are copies of it.
    std::array<std::optional<gdi::Pixel>, 256> stored{};
    gdi::Bitmap* pixels = nullptr;
    for (int y = 0; y < kCell; ++y) {
        const char* row = art[static_cast<size_t>(y)];
        int x = 0;
        for (size_t i = 0; row[i] && x < 2 * kCell; ++i) {
            if (row[i] == ' ')
                continue;
            std::optional<gdi::Pixel>& pixel = stored[static_cast<unsigned char>(row[i])];
            if (pixel && pixels) {
                pixels->Row(y)[x] = *pixel;
            } else {
                canvas->SetPixels(x, y, ColorOfKey(row[i]));
                pixels = bitmap.PixelData();
                if (pixels)
                    pixel = pixels->At(x, y);
            }
            ++x;
        }
    }
}

} // namespace

void PaintKindGlyph(TBitBtnKind kind, TBitmap& bitmap)
{
    switch (kind) {
    case bkOK: Paint(kCheckMark, bitmap); return;
    case bkCancel: Paint(kCross, bitmap); return;
    case bkCustom: break;
    }
    // A value outside the enum ends here too, so no glyph of an earlier kind stays behind.
    bitmap.SetSize(0, 0);
}

} // namespace vcl
