#include "controls/ShrunkIcon.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Icon.h"

#include "platform/kernel/SystemInfo.h"

#include <array>
#include <cstdint>

namespace zafirel {

using namespace vcl;

namespace {

using Rgb = uint32_t; // $00BBGGRR

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kGray = 0x808080;
constexpr Rgb kSilver = 0xC0C0C0;
constexpr Rgb kWhite = 0xFFFFFF;

bool Either(Rgb a, Rgb b, Rgb x, Rgb y)
{
    return (a == x && b == y) || (a == y && b == x);
}

// The mean of two channel values, a half going to the even neighbour.
uint32_t Mean(uint32_t a, uint32_t b)
{
    uint32_t sum = a + b;
    uint32_t low = sum / 2;
    return (sum % 2) ? low + (low % 2) : low;
}

Rgb MeanColor(Rgb a, Rgb b)
{
    Rgb result = 0;
    for (int shift : {0, 8, 16})
        result |= Mean((a >> shift) & 0xFF, (b >> shift) & 0xFF) << shift;
    return result;
}

Rgb AcrossPair(Rgb a, Rgb b)
{
    if (Either(a, b, kSilver, kGray))
        return kGray;
    if (Either(a, b, kWhite, kSilver))
        return kSilver;
    if (a == kBlack || b == kBlack)
        return kBlack;
    return MeanColor(a, b);
}

Rgb DownPair(Rgb a, Rgb b)
{
    if (Either(a, b, kSilver, kGray))
        return kGray;
    if (Either(a, b, kWhite, kSilver))
        return kSilver;
    if (Either(a, b, kBlack, kGray))
        return kGray;
    if (a == kGray || b == kGray)
        return kGray;
    return MeanColor(a, b);
}

// Halves one line of 32 pixels into 16.
template <class Pair>
std::array<Rgb, 16> HalveLine(const std::array<Rgb, 32>& in, Pair pair)
{
    std::array<Rgb, 16> out{};
    int x = 0;
    int n = 0;
    while (x < 32 && n < 16) {
        Rgb c1 = in[x];
        Rgb c2 = in[x + 1];
        if (x > 0 && x < 30 && n + 1 < 16) {
            Rgb c3 = in[x + 2];
            Rgb c4 = in[x + 3];
            if (c1 == c3 && c2 == c4) { // a pattern keeps its pixels
                out[n] = c1;
                out[n + 1] = c2;
                x += 4;
                n += 2;
                continue;
            }
        }
        if (x == 0 || x == 30) {
            if (c1 == kBlack || c2 == kBlack) {
                out[n++] = kBlack;
                x += 2;
                continue;
            }
            if (c1 == kGray || c2 == kGray) {
                out[n++] = kGray;
                x += 2;
                continue;
            }
        }
        out[n++] = pair(c1, c2);
        x += 2;
    }
    return out;
}

} // namespace

void DrawShrunkIcon(TForm& form, TBitmap& dest, TIcon& icon)
{
    (void)form; // the bitmaps here are all of the screen's kind
    TBitmap a;
    a.SetSize(32, 32);
    a.Canvas()->Brush()->SetColor(clSilver);
    a.Canvas()->FillRect({0, 0, 32, 32});
    a.Canvas()->Draw(0, 0, &icon);

    std::array<std::array<Rgb, 16>, 32> b{}; // 16 x 32, by row
    for (int y = 0; y < 32; ++y) {
        std::array<Rgb, 32> row{};
        for (int x = 0; x < 32; ++x)
            row[x] = static_cast<Rgb>(ColorToRGB(a.Canvas()->Pixels(x, y)));
        b[y] = HalveLine(row, AcrossPair);
    }
    if (dest.Width() != 16 || dest.Height() != 16)
        dest.SetSize(16, 16);
    TCanvas* out = dest.Canvas();
    out->Brush()->SetColor(clSilver);
    out->FillRect({0, 0, 16, 16});
    for (int x = 0; x < 16; ++x) {
        std::array<Rgb, 32> column{};
        for (int y = 0; y < 32; ++y)
            column[y] = b[y][x];
        std::array<Rgb, 16> halved = HalveLine(column, DownPair);
        for (int y = 0; y < 16; ++y)
            out->SetPixels(x, y, static_cast<TColor>(halved[y]));
    }
}

bool IsOldWindowsLook()
{
    return IsOldWindowsLook(win::GetVersion());
}

bool IsOldWindowsLook(unsigned long version)
{
    int major = version & 0xFF;
    int minor = (version >> 8) & 0xFF;
    return major * 100 + minor < 320;
}

} // namespace zafirel
