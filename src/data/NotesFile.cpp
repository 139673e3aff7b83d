/*
 * Turns the bytes of a notes file into a TNotesFile and back, without touching the disk or any
 * shared state. The note bitmap is not carried in the model: parsing only compares it with the
 * records, and writing derives it afresh through NoteBitsOf. Parsing has no failure result; it
 * keeps what it could take and sets Damaged, and the caller decides what becomes of the old bytes.
 */
#include "data/NotesFile.h"

#include "data/ByteView.h"

#include <algorithm>
#include <bit>

namespace zafirel {

namespace {

// The caller keeps figure below 1344, the number of bits; figure 1336 is byte 167, bit 0.
bool BitSet(const TNoteBitmap& bits, uint32_t figure)
{
    return (bits[figure >> 3] >> (figure & 7)) & 1;
}

void PutU16(std::string& out, uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

} // namespace

bool FigureCanHaveNote(uint32_t figure)
{
    return figure >= 1 && figure <= kMaxNotedFigure;
}

TNotesFile ParseNotesFile(std::span<const uint8_t> bytes)
{
    TNotesFile file;
    const ByteView view(bytes);
    if (!view.Has(0, 2) || bytes[0] != kNotesMagic[0] || bytes[1] != kNotesMagic[1]) {
        file.Damaged = true;
        return file;
    }
    TNoteBitmap bits{};
    // A file cut inside the note bitmap still gives the part it has: of 200 bytes, 170 lie before
    // the bitmap and 30 are copied, the rest staying zero.
    if (view.Has(2, kNoteBitmapBytes)) {
        std::copy_n(bytes.begin() + 2, kNoteBitmapBytes, file.Reserved.begin());
        const size_t have = std::min(bytes.size() - kNoteBitsOffset, kNoteBitmapBytes);
        std::copy_n(bytes.begin() + kNoteBitsOffset, have, bits.begin());
    }
    if (bytes.size() < kNoteRecordsOffset)
        file.Damaged = true;

    std::array<bool, kMaxNotedFigure + 1> seen{};
    int64_t at = kNoteRecordsOffset;
    while (view.Has(at, 1)) {
        const std::optional<uint16_t> figure = view.U16(at);
        const std::optional<uint16_t> length = view.U16(at + 2);
        // Past a header that cannot be right nothing after it can be trusted.
        if (!figure || !length || !FigureCanHaveNote(*figure) || *length > kMaxNoteLength ||
            !view.Has(at + 4, *length)) {
            file.Damaged = true;
            break;
        }
        const std::span<const uint8_t> text = view.Bytes(at + 4, *length);
        if (seen[*figure]) {
            file.Damaged = true; // the first one is the note, as a search finds it
        } else {
            seen[*figure] = true;
            file.Records.push_back({*figure, std::string(text.begin(), text.end())});
            if (!BitSet(bits, *figure))
                file.Damaged = true;
        }
        at += 4 + *length;
    }
    // FigureCanHaveNote has to come before seen[f]: the bitmap has 1344 bits, but seen ends at
    // index 1336.
    for (uint32_t f = 0; f < kNoteBitmapBytes * 8; ++f)
        if (BitSet(bits, f) && !(FigureCanHaveNote(f) && seen[f]))
            file.Damaged = true;
    return file;
}

TNoteBitmap NoteBitsOf(const TNotesFile& file)
{
    TNoteBitmap bits{};
    for (const TNoteRecord& r : file.Records)
        if (FigureCanHaveNote(r.Figure))
            bits[r.Figure >> 3] |= static_cast<uint8_t>(1u << (r.Figure & 7));
    return bits;
}

std::string NotesFileBytes(const TNotesFile& file)
{
    std::string out;
    out.push_back(static_cast<char>(kNotesMagic[0]));
    out.push_back(static_cast<char>(kNotesMagic[1]));
    out.append(file.Reserved.begin(), file.Reserved.end());
    const TNoteBitmap bits = NoteBitsOf(file);
    out.append(bits.begin(), bits.end());
    for (const TNoteRecord& r : file.Records) {
        const size_t length = std::min(r.Text.size(), kMaxNoteLength);
        PutU16(out, r.Figure);
        PutU16(out, static_cast<uint16_t>(length));
        out.append(r.Text, 0, length);
    }
    return out;
}

uint16_t CountBits(const TNoteBitmap& bits)
{
    int count = 0;
    for (uint8_t b : bits)
        count += std::popcount(b);
    return static_cast<uint16_t>(count);
}

uint16_t NthSetBit(const TNoteBitmap& bits, uint16_t k)
{
    // k falls only on a set bit, since && stops at a clear one. With figures 3 and 10 set and k =
    // 1, figure 3 takes k to 0 and figure 10 is returned.
    for (uint32_t f = 0; f < kNoteBitmapBytes * 8; ++f)
        if (BitSet(bits, f) && k-- == 0)
            return static_cast<uint16_t>(f);
    return 0;
}

} // namespace zafirel
