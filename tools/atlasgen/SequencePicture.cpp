/*
 * Packs equally sized 8-bit frames into one block that carries a complete bitmap header, a table
 * of positions and the run-coded pixels of each frame. BuildSequenceBlock checks and flattens the
 * frames first, because the single fill byte in the header can only be chosen once the pixels of
 * all frames are known. It then writes the fixed header, reserves the table and codes the frames
 * in order, patching each position in as it reaches that frame. The field order is the block
 * layout itself, so each write moves everything behind it.
 */
#include "atlasgen/SequencePicture.h"

#include "atlasgen/ByteWriter.h"
#include "atlasgen/IndexedPicture.h"
#include "atlasgen/StillPicturePacking.h"

#include <stdexcept>

namespace atlasgen {

namespace {

// File header, info header and 256 palette entries of 4 bytes: 14 + 40 + 1024 = 1078. The sum
// holds only because the palette size is checked to be 256 below.
constexpr uint32_t kFramePixelOffset = 14 + 40 + 1024;

// The pixel bytes as the decoder lays them out after the headers: rows
// bottom-up, as in the bitmap file, with no padding.
std::vector<uint8_t> BottomUpPixels(const IndexedPicture& frame)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(frame.indices.size());
    // y has to be signed: the loop ends when it drops to -1, after row 0 has been added as the
    // last one.
    for (int y = frame.height - 1; y >= 0; --y) {
        const auto row = frame.Row(y);
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}

} // namespace

std::vector<uint8_t> BuildSequenceBlock(std::span<const IndexedPicture> frames, std::span<const gdi::Pixel> palette)
{
    // Has to come before frames[0] is read, which is undefined for an empty span.
    if (frames.empty())
        throw std::invalid_argument("BuildSequenceBlock: no frames");
    const int width = frames[0].width;
    const int height = frames[0].height;
    // Bitmap rows are padded to a multiple of 4 bytes. A width of 10 would need 2 padding bytes
    // per row, which BottomUpPixels does not add; a width of 12 needs none. A height of zero or
    // less is refused here as well.
    if (width <= 0 || height <= 0 || width % 4 != 0)
        throw std::invalid_argument("BuildSequenceBlock: frame width must be a positive multiple of 4");
    if (palette.size() != 256)
        throw std::invalid_argument("BuildSequenceBlock: the palette must have 256 entries");
    // The flattened frames are kept one by one for the token runs and joined once more in all,
    // which serves only to count the bytes.
    std::vector<std::vector<uint8_t>> pixels;
    std::vector<uint8_t> all;
    for (const auto& frame : frames) {
        if (frame.width != width || frame.height != height)
            throw std::invalid_argument("BuildSequenceBlock: frames differ in size");
        pixels.push_back(BottomUpPixels(frame));
        all.insert(all.end(), pixels.back().begin(), pixels.back().end());
    }
    const uint8_t fill = MostFrequentByte(all);
    const uint32_t frameBytes = static_cast<uint32_t>(width) * static_cast<uint32_t>(height);

    ByteWriter w;
    w.U16(kSequenceMark);
    // Table positions count from here, just behind the two-byte mark, and not from the start of
    // the block.
    const size_t container = w.Size();
    w.Zeros(4);
    w.U16(FitU16(frames.size(), "frame count"));
    w.U8(fill);
    // Bitmap file header of one decoded frame.
    w.Text("BM");
    w.U32(kFramePixelOffset + frameBytes);
    w.U32(0);
    w.U32(kFramePixelOffset);
    // Info header.
    w.U32(40);
    w.I32(width);
    // A positive height tells a bitmap reader that the rows run bottom-up, which matches the order
    // BottomUpPixels produces.
    w.I32(height);
    w.U16(1);
    w.U16(8);
    w.U32(0);
    w.U32(frameBytes);
    w.U32(3780); // 96 dots per inch
    w.U32(3780);
    w.U32(256);
    w.U32(0);
    // Bitmap palette entries are stored blue, green, red and then a reserved zero byte.
    for (gdi::Pixel p : palette) {
        w.U8(gdi::PixelBlue(p));
        w.U8(gdi::PixelGreen(p));
        w.U8(gdi::PixelRed(p));
        w.U8(0);
    }
    // The positions are unknown until the preceding frames are coded, so the table is first filled
    // with zeros. With 3 frames it takes 12 bytes, and the first token run starts at 1085 + 12 =
    // 1097 from the container.
    const size_t table = w.Size();
    w.Zeros(4 * frames.size());
    for (size_t k = 0; k < pixels.size(); ++k) {
        // Must run before the tokens are added, while the writer's size is still the start of this
        // frame's run.
        w.PatchU32(table + 4 * k, static_cast<uint32_t>(FitI32(w.Size() - container, "frame position")));
        std::vector<uint8_t> tokens;
        AppendRunTokens(pixels[k], fill, tokens);
        w.Bytes(tokens);
    }
    return w.Take();
}

} // namespace atlasgen
