#pragma once
// The three index-file containers: figures (Zafi21.kda), thumbnails
// (Zafi21.kdc) and labels (Zafi21.kdu).
//
//   0  UInt16, zero (not read)
//   2  UInt16 Count: one record per figure
//   4  UInt16 W, record size (W + 1) * 4   (figures W = 3, thumbnails W = 2;
//                                            the label file has no W field)
//   6 (labels: 4)  Count records, then the blocks they point to, in figure order
//
// Figure record: Int32 Offset, Int32 Size100, Int32 Size200, Int32 SizeStrip;
// the blocks follow each other from Offset. An absent 200 % picture or strip
// has size 0. The strip block is two zero bytes and a bitmap file.
// Thumbnail record: Int32 Offset, Int32 Size1, Int32 Size2; each variant is
// two zero bytes and a bitmap file (Size1: 8-bit, Size2: 24-bit).
// Label record: UInt32 Offset, UInt16 Length.
//
// The index part is kept below 32,768 bytes, the readers' limit.

#include "atlasgen/AtlasModel.h"

#include <cstdint>
#include <vector>

namespace atlasgen {

class OutputFile;

constexpr size_t kFigureRecordSize = 16;
constexpr size_t kThumbnailRecordSize = 12;
constexpr size_t kLabelRecordSize = 6;
constexpr size_t kMaxIndexPart = 32767;

// Stream the figure file: it reaches hundreds of megabytes at full size.
void WriteFigureFile(OutputFile& out, const std::vector<AtlasFigure>& figures);
void WriteThumbnailFile(OutputFile& out, const std::vector<AtlasFigure>& figures);
std::vector<uint8_t> EncodeLabelFile(const std::vector<AtlasFigure>& figures, size_t language);

} // namespace atlasgen
