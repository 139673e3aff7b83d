#pragma once
// The packed still picture of a figure block: a bitmap file whose pixel bytes
// are run-length coded against one fill byte.
//
//   UInt16 fill value F (0..255)
//   the bitmap file's first bfOffBits bytes (file header, info header, palette)
//   tokens over the pixel bytes: UInt16 W; W >= 8000h: W - 8000h literal bytes
//   follow; W < 8000h: W copies of F.
//
// The writer never emits the tokens 0 and 8000h (a reader of sequence frames
// gives 8000h another meaning, and neither carries anything), and takes as F
// the byte that occurs most often among the pixels.

#include <cstdint>
#include <span>
#include <vector>

namespace atlasgen {

// Largest run a single token carries, fill or literal.
constexpr uint32_t kMaxTokenRun = 0x7FFF;
// A run of the fill byte shorter than this stays inside a literal run: a
// token costs two bytes, and splitting a literal costs another.
constexpr uint32_t kMinFillRun = 4;

// Appends the tokens of data, coded against fill, to out. Used for still
// pictures and for sequence frames alike.
void AppendRunTokens(std::span<const uint8_t> data, uint8_t fill, std::vector<uint8_t>& out);

// The most frequent byte of data (the smallest such byte on a tie); 0 for no data.
uint8_t MostFrequentByte(std::span<const uint8_t> data);

// Packs a whole bitmap file (as EncodeIndexedBmp writes it). Throws
// std::invalid_argument when the file header is not that of a bitmap file.
std::vector<uint8_t> PackStillPicture(std::span<const uint8_t> bmpFile);

} // namespace atlasgen
