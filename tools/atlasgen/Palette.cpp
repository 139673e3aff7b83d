/*
 * Builds the atlas palette in a fixed order and maps colours to its indices. TintShade finds a
 * tint's ramp by arithmetic on that order, so the steps of BuildPalette and the offset there must
 * change together. A Quantizer answers in two stages: a small hash table gives palette colours
 * their own index, and a precomputed cube of nearest matches serves the rest. The palette table
 * and the atlas quantizer are built on first use and then shared.
 */
#include "atlasgen/Palette.h"

#include <algorithm>

namespace atlasgen {

namespace {

constexpr std::array<gdi::Pixel, kTintCount> kTints = {
    gdi::MakePixel(0x9C, 0x3D, 0x2E), // liver
    gdi::MakePixel(0xC0, 0x39, 0x2B), // muscle, heart
    gdi::MakePixel(0xD6, 0x28, 0x28), // arteries
    gdi::MakePixel(0x3A, 0x6F, 0xB0), // veins, cartilage
    gdi::MakePixel(0xE8, 0x9A, 0x9A), // lungs
    gdi::MakePixel(0xE8, 0xA8, 0x90), // stomach, small intestine
    gdi::MakePixel(0xD9, 0xA0, 0x66), // colon
    gdi::MakePixel(0xE6, 0xC3, 0x5C), // glands
    gdi::MakePixel(0x5E, 0x9E, 0x3C), // bile
    gdi::MakePixel(0xA0, 0x52, 0x2D), // kidney
    gdi::MakePixel(0xF2, 0xD6, 0x4B), // nerves, fat
    gdi::MakePixel(0xE0, 0xB0, 0xA8), // brain
    gdi::MakePixel(0x6A, 0xA8, 0x4F), // lymph
    gdi::MakePixel(0x7A, 0x3B, 0x6E), // spleen
    gdi::MakePixel(0xE8, 0xDC, 0xC0), // bone
    gdi::MakePixel(0xF3, 0xD9, 0xC4), // skin
};

constexpr gdi::Pixel kOutlineGrey = gdi::MakePixel(0xA0, 0xA1, 0xA2);

gdi::Pixel Mix(gdi::Pixel a, gdi::Pixel b, int weightOfB256)
{
    // Adding 128, half the divisor, rounds to nearest: 156 mixed with 255 at weight 205 gives
    // 60359 / 256 = 235.
    auto channel = [&](uint8_t ca, uint8_t cb) {
        return static_cast<uint8_t>((ca * (256 - weightOfB256) + cb * weightOfB256 + 128) / 256);
    };
    return gdi::MakePixel(channel(gdi::PixelRed(a), gdi::PixelRed(b)), channel(gdi::PixelGreen(a), gdi::PixelGreen(b)),
                          channel(gdi::PixelBlue(a), gdi::PixelBlue(b)));
}

std::array<gdi::Pixel, 256> BuildPalette()
{
    std::array<gdi::Pixel, 256> p{};
    const gdi::Pixel vga[15] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF};
    size_t i = 0;
    for (gdi::Pixel c : vga)
        p[i++] = c;
    for (int g = 0; g < 24; ++g) {
        const auto v = static_cast<uint8_t>(10 + g * 235 / 23);
        p[i++] = gdi::MakePixel(v, v, v);
    }
    // The weights make the ramp run from light to dark: 205/256 white down to 51/256, the tint
    // itself, then 51/256 up to 166/256 black.
    for (gdi::Pixel tint : kTints) {
        for (int w : {205, 154, 102, 51})
            p[i++] = Mix(tint, 0xFFFFFF, w);
        p[i++] = tint;
        for (int w : {51, 90, 128, 166})
            p[i++] = Mix(tint, 0x000000, w);
        p[i++] = Mix(tint, kOutlineGrey, 128);
    }
    // Red and green step through 0, 85, 170 and 255. Blue has three levels, and 2 * 128 = 256
    // would wrap to 0 in a byte, hence the explicit 255.
    for (int r = 0; r < 4; ++r)
        for (int g = 0; g < 4; ++g)
            for (int b = 0; b < 3; ++b)
                p[i++] = gdi::MakePixel(static_cast<uint8_t>(r * 85), static_cast<uint8_t>(g * 85),
                                        static_cast<uint8_t>(b == 2 ? 255 : b * 128));
    // 15 + 24 + 160 + 48 = 247 entries are set by now, so this fills 247 to 254.
    while (i < 255)
        p[i++] = kOutlineGrey;
    p[255] = 0xFFFFFF;
    return p;
}

const std::array<gdi::Pixel, 256>& PaletteTable()
{
    static const std::array<gdi::Pixel, 256> table = BuildPalette();
    return table;
}

uint32_t ExactSlot(gdi::Pixel p) { return ((p * 2654435761u) >> 23) & 511u; }

} // namespace

