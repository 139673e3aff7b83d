/*
 * Run-length codes bytes against one fill byte and packs whole bitmap files with it.
 * PackStillPicture checks the file header, takes the most frequent pixel byte as fill, copies
 * everything before the pixels unchanged and hands the pixels to AppendRunTokens. That function
 * cuts the data into literal and fill stretches, and two helpers split these into tokens of at
 * most kMaxTokenRun bytes. Output is always appended, so a caller can place tokens behind data it
 * has already written.
 */
#include "atlasgen/StillPicturePacking.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace atlasgen {

namespace {

// Writes the low byte first. Bits above the lowest 16 are dropped, so callers keep v within 0 to
// FFFFh.
void AppendU16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Splits long stretches: 40,000 bytes become token FFFFh with 32,767 bytes and token 9C41h with
// the other 7,233. An empty span writes nothing, which keeps the token 8000h out of the stream.
void AppendLiteral(std::span<const uint8_t> bytes, std::vector<uint8_t>& out)
{
    while (!bytes.empty()) {
        const size_t n = std::min<size_t>(bytes.size(), kMaxTokenRun);
        AppendU16(out, 0x8000u + static_cast<uint32_t>(n));
        out.insert(out.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        bytes = bytes.subspan(n);
    }
}

// A count of 70,000 becomes the tokens 32,767, 32,767 and 4,466. A count of 0 writes nothing, so
// the token 0 never appears.
void AppendFill(size_t count, std::vector<uint8_t>& out)
{
    while (count > 0) {
        const size_t n = std::min<size_t>(count, kMaxTokenRun);
        AppendU16(out, static_cast<uint32_t>(n));
        count -= n;
    }
}

// Reads the low byte first; the caller makes sure that at + 3 lies inside data. Each byte is
// widened before the shift, since a byte of 80h or more shifted by 24 would not fit a signed int.
uint32_t ReadU32(std::span<const uint8_t> data, size_t at)
{
    return static_cast<uint32_t>(data[at]) | (static_cast<uint32_t>(data[at + 1]) << 8) |
           (static_cast<uint32_t>(data[at + 2]) << 16) | (static_cast<uint32_t>(data[at + 3]) << 24);
}

} // namespace

// Everything from literalStart to i is still waiting to be written as a literal. With fill 0, the
// bytes 5 0 0 7 0 0 0 0 9 give a literal of 4 bytes (5 0 0 7), a fill of 4 and a literal of 1 (9):
// the two zeros are too short a run and stay in the literal.
void AppendRunTokens(std::span<const uint8_t> data, uint8_t fill, std::vector<uint8_t>& out)
{
    size_t literalStart = 0;
    size_t i = 0;
    while (i < data.size()) {
        if (data[i] != fill) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < data.size() && data[end] == fill)
            ++end;
        // For a shorter run literalStart stays where it is, so the run becomes part of the literal
        // around it.
        if (end - i >= kMinFillRun) {
            AppendLiteral(data.subspan(literalStart, i - literalStart), out);
            AppendFill(end - i, out);
            literalStart = end;
        }
        i = end;
    }
    // Writes what follows the last fill run; this is empty, and adds no token, when the data ends
    // in such a run.
    AppendLiteral(data.subspan(literalStart), out);
}

uint8_t MostFrequentByte(std::span<const uint8_t> data)
{
    std::array<size_t, 256> counts{};
    for (uint8_t b : data)
        ++counts[b];
    // max_element returns the first of equal maxima, which gives the smallest byte on a tie and 0
    // when all counts are zero.
    return static_cast<uint8_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

std::vector<uint8_t> PackStillPicture(std::span<const uint8_t> bmpFile)
{
    // The length test comes first because the reads below reach up to byte 13.
    if (bmpFile.size() < 14 || bmpFile[0] != 'B' || bmpFile[1] != 'M')
        throw std::invalid_argument("PackStillPicture: not a bitmap file");
    const uint32_t fileSize = ReadU32(bmpFile, 2);
    const uint32_t pixelOffset = ReadU32(bmpFile, 10);
    // The offset must be known to lie inside the file before subspan uses it. An offset equal to
    // the file size passes and gives a block without tokens.
    if (fileSize != bmpFile.size() || pixelOffset < 14 || pixelOffset > bmpFile.size())
        throw std::invalid_argument("PackStillPicture: inconsistent bitmap file header");
    const auto pixels = bmpFile.subspan(pixelOffset);
    const uint8_t fill = MostFrequentByte(pixels);

    std::vector<uint8_t> block;
    // Only an estimate that saves reallocations; the block grows further if the pixels pack badly.
    block.reserve(2 + pixelOffset + pixels.size() / 2);
    AppendU16(block, fill);
    block.insert(block.end(), bmpFile.begin(), bmpFile.begin() + pixelOffset);
    AppendRunTokens(pixels, fill, block);
    return block;
}

} // namespace atlasgen
