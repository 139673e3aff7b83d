#pragma once
// Where a run of text goes on the device: its glyphs, its background cell,
// its underline and strike-out, and how far it moves the current position.
// Computed once, painted by the text calls.

#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/FontInstance.h"
#include "platform/kernel/WinTypes.h"

namespace gdi {

// Text space: u along the baseline, v across it pointing down from the
// glyphs' tops to their feet, anchored at a device point and turned with the
// font's escapement.
struct TextFrame {
    win::POINT origin;
    int quarterTurns = 0;

    win::POINT Map(int u, int v) const;
    // The device rectangle covering text-space pixels [u0, u1) × [v0, v1).
    win::RECT Box(int u0, int v0, int u1, int v1) const;
};

struct PlacedGlyph {
    const Glyph* glyph;
    win::POINT topLeft; // of the mask, in device pixels
};

struct TextRunLayout {
    TextFrame frame;
    int baseline = 0;           // v of the baseline
    std::vector<int> positions; // u of each byte's pen, and of the run's end
    std::vector<PlacedGlyph> glyphs;
    win::RECT cell{};           // ascent + descent over the run's width
    std::vector<win::RECT> bars; // underline and strike-out
    win::POINT penAdvance{};    // how far the current position moves
};

// Lays out text with its reference point at a device point, aligned by the
// TA_* flags. dx, when given, holds each byte's advance in place of the
// font's (bytes past its end use the font's).
TextRunLayout LayOutRun(const FontInstance& font, std::string_view text, win::POINT reference, win::UINT align,
                        bool underline, bool strikeOut, std::span<const int> dx = {});

// The bar of an underline under u0..u1 of a laid-out run.
win::RECT UnderlineBar(const TextRunLayout& run, const FontInstance& font, int u0, int u1);

} // namespace gdi
