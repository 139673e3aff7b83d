/*
 * Serves glyphs and advances for text bytes, learning each one on first use. GlyphOf and Advance
 * look in per-byte atomics without a lock; on a miss they take renderMutex_, ask the source and
 * store the answer. Whatever comes from the source is unturned, so the quarter turn is applied
 * here.
 */
#include "platform/gdi/FontInstance.h"

#include <algorithm>
#include <cstdint>

namespace gdi {

namespace {

// Places an unturned glyph for a baseline turned by quarter turns.
Glyph Turn(Glyph g, int quarters)
{
    if (quarters == 0)
        return g;
    // Copies of the old box, because g.left is overwritten before g.top is worked out. One quarter
    // turn sends (x, y) to (y, -x): a 5x7 mask at left 1, top -7 becomes 7x5 at left -7, top -6.
    const int w = g.mask.width;
    const int h = g.mask.height;
    const int l = g.left;
    const int t = g.top;
    switch (quarters) {
    case 1: g.left = t; g.top = -l - w; break;
    case 2: g.left = -l - w; g.top = -t - h; break;
    default: g.left = -t - h; g.top = l; break;
    }
    g.mask = RotateQuarterTurns(g.mask, quarters);
    return g;
}

} // namespace

// The mask brings any turn count into 0..3: 5 becomes 1 and -1 becomes 3.
FontInstance::FontInstance(std::string family, const win::TEXTMETRIC& metrics, const TextDecoration& decoration,
                           TextEncoding encoding, int quarterTurns, std::shared_ptr<GlyphSource> source)
    : family_(std::move(family))
    , metrics_(metrics)
    , decoration_(decoration)
    , encoding_(encoding)
    , quarterTurns_(quarterTurns & 3)
    , source_(std::move(source))
{
    // Zero is a valid advance, so "not learnt" needs a negative mark.
    for (std::atomic<int>& a : advances_)
        a.store(-1, std::memory_order_relaxed);
}

FontInstance::~FontInstance() = default;

Glyph FontInstance::RenderUnturned(char32_t ch) const
{
    // Without a source the glyph has an empty mask but still moves the pen by the average width.
    Glyph g = source_ ? source_->Render(ch) : Glyph{metrics_.tmAveCharWidth};
    g.advance = std::max(g.advance, 0);
    return g;
}

const Glyph& FontInstance::GlyphOf(uint8_t byte) const
{
    // Acquire pairs with the release stores below, so a reader that sees the pointer also sees the
    // finished glyph.
    if (const Glyph* g = slots_[byte].load(std::memory_order_acquire))
        return *g;
    std::lock_guard lock(renderMutex_);
    // Another thread may have filled the slot while this one waited for the lock.
    if (const Glyph* g = slots_[byte].load(std::memory_order_relaxed))
        return *g;
    const char32_t ch = ToUnicode(encoding_, byte);
    const Glyph* kept = source_ ? source_->Kept(ch) : nullptr;
    // The source's own glyph is usable only if nothing in it must change; source_ keeps it alive
    // as long as this instance.
    if (kept && kept->advance >= 0 && quarterTurns_ == 0) {
        slots_[byte].store(kept, std::memory_order_release);
        return *kept;
    }
    glyphs_[byte] = std::make_unique<Glyph>(Turn(kept ? *kept : RenderUnturned(ch), quarterTurns_));
    // A kept glyph has not been through RenderUnturned, so its advance is clamped here.
    glyphs_[byte]->advance = std::max(glyphs_[byte]->advance, 0);
    slots_[byte].store(glyphs_[byte].get(), std::memory_order_release);
    return *glyphs_[byte];
}

int FontInstance::Advance(uint8_t byte) const
{
    if (const Glyph* g = slots_[byte].load(std::memory_order_acquire))
        return g->advance;
    if (const int a = advances_[byte].load(std::memory_order_relaxed); a >= 0)
        return a;
    // Two threads may both get here for one byte; the second merely asks again.
    std::lock_guard lock(renderMutex_);
    const int a = std::max(source_ ? source_->Advance(ToUnicode(encoding_, byte)) : metrics_.tmAveCharWidth, 0);
    advances_[byte].store(a, std::memory_order_relaxed);
    return a;
}

Glyph FontInstance::RenderCharacter(char32_t ch) const
{
    std::lock_guard lock(renderMutex_);
    return Turn(RenderUnturned(ch), quarterTurns_);
}

int FontInstance::Extent(const char* text, size_t count) const
{
    // Summed in 64 bits and capped, so a very long run cannot wrap to a negative width.
    int64_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += Advance(static_cast<uint8_t>(text[i]));
    return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

} // namespace gdi
