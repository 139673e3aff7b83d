/*
 * Turns BMP bytes into bitmaps, and bitmaps or index arrays into BMP bytes. Reading runs through
 * Decode, which parses the header, checks each range against the data before reading it, and then
 * fills the bitmap either one to one or by picking source pixels for a scaled size. A rejected
 * file gives an empty optional and, if wanted, a message, whereas the encoders throw
 * std::invalid_argument. Writing runs through Encode, which lays out headers and colour table and
 * calls back for each row. Files are written bottom-up, but both row orders are read.
 */
#include "platform/gdi/BmpFile.h"

#include "platform/gdi/Blits.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unordered_map>

namespace gdi {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;

// Assembles the value byte by byte, so the host's byte order and the alignment of at don't matter.
// The span is indexed without a bounds check: callers compare data.size() first.
uint16_t Le16(std::span<const uint8_t> d, size_t at) { return static_cast<uint16_t>(d[at] | (d[at + 1] << 8)); }
uint32_t Le32(std::span<const uint8_t> d, size_t at)
{
    // Each byte is widened before its shift, because a plain int could not hold a byte of 0x80 or
    // more shifted left by 24.
    return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
           (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

// Returns the empty optional itself, so a caller can report and leave in one return statement. A
// null error just drops the message.
std::optional<DecodedBmp> Fail(std::string* error, const char* why)
{
    if (error)
        *error = std::string("invalid BMP file: ") + why;
    return std::nullopt;
}

// One colour channel of a bit-field pixel, scaled to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    // Finds the lowest set bit, then counts the run of ones above it: 0x03E0 gives shift 5 and
    // bits 5. A zero mask must leave early, since the first loop would find no set bit to stop at.
    // The bound of 32 stops the second loop for a mask that reaches the top bit.
    explicit Channel(uint32_t m) : mask(m)
    {
        if (!m)
            return;
        while (!((m >> shift) & 1))
            ++shift;
        while (bits + shift < 32 && ((m >> (shift + bits)) & 1))
            ++bits;
    }
    uint8_t Extract(uint32_t v) const
    {
        // A channel without a mask reads as 0.
        if (!bits)
            return 0;
        const uint32_t raw = (v & mask) >> shift;
        // Wide channels keep their top eight bits: with 10 bits, 1023 >> 2 is 255.
        if (bits >= 8)
            return static_cast<uint8_t>(raw >> (bits - 8));
        const uint32_t max = (1u << bits) - 1;
        // Scales with rounding so that the largest raw value becomes exactly 255. With 5 bits, 16
        // gives (4080 + 15) / 31 = 132 and 31 gives 255.
        return static_cast<uint8_t>((raw * 255 + max / 2) / max);
    }
};

// Common form of the short and the long info headers. The height is held without its sign, and
// topDown carries the row order instead.
struct Header {
    int64_t width = 0;
    int64_t height = 0;
    bool topDown = false;
    bool core = false;
    uint16_t bits = 0;
    uint32_t compression = BI_RGB;
    uint32_t colorsUsed = 0;
    uint32_t size = 0;
    uint32_t masks[3] = {0, 0, 0};
};

// Looks at the first two entries only and accepts them in either order; the size test keeps
// begin() + 2 inside the palette.
bool IsBlackAndWhite(const std::vector<Pixel>& palette)
{
    return palette.size() >= 2 && std::all_of(palette.begin(), palette.begin() + 2, [](Pixel p) {
               return p == kBlackPixel || p == kWhitePixel;
           });
}

} // namespace

namespace {

// With picked null the picture keeps its stored size. Otherwise picked is called once, after the
// header, table and pixel range have passed, with the stored size and whether the result will be
// monochrome. If it returns nothing, decoding ends without a message in error.
std::optional<DecodedBmp> Decode(std::span<const uint8_t> data, std::string* error, const BmpPickedSize* picked,
                                 Bitmap* recycle)
{
    // The extra 4 bytes cover the info header's size field, which is read before the header's full
    // length is known.
    if (data.size() < kFileHeaderSize + 4)
        return Fail(error, "too short for a header");
    if (data[0] != 'B' || data[1] != 'M')
        return Fail(error, "no \"BM\" signature");
    const uint32_t offBits = Le32(data, 10);

    Header h;
    h.size = Le32(data, kFileHeaderSize);
    const size_t info = kFileHeaderSize;
    // The 12-byte header has unsigned 16-bit sizes and no compression or colour count, so those
    // fields keep their defaults and the rows are bottom-up.
    if (h.size == 12) {
        if (data.size() < info + 12)
            return Fail(error, "truncated header");
        h.core = true;
        h.width = Le16(data, info + 4);
        h.height = Le16(data, info + 6);
        if (Le16(data, info + 8) != 1)
            return Fail(error, "planes must be 1");
        h.bits = Le16(data, info + 10);
    } else if (h.size == 40 || h.size == 52 || h.size == 56 || h.size == 108 || h.size == 124) {
        if (data.size() < info + h.size)
            return Fail(error, "truncated header");
        h.width = static_cast<int32_t>(Le32(data, info + 4));
        const int32_t height = static_cast<int32_t>(Le32(data, info + 8));
        // A negative height marks top-down rows. INT32_MIN is refused because its magnitude would
        // not fit the int that the height becomes below.
        if (height == INT32_MIN)
            return Fail(error, "height out of range");
        h.topDown = height < 0;
        h.height = height < 0 ? -int64_t{height} : height;
        if (Le16(data, info + 12) != 1)
            return Fail(error, "planes must be 1");
        h.bits = Le16(data, info + 14);
        h.compression = Le32(data, info + 16);
        h.colorsUsed = Le32(data, info + 32);
    } else {
        return Fail(error, "unknown header size");
    }

    if (h.width <= 0 || h.height <= 0)
        return Fail(error, "empty or negative size");
    if (!Bitmap::IsValidSize(h.width, h.height))
        return Fail(error, "picture too large");
    const uint16_t bits = h.bits;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return Fail(error, "unsupported bit depth");
    if (h.compression == BI_RLE8 || h.compression == BI_RLE4)
        return Fail(error, "run-length compression is not supported");
    if (h.compression == BI_BITFIELDS) {
        if (bits != 16 && bits != 32)
            return Fail(error, "bit fields need 16 or 32 bits");
    } else if (h.compression != BI_RGB) {
        return Fail(error, "unsupported compression");
    }
    if (h.topDown && h.compression != BI_RGB && h.compression != BI_BITFIELDS)
        return Fail(error, "top-down pictures cannot be compressed");

    // Colour masks follow a 40-byte header, or sit inside the later ones.
    size_t tableStart = info + h.size;
    if (h.compression == BI_BITFIELDS) {
        // The masks start at the same offset, 14 + 40 = 54, in both cases. After a 40-byte header
        // they are extra data and push the colour table back 12 bytes; in longer headers h.size
        // already includes them.
        size_t maskAt = info + 40;
        if (h.size == 40)
            tableStart += 12;
        if (data.size() < maskAt + 12)
            return Fail(error, "truncated colour masks");
        for (int i = 0; i < 3; ++i)
            h.masks[i] = Le32(data, maskAt + 4 * static_cast<size_t>(i));
    } else if (bits == 16) {
        // Default layout without masks: five bits per channel, with the top bit ignored.
        h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;
    } else if (bits == 32) {
        h.masks[0] = 0xFF0000, h.masks[1] = 0xFF00, h.masks[2] = 0xFF;
    }

    // Colour table: triples after a core header, quads otherwise.
    const size_t entrySize = h.core ? 3 : 4;
    size_t entries = 0;
    if (bits <= 8) {
        // A count of zero stands for the full table, for example 16 entries at 4 bits. The short
        // header has no count, so its table is always full.
        entries = h.colorsUsed ? h.colorsUsed : (size_t{1} << bits);
        if (h.core)
            entries = size_t{1} << bits;
        if (entries > 256)
            return Fail(error, "colour table too large");
    } else if (!h.core) {
        // Deeper pictures don't use the table, but its length still moves tableEnd, where the
        // pixels start if the file gives no offset.
        entries = std::min<size_t>(h.colorsUsed, 256);
    }
    const size_t tableEnd = tableStart + entries * entrySize;
    if (tableEnd > data.size())
        return Fail(error, "truncated colour table");
    DecodedBmp out;
    out.bitsPerPixel = bits;
    out.coreHeader = h.core;
    out.topDown = h.topDown;
    if (bits <= 8) {
        out.palette.reserve(entries);
        for (size_t i = 0; i < entries; ++i) {
            const size_t at = tableStart + i * entrySize;
            // Entries are stored blue, green, red; the fourth byte of a quad is ignored.
            out.palette.push_back(MakePixel(data[at + 2], data[at + 1], data[at]));
        }
    }

    const size_t pixelStart = offBits ? offBits : tableEnd;
    if (pixelStart < tableStart)
        return Fail(error, "pixel data overlaps the header");
    // Rows are padded to multiples of 4 bytes: 10 pixels at 24 bits need 30 bytes and take 32.
    const uint64_t stride = ((static_cast<uint64_t>(h.width) * bits + 31) / 32) * 4;
    const uint64_t pixelBytes = stride * static_cast<uint64_t>(h.height);
    // The start is tested first so that the subtraction can't wrap below zero, and subtracting
    // avoids a sum that could overflow.
    if (pixelStart > data.size() || pixelBytes > data.size() - pixelStart)
        return Fail(error, "truncated pixel data");
    out.endOffset = pixelStart + static_cast<size_t>(pixelBytes);

    const int width = static_cast<int>(h.width);
    const int height = static_cast<int>(h.height);
    // A 1-bit picture in two other colours becomes Rgb32, so that its colours survive.
    const bool mono = bits == 1 && IsBlackAndWhite(out.palette);
    int outWidth = width, outHeight = height;
    if (picked) {
        const std::optional<std::pair<int, int>> size = (*picked)(width, height, mono);
        if (!size)
            return std::nullopt;
        if (size->first <= 0 || size->second <= 0 || !Bitmap::IsValidSize(size->first, size->second))
            return Fail(error, "scaled size out of range");
        outWidth = size->first;
        outHeight = size->second;
    }
    // Every pixel is written below.
    const BitmapFormat format = mono ? BitmapFormat::Monochrome : BitmapFormat::Rgb32;
    out.bitmap = recycle ? Bitmap::Unfilled(outWidth, outHeight, format, *recycle)
                         : Bitmap::Unfilled(outWidth, outHeight, format);
    const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]);
    // Indexed pixels through one table of finished pixels; an index past a
    // short colour table is black rather than a read past it.
    std::array<Pixel, 256> table{};
    // Normalizing the table up front spares indexed pixels that call. The whole table is filled,
    // so any 8-bit index lands on a prepared entry.
    if (bits <= 8) {
        for (size_t i = 0; i < table.size(); ++i)
            table[i] = out.bitmap.Normalize(i < out.palette.size() ? out.palette[i] : kBlackPixel);
    }
    const auto rowData = [&](int y) { // the stored row of picture row y (top first)
        // In a bottom-up picture of 3 rows, picture row 0 is stored row 2.
        const int row = h.topDown ? y : height - 1 - y;
        return data.data() + pixelStart + static_cast<size_t>(stride) * static_cast<size_t>(row);
    };
    // Reads one pixel at any depth. The leftmost pixel sits in the highest bits: at 1 bit, x = 10
    // is byte 1 shifted right by 5; at 4 bits, an even x is the high half of its byte.
    const auto pixelAt = [&](const uint8_t* src, int x) {
        switch (bits) {
        case 1: return table[(src[x >> 3] >> (7 - (x & 7))) & 1];
        case 4: return table[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
        case 8: return table[src[x]];
        case 24: return out.bitmap.Normalize(MakePixel(src[3 * x + 2], src[3 * x + 1], src[3 * x]));
        default: {
            const uint32_t v = bits == 16 ? static_cast<uint32_t>(src[2 * x] | (src[2 * x + 1] << 8))
                                          : static_cast<uint32_t>(src[4 * x]) | (static_cast<uint32_t>(src[4 * x + 1]) << 8) |
                                                (static_cast<uint32_t>(src[4 * x + 2]) << 16) |
                                                (static_cast<uint32_t>(src[4 * x + 3]) << 24);
            return out.bitmap.Normalize(MakePixel(red.Extract(v), green.Extract(v), blue.Extract(v)));
        }
        }
    };
    if (outWidth != width || outHeight != height) {
        // The column picks are the same for every row, so they are worked out once. Shrinking 10
        // columns to 3 picks 0, 3 and 6.
        std::vector<int> columns(static_cast<size_t>(outWidth));
        for (int i = 0; i < outWidth; ++i)
            columns[static_cast<size_t>(i)] = StretchPick(i, outWidth, width);
        for (int j = 0; j < outHeight; ++j) {
            Pixel* dst = out.bitmap.Row(j);
            const int y = StretchPick(j, outHeight, height);
            // Picks never decrease, so comparing with the row before finds every repeat. Enlarging
            // 2 rows to 4 picks 0, 0, 1, 1, and rows 1 and 3 are copied from the finished row
            // above.
            if (j > 0 && StretchPick(j - 1, outHeight, height) == y) {
                std::copy_n(out.bitmap.Row(j - 1), outWidth, dst);
                continue;
            }
            const uint8_t* src = rowData(y);
            if (bits == 8) {
                for (int i = 0; i < outWidth; ++i)
                    dst[i] = table[src[columns[static_cast<size_t>(i)]]];
            } else {
                for (int i = 0; i < outWidth; ++i)
                    dst[i] = pixelAt(src, columns[static_cast<size_t>(i)]);
            }
        }
        return out;
    }
    // At the stored size the depth is chosen once per row, outside the pixel loops; only 16 and 32
    // bits go through pixelAt.
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = rowData(y);
        Pixel* dst = out.bitmap.Row(y);
        switch (bits) {
        case 1:
            for (int x = 0; x < width; ++x)
                dst[x] = table[(src[x >> 3] >> (7 - (x & 7))) & 1];
            break;
        case 4:
            for (int x = 0; x < width; ++x)
                dst[x] = table[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
            break;
        case 8: {
            // Two pixels a store: a pixel a time is bound by the stores.
            int x = 0;
            for (; x + 2 <= width; x += 2) {
                // The left pixel goes in the low half, which a little-endian store puts first in
                // memory. This relies on a Pixel being 32 bits wide; memcpy avoids any alignment
                // demand on dst + x.
                const uint64_t pair = table[src[x]] | (uint64_t{table[src[x + 1]]} << 32);
                std::memcpy(dst + x, &pair, sizeof pair);
            }
            // Handles the last pixel of an odd width.
            for (; x < width; ++x)
                dst[x] = table[src[x]];
            break;
        }
        case 24:
            for (int x = 0; x < width; ++x)
                dst[x] = out.bitmap.Normalize(MakePixel(src[3 * x + 2], src[3 * x + 1], src[3 * x]));
            break;
        default: // 16 and 32
            for (int x = 0; x < width; ++x)
                dst[x] = pixelAt(src, x);
            break;
        }
    }
    return out;
}

} // namespace

