#pragma once
// The notes file Zafi21.ntz: two magic bytes, a reserved bitmap, the note
// bitmap (one bit per figure counted from 1) and the note records back to
// back. Reading takes what is sound and says whether anything was not;
// writing gives the whole file for a model.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zafirel {

inline constexpr size_t kNoteBitmapBytes = 168;
inline constexpr uint8_t kNotesMagic[2] = {0x55, 0x60};
inline constexpr size_t kNoteBitsOffset = 2 + kNoteBitmapBytes;
inline constexpr size_t kNoteRecordsOffset = kNoteBitsOffset + kNoteBitmapBytes; // 338
// 167 x 8: the bits beyond it, and figure 0's, are never set.
inline constexpr uint16_t kMaxNotedFigure = 1336;
// The editor's limit; a longer record is a damaged one.
inline constexpr size_t kMaxNoteLength = 4092;

using TNoteBitmap = std::array<uint8_t, kNoteBitmapBytes>;

struct TNoteRecord {
    uint16_t Figure = 0; // from 1
    std::string Text;    // CR LF line breaks, no zero
};

struct TNotesFile {
    TNoteBitmap Reserved{}; // kept as read
    std::vector<TNoteRecord> Records; // in file order, one per figure
    // Something could not be taken as it stood: a wrong magic, a bitmap
    // that disagrees with the records, a record cut, outside 1..1336, too
    // long or repeated.
    bool Damaged = false;
};

bool FigureCanHaveNote(uint32_t figure);

// What is sound of the file: records up to the first that is cut or whose
// header cannot be right; a record whose bit is clear still counts, a bit
// without a record does not. A wrong magic gives no notes at all.
TNotesFile ParseNotesFile(std::span<const uint8_t> bytes);

// The bitmap the records say.
TNoteBitmap NoteBitsOf(const TNotesFile& file);
// The whole file.
std::string NotesFileBytes(const TNotesFile& file);

uint16_t CountBits(const TNoteBitmap& bits);
// 8 x byte + bit of the k-th set bit (k from 0), bytes 0 to 167 and bits 0
// to 7 in order; 0 when there are fewer set bits.
uint16_t NthSetBit(const TNoteBitmap& bits, uint16_t k);

} // namespace zafirel
