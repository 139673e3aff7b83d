#pragma once
// A font realised at one pixel size and orientation: its metrics and its
// glyphs, rendered on first use and kept. Text is bytes; each instance knows
// how its bytes map to characters.

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "platform/gdi/FontTypes.h"
#include "platform/gdi/Glyph.h"
#include "platform/gdi/TextEncoding.h"

namespace gdi {

// Renders characters unturned, the mask placed relative to the pen with y
// growing downwards. One source may serve several instances at once, so it
// guards what it keeps itself.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual Glyph Render(char32_t ch) = 0;
    // The advance Render would give, for sources that can tell it without
    // drawing the glyph.
    virtual int Advance(char32_t ch) { return Render(ch).advance; }
    // The glyph Render gives, rendered once and kept for as long as the
    // source lives, so that the instances it serves need no copies of their
    // own; null from sources that keep nothing.
    virtual const Glyph* Kept(char32_t /*ch*/) { return nullptr; }
};

// Where underline and strike-out lie, in pixel rows relative to the baseline
// (positive below it).
struct TextDecoration {
    int underlineTop = 1;
    int underlineThickness = 1;
    int strikeOutTop = -3;
    int strikeOutThickness = 1;
};

class FontInstance {
public:
    FontInstance(std::string family, const win::TEXTMETRIC& metrics, const TextDecoration& decoration,
                 TextEncoding encoding, int quarterTurns, std::shared_ptr<GlyphSource> source);
    ~FontInstance();
    FontInstance(const FontInstance&) = delete;
    FontInstance& operator=(const FontInstance&) = delete;

    // The installed family the glyphs come from.
    const std::string& Family() const { return family_; }
    // tmUnderlined and tmStruckOut are the logical font's, left 0 here.
    const win::TEXTMETRIC& Metrics() const { return metrics_; }
    const TextDecoration& Decoration() const { return decoration_; }
    TextEncoding Encoding() const { return encoding_; }
    // Counter-clockwise quarter turns of the baseline (escapement / 900).
    int QuarterTurns() const { return quarterTurns_; }

    const Glyph& GlyphOf(uint8_t byte) const;
    // A byte's advance, learnt without rendering its glyph when that is not
    // there yet: text is measured far more often than drawn.
    int Advance(uint8_t byte) const;
    // A character outside the byte encoding, rendered and turned as the
    // bytes' glyphs are; not kept.
    Glyph RenderCharacter(char32_t ch) const;
    // The sum of the bytes' advances: no kerning, so a run measures what its
    // characters measure one by one.
    int Extent(const char* text, size_t count) const;

private:
    Glyph RenderUnturned(char32_t ch) const; // with renderMutex_ held

    std::string family_;
    win::TEXTMETRIC metrics_;
    TextDecoration decoration_;
    TextEncoding encoding_;
    int quarterTurns_;

    mutable std::mutex renderMutex_;
    std::shared_ptr<GlyphSource> source_; // shared by instances that draw alike
    mutable std::array<std::atomic<const Glyph*>, 256> slots_{};
    mutable std::array<std::unique_ptr<Glyph>, 256> glyphs_; // those the source does not keep
    mutable std::array<std::atomic<int>, 256> advances_; // -1: not learnt yet
};

} // namespace gdi
