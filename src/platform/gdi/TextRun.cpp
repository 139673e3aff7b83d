#include "platform/gdi/TextRun.h"

#include <algorithm>

#include "platform/gdi/GdiConstants.h"

namespace gdi {

win::POINT TextFrame::Map(int u, int v) const
{
    // The mask also brings turns outside 0 to 3 into range. With one turn and origin (100, 50), u
    // 30 and v 5 give (105, 20): text runs upwards.
    switch (quarterTurns & 3) {
    case 0: return {origin.x + u, origin.y + v};
    case 1: return {origin.x + v, origin.y - u};
    case 2: return {origin.x - u, origin.y - v};
    default: return {origin.x - v, origin.y + u};
    }
}

win::RECT TextFrame::Box(int u0, int v0, int u1, int v1) const
{
    const win::POINT a = Map(u0, v0);
    const win::POINT b = Map(u1, v1);
    // A turn can swap which corner is left or top, so the sides are sorted again.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TextRunLayout LayOutRun(const FontInstance& font, std::string_view text, win::POINT reference, win::UINT align,
                        bool underline, bool strikeOut, std::span<const int> dx)
{
    TextRunLayout run;
    run.frame = {reference, font.QuarterTurns()};
    run.positions.resize(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
        const int advance = i < dx.size() ? dx[i] : font.Advance(static_cast<uint8_t>(text[i]));
        run.positions[i + 1] = run.positions[i] + advance;
    }
    const int width = run.positions.back();

    int start = 0;
    if ((align & win::TA_CENTER) == win::TA_CENTER) {
        start = -width / 2;
    } else if (align & win::TA_RIGHT) {
        start = -width;
        run.penAdvance = run.frame.Map(-width, 0);
    } else {
        run.penAdvance = run.frame.Map(width, 0);
    }
    run.penAdvance.x -= reference.x;
    run.penAdvance.y -= reference.y;
    for (int& u : run.positions)
        u += start;

    const win::TEXTMETRIC& tm = font.Metrics();
    if ((align & win::TA_BASELINE) == win::TA_BASELINE)
        run.baseline = 0;
    else if (align & win::TA_BOTTOM)
        run.baseline = -tm.tmDescent;
    else
        run.baseline = tm.tmAscent;

    run.glyphs.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph& g = font.GlyphOf(static_cast<uint8_t>(text[i]));
        if (g.mask.Empty())
            continue;
        const win::POINT pen = run.frame.Map(run.positions[i], run.baseline);
        run.glyphs.push_back({&g, {pen.x + g.left, pen.y + g.top}});
    }
    const int u0 = run.positions.front();
    const int u1 = run.positions.back();
    run.cell = run.frame.Box(u0, run.baseline - tm.tmAscent, u1, run.baseline + tm.tmDescent);
    if (underline)
        run.bars.push_back(UnderlineBar(run, font, u0, u1));
    if (strikeOut) {
        const TextDecoration& d = font.Decoration();
        const int v = run.baseline + d.strikeOutTop;
        run.bars.push_back(run.frame.Box(u0, v, u1, v + d.strikeOutThickness));
    }
    return run;
}

// Reads the run's frame and baseline, so both must be set before the call. u0 and u1 are positions
// after the alignment shift.
win::RECT UnderlineBar(const TextRunLayout& run, const FontInstance& font, int u0, int u1)
{
    const TextDecoration& d = font.Decoration();
    const int v = run.baseline + d.underlineTop;
    return run.frame.Box(u0, v, u1, v + d.underlineThickness);
}

} // namespace gdi