std::optional<DecodedBmp> ReadBmp(std::span<const uint8_t> data, std::string* error, Bitmap* recycle)
{
    return Decode(data, error, nullptr, recycle);
}

std::optional<DecodedBmp> ReadBmpPicked(std::span<const uint8_t> data, const BmpPickedSize& size, std::string* error,
                                        Bitmap* recycle)
{
    return Decode(data, error, &size, recycle);
}

// Loads the whole file before decoding. A file that can't be opened gets its own message, without
// the "invalid BMP file" prefix that Fail adds.
std::optional<DecodedBmp> ReadBmpFile(const std::string& path, std::string* error)
{
    // Binary mode keeps Windows from translating line-end bytes inside the picture data.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot open " + path;
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadBmp(bytes, error);
}

namespace {

// Low byte first, matching Le16; bits above the lowest 16 are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

bool IsIndexedDepth(int bits) { return bits == 1 || bits == 4 || bits == 8; }

// writeRow receives a zeroed stored row and the picture row y that belongs in it, counted from the
// top. It may leave the padding alone, and an exception it throws passes to the caller with no
// bytes returned.
std::vector<uint8_t> Encode(int width, int height, int bits, std::span<const Pixel> palette,
                            const auto& writeRow /* (uint8_t* row, int y) */)
{
    if (!Bitmap::IsValidSize(width, height))
        throw std::invalid_argument("bitmap size out of range");
    // The table is written at full length, 2, 16 or 256 entries, whatever the palette's size;
    // 24-bit output has none.
    const size_t entries = bits <= 8 ? size_t{1} << bits : 0;
    const size_t stride = ((static_cast<size_t>(width) * static_cast<size_t>(bits) + 31) / 32) * 4;
    const size_t offBits = kFileHeaderSize + 40 + entries * 4;
    const size_t imageSize = stride * static_cast<size_t>(height);
    std::vector<uint8_t> out;
    out.reserve(offBits + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, static_cast<uint32_t>(offBits + imageSize));
    Put32(out, 0);
    Put32(out, static_cast<uint32_t>(offBits));
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height)); // bottom-up
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(bits));
    Put32(out, BI_RGB);
    Put32(out, static_cast<uint32_t>(imageSize));
    Put32(out, 3780); // 96 dpi in pixels per metre
    Put32(out, 3780);
    // Zero colours used stands for the full table, as Decode also reads it.
    Put32(out, 0);
    Put32(out, 0);
    for (size_t i = 0; i < entries; ++i) {
        // A short palette is filled up with black.
        const Pixel p = i < palette.size() ? palette[i] : kBlackPixel;
        out.push_back(PixelBlue(p));
        out.push_back(PixelGreen(p));
        out.push_back(PixelRed(p));
        out.push_back(0);
    }
    // Zeroing matters beyond the padding: PutIndex ORs its bits into the row.
    out.resize(offBits + imageSize, 0);
    for (int row = 0; row < height; ++row)
        writeRow(out.data() + offBits + stride * static_cast<size_t>(row), height - 1 - row);
    return out;
}