gdi::Pixel TintColor(Tint tint) { return kTints[static_cast<size_t>(tint)]; }

gdi::Pixel TintShade(Tint tint, int shade)
{
    // Artery is tint 2, so its shade 4 sits at 39 + 2 * 10 + 4 = 63.
    constexpr size_t kFirstTintEntry = 15 + 24;
    return PaletteTable().at(kFirstTintEntry + static_cast<size_t>(tint) * kShadesPerTint + static_cast<size_t>(shade));
}

gdi::Pixel TintOutline(Tint tint) { return TintShade(tint, 7); }

std::span<const gdi::Pixel> AtlasPalette() { return PaletteTable(); }

Quantizer::Quantizer(std::span<const gdi::Pixel> palette) : palette_(palette.begin(), palette.end())
{
    // -1 marks a free slot, since 0 is a valid index. A colour that occurs twice keeps its first
    // index: the colour cube's black at 199 maps to 0.
    exactIndex_.fill(-1);
    for (size_t i = 0; i < palette_.size(); ++i) {
        uint32_t slot = ExactSlot(palette_[i]);
        // Linear probing; it ends because a palette of 256 colours leaves at least half of the 512
        // slots free.
        while (exactIndex_[slot] >= 0 && exactKeys_[slot] != palette_[i])
            slot = (slot + 1) & 511u;
        if (exactIndex_[slot] < 0) {
            exactKeys_[slot] = palette_[i];
            exactIndex_[slot] = static_cast<int16_t>(i);
        }
    }
    table_.resize(64 * 64 * 64);
    // The search uses the middle of the cell: a channel value of 156 falls in cell 39, which
    // stands for 39 * 4 + 2 = 158.
    for (int r = 0; r < 64; ++r)
        for (int g = 0; g < 64; ++g)
            for (int b = 0; b < 64; ++b)
                table_[static_cast<size_t>((r << 12) | (g << 6) | b)] = Search(r * 4 + 2, g * 4 + 2, b * 4 + 2);
}

uint8_t Quantizer::Search(int r, int g, int b) const
{
    int best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < palette_.size(); ++i) {
        const int dr = r - gdi::PixelRed(palette_[i]);
        const int dg = g - gdi::PixelGreen(palette_[i]);
        const int db = b - gdi::PixelBlue(palette_[i]);
        const long d = 2L * dr * dr + 4L * dg * dg + 3L * db * db;
        // The strict comparison keeps the lowest index on a tie.
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return static_cast<uint8_t>(best);
}

uint8_t Quantizer::Nearest(gdi::Pixel p) const
{
    p &= gdi::kPixelMask;
    // A free slot ends the probe chain and proves that the colour is not in the palette.
    for (uint32_t slot = ExactSlot(p); exactIndex_[slot] >= 0; slot = (slot + 1) & 511u)
        if (exactKeys_[slot] == p)
            return static_cast<uint8_t>(exactIndex_[slot]);
    return table_[((gdi::PixelRed(p) >> 2) << 12) | ((gdi::PixelGreen(p) >> 2) << 6) | (gdi::PixelBlue(p) >> 2)];
}

const Quantizer& Quantizer::ForAtlas()
{
    static const Quantizer quantizer(AtlasPalette());
    return quantizer;
}

} // namespace atlasgen
