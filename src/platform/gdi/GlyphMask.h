#pragma once
// A glyph as a 1-bit mask, rows top to bottom, the most significant bit of
// each byte leftmost (the layout FreeType renders monochrome glyphs in).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gdi {

struct GlyphMask {
    int width = 0;
    int height = 0;
    int pitch = 0; // bytes per row
    std::vector<uint8_t> bits;

    static GlyphMask Blank(int width, int height);
    // Makes this mask blank at the size, keeping the memory it has.
    void Clear(int newWidth, int newHeight);

    bool Empty() const { return width <= 0 || height <= 0; }
    bool Test(int x, int y) const
    {
        return (bits[static_cast<size_t>(y) * pitch + (x >> 3)] & (0x80u >> (x & 7))) != 0;
    }
    void Set(int x, int y)
    {
        bits[static_cast<size_t>(y) * pitch + (x >> 3)] |= static_cast<uint8_t>(0x80u >> (x & 7));
    }
    int CountSet() const;
};

// Sets in dst every pixel set in src, src's top-left at (x, y) of dst;
// pixels falling outside dst are left out.
void Overlay(GlyphMask& dst, const GlyphMask& src, int x, int y);

// The mask turned counter-clockwise by quarter turns (0..3), as text with
// an escapement of quarters × 90° is.
GlyphMask RotateQuarterTurns(const GlyphMask& mask, int quarters);

// The mask widened by one pixel and overprinted one pixel to the right: the
// bold of a face that has no bold design.
GlyphMask Overstrike(const GlyphMask& mask);

} // namespace gdi