// Inverse of the bit picking in Decode. At 1 and 4 bits it ORs, so the row must start zeroed and
// each pixel be set once. At 4 bits, x = 5 goes to the low half of byte 2.
void PutIndex(uint8_t* row, int x, int bits, unsigned index)
{
    switch (bits) {
    case 1: row[x >> 3] |= static_cast<uint8_t>((index & 1) << (7 - (x & 7))); break;
    case 4: row[x >> 1] |= static_cast<uint8_t>((index & 0xF) << ((x & 1) ? 0 : 4)); break;
    default: row[x] = static_cast<uint8_t>(index); break;
    }
}

// Compares the sum of squared channel differences. The strict comparison gives ties to the lowest
// index, and an empty palette yields 0.
unsigned NearestIndex(Pixel p, std::span<const Pixel> palette)
{
    unsigned best = 0;
    int64_t bestDistance = INT64_MAX;
    for (size_t i = 0; i < palette.size(); ++i) {
        const int dr = PixelRed(p) - PixelRed(palette[i]);
        const int dg = PixelGreen(p) - PixelGreen(palette[i]);
        const int db = PixelBlue(p) - PixelBlue(palette[i]);
        const int64_t d = int64_t{dr} * dr + int64_t{dg} * dg + int64_t{db} * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<unsigned>(i);
        }
    }
    return best;
}

} // namespace

