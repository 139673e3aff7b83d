#pragma once
// The atlas's one 256-colour palette, shared by every 8-bit picture, and the
// quantiser that maps rendered colours onto it.
//
// Layout: 0-14 the standard VGA colours but white, 15-38 a grey ramp, then
// for each tint a ramp of ten shades (four lighter, the tint itself, four
// darker, one blended with the drawings' outline grey), then a 4 x 4 x 3
// colour cube for everything else; 255 is white. Exact palette colours
// always map to their own entry.

#include "platform/gdi/Bitmap.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace atlasgen {

// The colours structures are painted with. Each has its ramp of shades.
enum class Tint : uint8_t {
    Liver,
    Muscle,
    Artery,
    Vein,
    Lung,
    Gut,
    Colon,
    Gland,
    Bile,
    Kidney,
    Nerve,
    Brain,
    Lymph,
    Spleen,
    Bone,
    Skin,
};
constexpr int kTintCount = 16;
constexpr int kShadesPerTint = 10;
constexpr int kTintShadeOfBase = 4; // the shade that is the tint itself

constexpr uint8_t kWhiteIndex = 255;
constexpr uint8_t kBlackIndex = 0;

gdi::Pixel TintColor(Tint tint);
// A darker shade of the tint, for outlines drawn around a structure.
gdi::Pixel TintOutline(Tint tint);
// Shade 0..9 of the tint's ramp, as it stands in the palette (0 lightest,
// kTintShadeOfBase the tint, 8 darkest, 9 blended with the outline grey).
gdi::Pixel TintShade(Tint tint, int shade);

std::span<const gdi::Pixel> AtlasPalette();

class Quantizer {
public:
    explicit Quantizer(std::span<const gdi::Pixel> palette);

    uint8_t Nearest(gdi::Pixel p) const;

    // The quantiser of the atlas palette, built once.
    static const Quantizer& ForAtlas();

private:
    uint8_t Search(int r, int g, int b) const;

    std::vector<gdi::Pixel> palette_;
    std::vector<uint8_t> table_; // 64 x 64 x 64 cells of 6 bits per channel
    std::array<uint32_t, 512> exactKeys_{};
    std::array<int16_t, 512> exactIndex_{};
};

} // namespace atlasgen
