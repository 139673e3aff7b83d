/*
 * Encodes the texts of one language and kind as an index followed by the texts, walking the
 * figures twice in the same order so that the offsets of the first pass fit the second.
 */
#include "atlasgen/TextFiles.h"

#include "atlasgen/ByteWriter.h"

#include <stdexcept>

namespace atlasgen {

std::vector<uint8_t> EncodeTextFile(const std::vector<AtlasFigure>& figures, size_t language, TextKind kind)
{
    auto textOf = [&](const AtlasFigure& f) -> const std::string& {
        return kind == TextKind::Legend ? f.legend[language] : f.table[language];
    };
    ByteWriter w;
    w.U32(0);
    // Texts start behind the head and the index: with 2 figures at 4 + 12 = 16.
    size_t offset = 4 + 6 * figures.size();
    for (const auto& figure : figures) {
        const std::string& text = textOf(figure);
        if (text.size() > kMaxLegendText)
            throw std::length_error("legend or table text longer than 12,287 bytes");
        w.I32(text.empty() ? 0 : FitI32(offset, "text file offset"));
        w.U16(static_cast<uint16_t>(text.size()));
        offset += text.size();
    }
    for (const auto& figure : figures)
        w.Text(textOf(figure));
    return w.Take();
}

} // namespace atlasgen
