/*
 * Builds each container in two passes over the figures. The first pass adds up the block sizes and
 * fills the index records with offsets from the start of the file; the second emits the blocks in
 * the same order. Nothing ties the passes together but the sizes, so a change to what one pass
 * writes must be made in what the other counts. Figures and thumbnails are streamed to the output,
 * while the label file is returned in memory.
 */
#include "atlasgen/IndexFiles.h"

#include "atlasgen/ByteWriter.h"
#include "atlasgen/OutputFile.h"

#include <stdexcept>

namespace atlasgen {

namespace {

// The byte limit decides how many figures fit: 2047 figure records take 2047 * 16 = 32752 bytes,
// and one more would make 32768.
uint16_t CheckedCount(size_t count, size_t recordSize)
{
    if (count * recordSize > kMaxIndexPart)
        throw std::length_error("index part of more than 32,767 bytes");
    return FitU16(count, "figure count");
}

// The size counts the two leading zero bytes, but is 0 for an absent strip, for which the second
// pass writes nothing at all.
size_t StripBlockSize(const FigurePictures& p) { return p.stripBmp.empty() ? 0 : 2 + p.stripBmp.size(); }

void WriteHeader(ByteWriter& w, uint16_t count, size_t recordSize)
{
    w.U16(0);
    w.U16(count);
    w.U16(static_cast<uint16_t>(recordSize / 4 - 1));
}

} // namespace

void WriteFigureFile(OutputFile& out, const std::vector<AtlasFigure>& figures)
{
    ByteWriter head;
    WriteHeader(head, CheckedCount(figures.size(), kFigureRecordSize), kFigureRecordSize);
    // Blocks start behind the 6 header bytes and the records: for two figures at 6 + 2 * 16 = 38.
    size_t offset = 6 + figures.size() * kFigureRecordSize;
    for (const auto& figure : figures) {
        const FigurePictures& p = *figure.pictures;
        head.I32(FitI32(offset, "figure file offset"));
        head.I32(FitI32(p.block100.size(), "picture block"));
        head.I32(FitI32(p.block200.size(), "picture block"));
        head.I32(FitI32(StripBlockSize(p), "strip block"));
        offset += p.block100.size() + p.block200.size() + StripBlockSize(p);
    }
    // The loop checks where each figure starts, not where the last one ends. Checking the end here
    // makes an oversized file fail before its first byte is written.
    FitI32(offset, "figure file size");
    out.Write(head.Data());
    for (const auto& figure : figures) {
        const FigurePictures& p = *figure.pictures;
        out.Write(p.block100);
        out.Write(p.block200);
        if (!p.stripBmp.empty()) {
            out.WriteZeros(2);
            out.Write(p.stripBmp);
        }
    }
}

void WriteThumbnailFile(OutputFile& out, const std::vector<AtlasFigure>& figures)
{
    ByteWriter head;
    WriteHeader(head, CheckedCount(figures.size(), kThumbnailRecordSize), kThumbnailRecordSize);
    size_t offset = 6 + figures.size() * kThumbnailRecordSize;
    for (const auto& figure : figures) {
        const FigurePictures& p = *figure.pictures;
        head.I32(FitI32(offset, "thumbnail file offset"));
        head.I32(FitI32(2 + p.thumbLow.size(), "thumbnail"));
        head.I32(FitI32(2 + p.thumbHigh.size(), "thumbnail"));
        // The 4 stands for the two zero bytes before each of the two variants.
        offset += 4 + p.thumbLow.size() + p.thumbHigh.size();
    }
    FitI32(offset, "thumbnail file size");
    out.Write(head.Data());
    for (const auto& figure : figures) {
        out.WriteZeros(2);
        out.Write(figure.pictures->thumbLow);
        out.WriteZeros(2);
        out.Write(figure.pictures->thumbHigh);
    }
}

std::vector<uint8_t> EncodeLabelFile(const std::vector<AtlasFigure>& figures, size_t language)
{
    ByteWriter w;
    w.U16(0);
    w.U16(CheckedCount(figures.size(), kLabelRecordSize));
    // With no record-size field the header is 4 bytes long, so the first of two label records
    // starts at 4 + 2 * 6 = 16.
    size_t offset = 4 + figures.size() * kLabelRecordSize;
    for (const auto& figure : figures) {
        const auto& record = figure.labelRecord[language];
        w.U32(static_cast<uint32_t>(FitI32(offset, "label file offset")));
        w.U16(FitU16(record.size(), "label record"));
        offset += record.size();
    }
    for (const auto& figure : figures)
        w.Bytes(figure.labelRecord[language]);
    return w.Take();
}

} // namespace atlasgen