// Takes one byte per pixel, top row first, with no padding between rows.
std::vector<uint8_t> EncodeIndexedBmp(int width, int height, int bitsPerPixel, std::span<const Pixel> palette,
                                      std::span<const uint8_t> indices)
{
    if (!IsIndexedDepth(bitsPerPixel))
        throw std::invalid_argument("indexed BMP needs 1, 4 or 8 bits");
    // Negative sizes are ruled out before the casts, which would turn them into huge unsigned
    // values.
    if (width < 0 || height < 0 || indices.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        throw std::invalid_argument("index count does not match the size");
    if (palette.size() > (size_t{1} << bitsPerPixel))
        throw std::invalid_argument("palette larger than the bit depth allows");
    const unsigned limit = 1u << bitsPerPixel;
    return Encode(width, height, bitsPerPixel, palette, [&](uint8_t* row, int y) {
        const uint8_t* src = indices.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            // The limit is the depth's, not the palette's: at 8 bits with a 10-entry palette,
            // index 200 is accepted and refers to a black filler entry.
            if (src[x] >= limit)
                throw std::invalid_argument("palette index out of range");
            PutIndex(row, x, bitsPerPixel, src[x]);
        }
    });
}

// At 24 bits the palette is ignored. At indexed depths a given palette maps each pixel to its
// exact or nearest entry, while an empty one makes the table from the bitmap's own colours in
// order of appearance.
std::vector<uint8_t> EncodeBmp(const Bitmap& bitmap, int bitsPerPixel, std::span<const Pixel> palette)
{
    const int width = bitmap.Width();
    if (bitsPerPixel == 24) {
        return Encode(width, bitmap.Height(), 24, {}, [&](uint8_t* row, int y) {
            const Pixel* src = bitmap.Row(y);
            for (int x = 0; x < width; ++x) {
                row[3 * x] = PixelBlue(src[x]);
                row[3 * x + 1] = PixelGreen(src[x]);
                row[3 * x + 2] = PixelRed(src[x]);
            }
        });
    }
    if (!IsIndexedDepth(bitsPerPixel))
        throw std::invalid_argument("BMP bit depth must be 1, 4, 8 or 24");
    const size_t capacity = size_t{1} << bitsPerPixel;
    std::vector<Pixel> table(palette.begin(), palette.end());
    std::unordered_map<Pixel, unsigned> indexOf;
    if (table.empty()) {
        // Seeding both colours fixes 0 as black and 1 as white, whichever appears first and even
        // if one is absent.
        if (bitmap.IsMonochrome())
            table = {kBlackPixel, kWhitePixel};
        for (const Pixel p : bitmap.Pixels()) {
            if (std::find(table.begin(), table.end(), p) != table.end())
                continue;
            // A table built here must hold every colour exactly, so one too many is an error and
            // not an approximation.
            if (table.size() == capacity)
                throw std::invalid_argument("more colours than the bit depth holds; give a palette");
            table.push_back(p);
        }
    }
    if (table.size() > capacity)
        throw std::invalid_argument("palette larger than the bit depth allows");
    for (size_t i = table.size(); i-- > 0;)
        indexOf[table[i]] = static_cast<unsigned>(i); // the first entry of a colour wins
    return Encode(width, bitmap.Height(), bitsPerPixel, table, [&](uint8_t* row, int y) {
        const Pixel* src = bitmap.Row(y);
        for (int x = 0; x < width; ++x) {
            auto it = indexOf.find(src[x]);
            // A colour missing from the table is searched for once; storing the answer in the map
            // serves its later pixels.
            if (it == indexOf.end())
                it = indexOf.emplace(src[x], NearestIndex(src[x], table)).first;
            PutIndex(row, x, bitsPerPixel, it->second);
        }
    });
}

} // namespace gdi
