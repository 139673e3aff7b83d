/*
 * Encodes the chapter index as one byte block. The records go to a buffer of their own first,
 * because their total size has to stand in front of them.
 */
#include "atlasgen/ChapterFile.h"

#include "atlasgen/ByteWriter.h"

#include <stdexcept>

namespace atlasgen {

namespace {

void AppendName(ByteWriter& w, const std::string& name)
{
    // 255 is the most the one-byte length can hold; a 256-byte title would be stored with length
    // 0.
    if (name.size() > 255)
        throw std::length_error("chapter title longer than 255 bytes");
    w.U8(static_cast<uint8_t>(name.size()));
    w.Text(name);
}

} // namespace

uint32_t PackSubChapter(const SubChapter& sub)
{
    // A count of at least 1 also keeps the packed value from being 0, which marks a heading.
    if (sub.figureCount == 0 || sub.lastColumn >= sub.figureCount)
        throw std::invalid_argument("sub-chapter: 1..255 figures and a last column among them");
    // First figure 10, 3 figures and last column 2 give 0x0203000A.
    return static_cast<uint32_t>(sub.firstFigure) | (static_cast<uint32_t>(sub.figureCount) << 16) |
           (static_cast<uint32_t>(sub.lastColumn) << 24);
}

std::vector<uint8_t> EncodeChapterFile(const std::vector<Chapter>& chapters)
{
    if (chapters.size() != 11)
        throw std::invalid_argument("the chapter index needs 11 main chapters");
    ByteWriter records;
    for (const Chapter& chapter : chapters) {
        records.I32(0);
        AppendName(records, chapter.title);
        for (const SubChapter& sub : chapter.subChapters) {
            records.U32(PackSubChapter(sub));
            AppendName(records, sub.title);
        }
    }
    ByteWriter w;
    w.U16(0);
    w.U32(static_cast<uint32_t>(records.Size()));
    w.Bytes(records.Data());
    return w.Take();
}

} // namespace atlasgen
