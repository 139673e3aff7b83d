// The damages done to each atlas file: the same cuts and overwrites for
// every file, and for each format the fields whose bad values a reader must
// bound (offsets, lengths, counts, picture and record headers, markup).

#include "DamagedAtlasFixture.h"

#include "atlasgen/FixtureAtlas.h"
#include "platform/kernel/TempDir.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>

namespace zafirel::damaged {

namespace {

// A fixed seed makes the random bytes the same on every run, so a failing case can be repeated.
// Damages that work block by block add the block's offset to it, which gives the blocks different
// noise.
constexpr uint32_t kSeed = 20261227;

// Reads a little-endian word, bytes 34 12 giving 0x1234. A word that does not fit wholly inside
// the bytes reads as 0, so a layout can be computed even from a file shorter than its header.
uint16_t GetU16(const TFileBytes& b, int64_t at)
{
    if (at < 0 || at + 2 > static_cast<int64_t>(b.size()))
        return 0;
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// The halves are bounded separately: with only two bytes left, the low half is read and the high
// half counts as 0.
uint32_t GetU32(const TFileBytes& b, int64_t at)
{
    return GetU16(b, at) | (uint32_t{GetU16(b, at + 2)} << 16);
}

// Writes that would leave the file are dropped: a damage never grows it.
void PutU16(TFileBytes& b, int64_t at, uint16_t v)
{
    if (at < 0 || at + 2 > static_cast<int64_t>(b.size()))
        return;
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

void PutU32(TFileBytes& b, int64_t at, uint32_t v)
{
    // Tested for all four bytes at once, so that a field at the file's end is written whole or not
    // at all; PutU16 alone would let the low half through.
    if (at < 0 || at + 4 > static_cast<int64_t>(b.size()))
        return;
    PutU16(b, at, static_cast<uint16_t>(v));
    PutU16(b, at + 2, static_cast<uint16_t>(v >> 16));
}

// Brings a position into 0 .. size, the end included. That lets INT64_MAX mean "to the end of the
// file" and keeps Cut from lengthening a file that is shorter than the cut position.
int64_t Clamped(int64_t at, const TFileBytes& b)
{
    return std::clamp<int64_t>(at, 0, static_cast<int64_t>(b.size()));
}

// Bytes [from, to) overwritten: with value, or random bytes when value < 0.
void Overwrite(TFileBytes& b, int64_t from, int64_t to, int value, uint32_t seed = kSeed)
{
    // Started anew on each call, so equal seeds give equal byte sequences wherever the range lies.
    // Each byte takes the low eight bits of one draw.
    std::mt19937 random(seed);
    for (int64_t i = Clamped(from, b); i < Clamped(to, b); ++i)
        b[i] = static_cast<uint8_t>(value < 0 ? random() : static_cast<uint32_t>(value));
}

TDamage Cut(const std::string& name, int64_t at)
{
    // The position is captured by value because the damage is applied after this call has
    // returned. The result tells whether the file still exists: true here, false in the "missing"
    // damage.
    return {name, [at](TFileBytes& b) {
                b.resize(static_cast<size_t>(Clamped(at, b)));
                return true;
            }};
}

TDamage Fill(const std::string& name, int64_t from, int64_t to, int value)
{
    return {name, [=](TFileBytes& b) {
                Overwrite(b, from, to, value);
                return true;
            }};
}

// A value for a field: past the file's end, huge, negative.
enum class Bad { PastEnd, Huge, Negative };

// PastEnd depends on the bytes being damaged, so the value is worked out when the damage is
// applied: a file of 1000 bytes gives 1001. Huge and Negative are the largest and the smallest
// 32-bit number for a reader that takes the field as signed.
uint32_t BadValue(Bad kind, const TFileBytes& b)
{
    switch (kind) {
    case Bad::PastEnd:
        return static_cast<uint32_t>(b.size() + 1);
    case Bad::Huge:
        return 0x7FFFFFFF;
    case Bad::Negative:
        return 0x80000000;
    }
    // No enumerator gets here; the line gives the function a value on every path.
    return 0;
}

const char* BadName(Bad kind)
{
    switch (kind) {
    case Bad::PastEnd:
        return "past the end";
    case Bad::Huge:
        return "huge";
    case Bad::Negative:
        return "negative";
    }
    return "";
}

// 32- or 16-bit fields [from, to) of every record of the index part set to
// a bad value.
TDamage RecordFields(const TFileLayout& layout, const std::string& fields, int64_t from, int64_t to, int width,
                     Bad kind)
{
    return {"every record's " + fields + " " + BadName(kind), [=](TFileBytes& b) {
                const uint32_t v = BadValue(kind, b);
                for (int64_t r = 0; r < layout.RecordCount; ++r) {
                    for (int64_t at = from; at < to; at += width) {
                        // Field 4 of record 2, with a 4-byte header and 6-byte records, lies at 4
                        // + 2 * 6 + 4 = 20. Records beyond the file's end need no test here, since
                        // the Put functions drop such writes.
                        const int64_t p = layout.HeaderEnd + r * layout.RecordSize + at;
                        // The 32-bit patterns do not survive in a 16-bit field: 0x80000000 would
                        // be cut to 0, an ordinary value. Huge and Negative therefore both write
                        // 0xFFFF, while PastEnd keeps the low 16 bits of the file size plus 1.
                        if (width == 4)
                            PutU32(b, p, v);
                        else
                            PutU16(b, p, kind == Bad::Huge || kind == Bad::Negative ? 0xFFFF : static_cast<uint16_t>(v));
                    }
                }
                return true;
            }};
}

TDamage RecordField(const TFileLayout& layout, const std::string& field, int64_t at, int width, Bad kind)
{
    // The range is exactly one field wide, so the inner loop of RecordFields runs once per record.
    return RecordFields(layout, field, at, at + width, width, kind);
}

TDamage HeaderWord(const std::string& name, int64_t at, uint16_t v)
{
    return {name, [at, v](TFileBytes& b) {
                PutU16(b, at, v);
                return true;
            }};
}

// The blocks the records point to (offset at field 0 of each record); the
// 100 % picture of a figure record, a label record, a text.
struct TBlock {
    int64_t Offset;
    int64_t Size;
};

// Lists one block per record, in record order; records that share a block give it twice. The size
// follows the offset at byte 4 and is 32 bits wide in figure records (sizeWidth 4), 16 bits in
// label and text records (sizeWidth 2).
std::vector<TBlock> BlocksOf(const TFileLayout& layout, const TFileBytes& clean, int sizeWidth)
{
    std::vector<TBlock> blocks;
    for (int64_t r = 0; r < layout.RecordCount; ++r) {
        const int64_t p = layout.HeaderEnd + r * layout.RecordSize;
        const int64_t size = sizeWidth == 4 ? GetU32(clean, p + 4) : GetU16(clean, p + 4);
        blocks.push_back({GetU32(clean, p), size});
    }
    return blocks;
}

// Changes each chosen block: f(bytes, block offset, block size).
TDamage EachBlock(const std::string& name, std::vector<TBlock> blocks,
                  std::function<void(TFileBytes&, int64_t, int64_t)> f)
{
    // The damage owns its block list, taken from the clean file beforehand. What f does to one
    // block therefore cannot change where the next one is looked for.
    return {name, [blocks = std::move(blocks), f = std::move(f)](TFileBytes& b) {
                for (const TBlock& block : blocks)
                    f(b, block.Offset, block.Size);
                return true;
            }};
}

std::vector<TDamage> PictureDamages(const TFileLayout& layout, const TFileBytes& clean)
{
    std::vector<TBlock> still, sequence;
    // The first word tells the kinds apart: up to 255 it is a still picture's fill value, above
    // that the block is a sequence. The damage that writes 0x1234 (4660) into a still block thus
    // makes it look like a sequence to a reader using the same test.
    for (const TBlock& block : BlocksOf(layout, clean, 4))
        (GetU16(clean, block.Offset) <= 255 ? still : sequence).push_back(block);
    // A still block: fill word, then a bitmap file's headers, then tokens.
    // A sequence block: a first word, then the container (frame count at 4,
    // fill byte, the headers from 7, the frame table from 1085).
    constexpr int64_t kContainer = 2;
    // Counted from the start of the block: 2 + 1085 = 1087, so the entry of frame k lies at 1087 +
    // 4 * k.
    constexpr int64_t kFrameTable = kContainer + 1085;
    // Both helpers take the field from the start of the block and ignore the block's size. Still
    // pictures have a 2-byte fill word before the bitmap file, hence positions such as 2 + 18 for
    // the width.
    auto put32 = [](int64_t field, uint32_t v) {
        return [field, v](TFileBytes& b, int64_t at, int64_t) { PutU32(b, at + field, v); };
    };
    auto put16 = [](int64_t field, uint16_t v) {
        return [field, v](TFileBytes& b, int64_t at, int64_t) { PutU16(b, at + field, v); };
    };
    // A figure whose 100 % block ends where a sequence block begins is given
    // that sequence as its 200 % picture, which a still figure cannot show.
    TDamage sequenceAt200{"a sequence container as a 200 % picture", [layout, sequence](TFileBytes& b) {
                              for (int64_t r = 0; r < layout.RecordCount; ++r) {
                                  const int64_t p = layout.HeaderEnd + r * layout.RecordSize;
                                  // A record with offset 100 and size 50 ends at 150; if a
                                  // sequence block starts at 150, its size goes into the record's
                                  // next size field at byte 8. The sum is made in 64 bits so that
                                  // it cannot wrap round to a matching offset.
                                  for (const TBlock& s : sequence)
                                      if (int64_t{GetU32(b, p)} + GetU32(b, p + 4) == s.Offset)
                                          PutU32(b, p + 8, static_cast<uint32_t>(s.Size));
                              }
                              return true;
                          }};
    return {
        std::move(sequenceAt200),
        EachBlock("still: a fill word above 255", still, put16(0, 0x1234)),
        EachBlock("still: the file size huge", still, put32(2 + 2, 0xFFFFFFF0)),
        EachBlock("still: the pixel offset huge", still, put32(2 + 10, 0x7FFFFFFF)),
        EachBlock("still: the width huge", still, put32(2 + 18, 0x7FFFFFFF)),
        EachBlock("still: 8000 x 8000 pixels in a small block", still,
                  [](TFileBytes& b, int64_t at, int64_t) {
                      // Either dimension is plausible alone; it is the product, 64 million pixels,
                      // that a reader has to bound before it reserves memory.
                      PutU32(b, at + 2 + 18, 8000);
                      PutU32(b, at + 2 + 22, 8000);
                  }),
        EachBlock("still: 0 bits a pixel", still, put16(2 + 28, 0)),
        EachBlock("still: a palette of 2^31 colours", still, put32(2 + 46, 0x80000000)),
        EachBlock("still: literal runs longer than the block", still,
                  [](TFileBytes& b, int64_t at, int64_t size) {
                      // The tokens start where the bitmap header's pixel offset at byte 10 says,
                      // counted from behind the fill word: an offset of 1078 puts them 1080 bytes
                      // into the block. The headers stay intact so that a reader gets as far as
                      // the tokens.
                      const int64_t tokens = at + 2 + GetU32(b, at + 2 + 10);
                      for (int64_t p = tokens; p + 2 <= at + size; p += 2)
                          PutU16(b, p, 0xFFFF);
                  }),
        EachBlock("sequence: 0 frames", sequence, put16(kContainer + 4, 0)),
        EachBlock("sequence: 65535 frames", sequence, put16(kContainer + 4, 0xFFFF)),
        EachBlock("sequence: the frame size huge", sequence, put32(kContainer + 7 + 2, 0xFFFFFFF0)),
        EachBlock("sequence: the width huge", sequence, put32(kContainer + 7 + 18, 0x7FFFFFFF)),
        EachBlock("sequence: 8000 x 8000 pixels in a small block", sequence,
                  [](TFileBytes& b, int64_t at, int64_t) {
                      // The frames' bitmap headers begin at byte 7 of the container, so the width
                      // lies 2 + 7 + 18 = 27 bytes into the block.
                      PutU32(b, at + kContainer + 7 + 18, 8000);
                      PutU32(b, at + kContainer + 7 + 22, 8000);
                  }),
        EachBlock("sequence: frame positions past the end", sequence,
                  [](TFileBytes& b, int64_t at, int64_t size) {
                      // The frame count itself is left as it was, so every entry of the table is
                      // replaced. A position of size + 100 lies beyond the block whichever point
                      // inside the block it is counted from.
                      for (int k = 0; k < GetU16(b, at + kContainer + 4); ++k)
                          PutU32(b, at + kFrameTable + 4 * k, static_cast<uint32_t>(size + 100));
                  }),
        EachBlock("sequence: literal runs longer than the block", sequence,
                  [](TFileBytes& b, int64_t at, int64_t size) {
                      // Tokens begin right behind the frame table: with 3 frames at 1087 + 4 * 3 =
                      // 1099. The count and the table are kept, so the reader still finds its
                      // frames and fails, if at all, in the runs.
                      const int64_t frames = GetU16(b, at + kContainer + 4);
                      for (int64_t p = at + kFrameTable + 4 * frames; p + 2 <= at + size; p += 2)
                          PutU16(b, p, 0xFFFF);
                  }),
    };
}

std::vector<TDamage> LabelDamages(const TFileLayout& layout, const TFileBytes& clean)
{
    const std::vector<TBlock> records = BlocksOf(layout, clean, 2);
    // Header: reference width and height, markers start and end, label
    // count, labels end; markers, labels and overlay entries follow.
    auto header = [&](const std::string& name, int64_t field, uint16_t v) {
        // The field is a byte position among the six header words: 0 and 2 the reference size, 4
        // and 6 the markers' start and end, 8 the label count, 10 the labels' end. A labels' end
        // of 12 is the header's own length, where markers can begin at the earliest.
        return EachBlock("label record: " + name, records,
                         [field, v](TFileBytes& b, int64_t at, int64_t) { PutU16(b, at + field, v); });
    };
    auto body = [&](const std::string& name, int value) {
        return EachBlock("label record: " + name, records, [value](TFileBytes& b, int64_t at, int64_t size) {
            // Starts behind the 12 header bytes: counts and ends stay believable, and the reader
            // goes on into the damaged entries. Adding the block's offset to the seed gives each
            // record its own noise.
            Overwrite(b, at + 12, at + size, value, kSeed + static_cast<uint32_t>(at));
        });
    };
    return {
        header("reference size 0", 0, 0),
        header("markers end 65535", 6, 0xFFFF),
        header("label count 65535", 8, 0xFFFF),
        header("labels end before the markers", 10, 12),
        body("entries all 0xFF", 0xFF),
        body("entries random", -1),
        EachBlock("label record: each label's marker count 65535", records,
                  [](TFileBytes& b, int64_t at, int64_t size) {
                      // The labels begin where the markers end. Each is a length byte, that many
                      // bytes, a marker count word and two bytes per marker.
                      int64_t p = at + GetU16(b, at + 6);
                      const int64_t end = at + std::min<int64_t>(GetU16(b, at + 10), size);
                      while (p < end) {
                          // With a length byte of 5 at position 40 the count lies at 46, and with
                          // 2 markers the next label starts at 46 + 2 + 4 = 52. The next position
                          // must be taken before the count is overwritten; afterwards it would lie
                          // 131070 bytes of markers further on.
                          const int64_t count = p + 1 + b[p];
                          const int64_t next = count + 2 + 2 * GetU16(b, count);
                          PutU16(b, count, 0xFFFF);
                          p = next;
                      }
                  }),
    };
}

// Legend markup made of the constructs' pieces in random order.
std::string MarkupNoise(size_t length, uint32_t seed)
{
    static const char* const kPieces[] = {"\\^", "\\^-", "\\!", "\\D", "\\f", "\\n", "\\>", "\\<", "\\", ";",
                                          ",",   "-",    "9",   "65535", "\t", "\r\n", " ", "x", "\xA0", "\\T"};
    std::mt19937 random(seed);
    std::string text;
    // Whole pieces are added until the length is reached, then the surplus is cut off, so the text
    // has exactly the length asked for and may end in the middle of a construct. Length 0 gives an
    // empty text.
    while (text.size() < length)
        text += kPieces[random() % std::size(kPieces)];
    text.resize(length);
    return text;
}

std::vector<TDamage> TextDamages(const TFileLayout& layout, const TFileBytes& clean)
{
    const std::vector<TBlock> texts = BlocksOf(layout, clean, 2);
    auto each = [&](const std::string& name, std::function<void(TFileBytes&, int64_t, int64_t)> f) {
        return EachBlock(name, texts, std::move(f));
    };
    return {
        each("texts of markup noise",
             [](TFileBytes& b, int64_t at, int64_t size) {
                 // As long as the text it replaces, so the index records stay right and only the
                 // markup is at fault. The copy stops at the file's end too, should a record reach
                 // beyond it.
                 const std::string noise = MarkupNoise(static_cast<size_t>(size), kSeed + static_cast<uint32_t>(at));
                 for (int64_t i = 0; i < size && at + i < static_cast<int64_t>(b.size()); ++i)
                     b[at + i] = static_cast<uint8_t>(noise[i]);
             }),
        each("texts of unterminated constructs",
             [](TFileBytes& b, int64_t at, int64_t size) {
                 // Repeats the five characters \^-1 and a space: one link opening after another,
                 // without the ; and \! that the complete links of the next damage contain.
                 for (int64_t i = 0; i < size && at + i < static_cast<int64_t>(b.size()); ++i)
                     b[at + i] = static_cast<uint8_t>("\\^-1 "[i % 5]);
             }),
        {"texts of links outside the atlas",
         [layout](TFileBytes& b) {
             const std::string links = "\\^4;a\\! \\^65535;b\\! \\^-99999 1;c\\! \\^99999999999;d\\! \\^-0 9;e\\!";
             // Taken before the insert, so it is the offset of the appended text. The old texts
             // stay in the file, but every record is pointed at the new one; the index keeps its
             // size, and the offsets remain inside the file.
             const int64_t at = static_cast<int64_t>(b.size());
             b.insert(b.end(), links.begin(), links.end());
             for (int64_t r = 0; r < layout.RecordCount; ++r) {
                 PutU32(b, layout.HeaderEnd + 6 * r, static_cast<uint32_t>(at));
                 PutU16(b, layout.HeaderEnd + 6 * r + 4, static_cast<uint16_t>(links.size()));
             }
             return true;
         }},
        {"one text as long as the file, longer than a pane holds",
         [layout](TFileBytes& b) {
             const size_t pad = 20000;
             const int64_t at = static_cast<int64_t>(b.size());
             const std::string noise = MarkupNoise(pad, kSeed);
             b.insert(b.end(), noise.begin(), noise.end());
             // Only the first record is changed. Its length of 65535 is more than the 20000 bytes
             // appended, so the text also runs past the end of the lengthened file.
             PutU32(b, layout.HeaderEnd, static_cast<uint32_t>(at));
             PutU16(b, layout.HeaderEnd + 4, 0xFFFF);
             return true;
         }},
    };
}

} // namespace

TFileLayout LayoutOf(const std::string& path, const TFileBytes& bytes, int64_t figures)
{
    // The path needs at least three characters, otherwise the subtraction wraps and substr throws.
    // The comparisons below expect the extension in lower case.
    const std::string extension = path.substr(path.size() - 3);
    const int64_t size = static_cast<int64_t>(bytes.size());
    TFileLayout l;
    if (extension == "kda" || extension == "kdc") {
        // The values are header end, index end, record size and record count; the index end stays
        // 0 here and is filled in at the bottom. The size word counts 4-byte fields after the
        // offset: 9 means (9 + 1) * 4 = 40 bytes, and even 0 leaves a record of 4.
        l = {6, 0, (int64_t{GetU16(bytes, 4)} + 1) * 4, GetU16(bytes, 2)};
    } else if (extension == "kdu") {
        l = {4, 0, 6, GetU16(bytes, 2)};
    } else if (extension == "kdl" || extension == "kdt") {
        // These formats store no count of their own; they have one record per figure, so the
        // caller's number is used.
        l = {4, 0, 6, figures};
    } else if (extension == "kds") {
        l = {6, 0, 2, figures};
    } else if (extension == "kdw") {
        // The count follows from the length: 20 bytes hold (20 - 2) / 3 = 6 records. An empty file
        // gives -2 / 3, which C++ truncates to 0.
        l = {2, 0, 3, (size - 2) / 3};
    } else if (extension == "kdh") {
        // The length word, the region block, then the picture's.
        l = {6, std::min<int64_t>(6 + GetU32(bytes, 2), size), 0, 0};
        return l;
    } else if (extension == "kdi" || extension == "kdy" || extension == "kdv") {
        // There are no fixed-size records to point at blocks, so the whole file counts as index
        // part and the block part is empty.
        l = {extension == "kdi" ? 6 : 0, size, 0, 0};
        return l;
    } else {
        // A bitmap file: its headers and palette, then the pixels.
        l = {14, 0, 0, 0};
        l.IndexEnd = std::min<int64_t>(GetU32(bytes, 10), size);
        return l;
    }
    // A count larger than the file can hold must not carry the index part past the file's end,
    // because FileDamages derives its cut positions from it.
    l.IndexEnd = std::min(size, l.HeaderEnd + l.RecordSize * l.RecordCount);
    return l;
}

std::vector<TDamage> FileDamages(const TFileLayout& l, bool light)
{
    // Builds the damages that need no knowledge of the records. The first three apply to every
    // file; the light set adds one cut and two overwrites of the whole file, the full set treats
    // header, index part and blocks separately so that a reader gets past the earlier parts before
    // it meets the bad one.
    std::vector<TDamage> damages{
        {"missing", [](TFileBytes&) { return false; }},
        Cut("empty", 0),
        {"one byte short",
         [](TFileBytes& b) {
             // Without the test, an empty file's size minus 1 would wrap to the largest size_t and
             // the resize would throw.
             b.resize(b.empty() ? 0 : b.size() - 1);
             return true;
         }},
    };
    if (light) {
        damages.push_back(Cut("cut inside", l.IndexEnd / 2));
        damages.push_back(Fill("all 0xFF", 0, INT64_MAX, 0xFF));
        damages.push_back(Fill("all random", 0, INT64_MAX, -1));
        return damages;
    }
    damages.push_back(Cut("cut inside the header", l.HeaderEnd / 2));
    damages.push_back(Cut("cut inside the index part", (l.HeaderEnd + l.IndexEnd) / 2));
    // The middle of the block part depends on the file's length, so it is worked out when the
    // damage is applied: an index end of 100 in a file of 500 bytes cuts at 300.
    damages.push_back({"cut inside the blocks", [l](TFileBytes& b) {
                           b.resize(static_cast<size_t>((l.IndexEnd + static_cast<int64_t>(b.size())) / 2));
                           return true;
                       }});
    damages.push_back(Fill("the index part all 0x00", l.HeaderEnd, l.IndexEnd, 0x00));
    damages.push_back(Fill("the index part all 0xFF", l.HeaderEnd, l.IndexEnd, 0xFF));
    damages.push_back(Fill("the index part random", l.HeaderEnd, l.IndexEnd, -1));
    damages.push_back(Fill("the blocks all 0xFF", l.IndexEnd, INT64_MAX, 0xFF));
    damages.push_back(Fill("the blocks random", l.IndexEnd, INT64_MAX, -1));
    return damages;
}

std::vector<TDamage> IndexDamages(const std::string& path, const TFileLayout& layout)
{
    const std::string extension = path.substr(path.size() - 3);
    std::vector<TDamage> damages;
    // Only these formats store a record count, in the word at byte 2; LayoutOf gets the others'
    // count from the figures or from the file's length.
    if (extension == "kda" || extension == "kdc" || extension == "kdu") {
        damages.push_back(HeaderWord("count 65535", 2, 0xFFFF));
        damages.push_back(HeaderWord("count 32767", 2, 0x7FFF));
        damages.push_back({"count as large as the file holds", [layout](TFileBytes& b) {
                               // Takes everything behind the header for records: 1006 bytes with a
                               // 6-byte header and 40-byte records give 25. Such a count passes a
                               // check against the file's length, yet the later records are really
                               // block data. The cap at 0x7FFF keeps it positive as a signed word.
                               const int64_t records = (static_cast<int64_t>(b.size()) - layout.HeaderEnd) / layout.RecordSize;
                               PutU16(b, 2, static_cast<uint16_t>(std::min<int64_t>(records, 0x7FFF)));
                               return true;
                           }});
    }
    if (extension == "kda" || extension == "kdc") {
        // By the rule in LayoutOf, 65535 claims records of 262144 bytes and 0 claims records of 4
        // bytes, which hold an offset and no sizes.
        damages.push_back(HeaderWord("record size word 65535", 4, 0xFFFF));
        damages.push_back(HeaderWord("record size word 0", 4, 0));
    }
    // Offsets at field 0; the figure records' sizes 32-bit after it, the
    // others' length 16-bit. (The thumbnail records wait for the contents
    // page, which draws the thumbnails.)
    const bool wideSizes = extension == "kda";
    if (wideSizes || extension == "kdu" || extension == "kdl" || extension == "kdt") {
        for (Bad kind : {Bad::PastEnd, Bad::Negative})
            damages.push_back(RecordField(layout, "offset", 0, 4, kind));
        if (wideSizes) {
            // The range covers every 32-bit field behind the offset: a 40-byte record has nine of
            // them, at bytes 4 to 36. The offset stays good, so the reader comes to the sizes.
            for (Bad kind : {Bad::PastEnd, Bad::Huge, Bad::Negative})
                damages.push_back(RecordFields(layout, "sizes", 4, layout.RecordSize, 4, kind));
        } else {
            damages.push_back(RecordField(layout, "length", 4, 2, Bad::Huge));
        }
    }
    if (extension == "kds") {
        // The record is this one word, so Huge writes 0xFFFF and PastEnd the low 16 bits of the
        // file size plus 1.
        damages.push_back(RecordField(layout, "group offset", 0, 2, Bad::Huge));
        damages.push_back(RecordField(layout, "group offset", 0, 2, Bad::PastEnd));
    }
    if (extension == "kdw")
        damages.push_back(RecordField(layout, "figure", 1, 2, Bad::Huge));
    return damages;
}

std::vector<TDamage> BlockDamages(const std::string& path, const TFileLayout& layout, const TFileBytes& clean)
{
    const std::string extension = path.substr(path.size() - 3);
    if (extension == "kda")
        return PictureDamages(layout, clean);
    if (extension == "kdu")
        return LabelDamages(layout, clean);
    if (extension == "kdl" || extension == "kdt")
        return TextDamages(layout, clean);
    // The other formats have no blocks that records point to; ContentDamages covers some of them.
    return {};
}

const std::filesystem::path& CleanAtlas()
{
    // One per process: the cases may run in processes of their own at once.
    static const TempDir dir;
    // Written by the first call and shared by all later ones in the process, so callers must
    // change copies and leave this directory as it is. The temporary directory is declared first
    // because the lambda needs its path.
    static const std::filesystem::path atlas = [] {
        const std::filesystem::path d = std::filesystem::path(dir.Path()) / "clean";
        atlasgen::WriteFixtureAtlas(d);
        return d;
    }();
    return atlas;
}

TFileBytes ReadBytes(const std::filesystem::path& path)
{
    // Binary mode keeps CR LF pairs and control bytes as they are on every platform. An empty file
    // gives an empty vector; only a failed open throws.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return TFileBytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& path, const TFileBytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Also catches a failed open, since writing to a stream that did not open leaves it in its
    // failed state.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

namespace {

// Replaces the text's lines through edit (a line it returns nullopt for is dropped).
TDamage TextLines(const std::string& name, std::function<std::optional<std::string>(const std::string&, int)> edit)
{
    return {name, [edit](TFileBytes& b) {
                std::string text(b.begin(), b.end()), out;
                size_t start = 0;
                int index = 0;
                // A last line without CR LF is still edited: its end is the text's size and the
                // next start lies beyond it. A text that does end in CR LF gives no extra empty
                // line.
                while (start < text.size()) {
                    size_t end = text.find("\r\n", start);
                    if (end == std::string::npos)
                        end = text.size();
                    // The index counts the lines of the input, dropped ones included, so edits
                    // that choose by index do not depend on what was dropped before.
                    if (const std::optional<std::string> line = edit(text.substr(start, end - start), index++))
                        out += *line + "\r\n";
                    start = end + 2;
                }
                b.assign(out.begin(), out.end());
                return true;
            }};
}

// Each region record of a contents file's block, by where it starts.
void EachRegion(TFileBytes& b, const std::function<void(int64_t record, int16_t points)>& edit)
{
    const int64_t end = std::min<int64_t>(6 + GetU32(b, 2), static_cast<int64_t>(b.size()));
    for (int64_t p = 8; p + 12 <= end;) {
        // Read before the edit, which may overwrite it: the walk goes on by the old count and
        // reaches the regions behind. A region with 3 points takes 12 + 4 * 3 = 24 bytes.
        const int16_t count = static_cast<int16_t>(GetU16(b, p + 2));
        edit(p, count);
        // A negative count would lead the walk backwards or, at -3, keep it on the spot for ever.
        if (count < 0)
            return;
        p += 12 + 4 * int64_t{count};
    }
}

} // namespace

std::vector<TDamage> ContentDamages(const std::string& path, const TFileBytes& clean)
{
    const std::string extension = path.substr(path.size() - 3);
    std::vector<TDamage> damages;
    if (extension == "kdh") {
        damages.push_back({"regions outside the picture", [](TFileBytes& b) {
                               EachRegion(b, [&](int64_t p, int16_t count) {
                                   // Each point's first word is moved to 30000 and up, while the
                                   // word at byte 4 of the region becomes -32768 when read as
                                   // signed.
                                   for (int i = 0; i < count; ++i)
                                       PutU16(b, p + 12 + 4 * i, static_cast<uint16_t>(30000 + i));
                                   PutU16(b, p + 4, 0x8000);
                               });
                               return true;
                           }});
        damages.push_back({"region numbers 0, 12 and negative", [](TFileBytes& b) {
                               int k = 0;
                               EachRegion(b, [&](int64_t p, int16_t) {
                                   // The numbers take turns across the regions in file order;
                                   // 0xFFFF is -1 for a reader that takes the word as signed.
                                   const uint16_t numbers[] = {0, 12, 0xFFFF, 1};
                                   PutU16(b, p, numbers[k++ % 4]);
                               });
                               return true;
                           }});
        damages.push_back({"point counts negative and past the block", [](TFileBytes& b) {
                               int k = 0;
                               EachRegion(b, [&](int64_t p, int16_t) {
                                   if (++k == 3)
                                       PutU16(b, p + 2, k % 2 ? 0x7FFF : 0x8001);
                               });
                               return true;
                           }});
        // The word at 4 is the high half of the 32-bit length at 2, so the length becomes at least
        // 0x7FFF0000, whatever the low half holds.
        damages.push_back(HeaderWord("a region block as long as the file and more", 4, 0x7FFF));
        damages.push_back({"a picture block past the file", [](TFileBytes& b) {
                               // The picture's length word follows the region block, which starts
                               // at 6. The region length is left alone, so the reader finds this
                               // word where it expects it.
                               PutU32(b, 6 + GetU32(b, 2), 0x7FFFFFFF);
                               return true;
                           }});
        damages.push_back({"a picture 2 billion pixels wide and negative high", [](TFileBytes& b) {
                               // Behind the picture's own 4-byte length, hence 6 + 4. The width
                               // and height lie at 18 and 22 as in any bitmap file; the height
                               // becomes -2147483648, which has no positive counterpart in 32
                               // bits.
                               const int64_t picture = 10 + GetU32(b, 2);
                               PutU32(b, picture + 18, 0x7FFFFFFF);
                               PutU32(b, picture + 22, 0x80000000);
                               return true;
                           }});
    } else if (extension == "kdi") {
        auto records = [](TFileBytes& b, const std::function<void(int64_t at, int32_t value)>& edit) {
            const int64_t end = std::min<int64_t>(6 + GetU32(b, 2), static_cast<int64_t>(b.size()));
            // A record is a 32-bit value, a length byte and a name of that length: a name of 4
            // bytes makes a record of 9. The length byte is read only where all five leading bytes
            // lie inside the block.
            for (int64_t p = 6; p + 5 <= end; p += 5 + b[static_cast<size_t>(p + 4)])
                edit(p, static_cast<int32_t>(GetU32(b, p)));
        };
        damages.push_back({"sub-chapters past the atlas, without figures, last columns past them", [records](TFileBytes& b) {
                               int k = 0;
                               records(b, [&](int64_t p, int32_t value) {
                                   // Value 0 marks a heading. Headings are left alone and do not
                                   // use up one of the four bad values.
                                   if (value == 0)
                                       return;
                                   const uint32_t bad[] = {0xFFFFFFFF, 0x0000FFF0, 0x00010002, 0xFF050000};
                                   PutU32(b, p, bad[k++ % 4]);
                               });
                               return true;
                           }});
        damages.push_back({"a sub-chapter first, then twelve headings", [clean](TFileBytes& b) {
                               // The block is rebuilt from the clean file, which must have its 6
                               // header bytes; everything behind them counts as block.
                               TFileBytes block(clean.begin() + 6, clean.end());
                               TFileBytes extra = {1, 0, 3, 0, 4, 'S', 'u', 'b', '!'};
                               for (int h = 0; h < 3; ++h)
                                   extra.insert(extra.end(), {0, 0, 0, 0, 2, 'H', static_cast<uint8_t>('0' + h)});
                               // The first 9 bytes of extra are the sub-chapter and go to the
                               // front, before any heading; the three headings of 7 bytes go to
                               // the end. The block grows by 9 + 21 = 30 bytes, and its length in
                               // the header is set to match, so only the order and the number of
                               // entries are unusual.
                               block.insert(block.begin(), extra.begin(), extra.begin() + 9);
                               block.insert(block.end(), extra.begin() + 9, extra.end());
                               b.assign(clean.begin(), clean.begin() + 6);
                               b.insert(b.end(), block.begin(), block.end());
                               PutU32(b, 2, static_cast<uint32_t>(block.size()));
                               return true;
                           }});
        damages.push_back({"names running past the block", [records](TFileBytes& b) {
                               records(b, [&](int64_t p, int32_t) { b[static_cast<size_t>(p + 4)] = 0xFF; });
                               return true;
                           }});
        damages.push_back(HeaderWord("a block longer than the file", 4, 0x7FFF));
    } else if (extension == "kdy") {
        damages.push_back(TextLines("row counts far too large", [](const std::string& l, int) {
            // Keeps the line from its TAB on, so only the number is bad. A count line has to
            // contain a TAB, since substr throws for npos.
            return l.starts_with("#") ? std::optional<std::string>("#99999" + l.substr(l.find('\t'))) : l;
        }));
        damages.push_back(TextLines("row counts negative and no numbers", [](const std::string& l, int i) {
            return l.starts_with("#") ? std::optional<std::string>(i % 2 ? "#-3\tx" : "#zwei") : l;
        }));
        damages.push_back(TextLines("no count lines", [](const std::string& l, int) {
            return l.starts_with("#") ? std::nullopt : std::optional<std::string>(l);
        }));
        damages.push_back(TextLines("rows without a TAB and empty lines", [](const std::string& l, int i) {
            std::string s = l;
            std::erase(s, '\t');
            return i % 3 ? std::optional<std::string>(s) : std::optional<std::string>("");
        }));
        damages.push_back(TextLines("the first section alone", [](const std::string& l, int i) {
            static bool second = false;
            if (i == 0)
                second = false;
            second = second || (i > 0 && l.starts_with("!"));
            return second ? std::nullopt : std::optional<std::string>(l);
        }));
    } else if (extension == "kdv") {
        damages.push_back(TextLines("figures outside the atlas and non-numbers", [](const std::string& l, int i) {
            const std::string bad[] = {"4,5,-1,32767,99999999999", "x,,2a, 1", ",", ""};
            // Keeps the line up to and including the pilcrow and gives it one of four bad lists in
            // turn. Without a pilcrow npos + 1 wraps to 0, and the list stands alone.
            return std::optional<std::string>(l.substr(0, l.find('\xb6') + 1) + bad[i % 4]);
        }));
        damages.push_back(TextLines("lines without a pilcrow", [](const std::string& l, int) {
            std::string s = l;
            std::erase(s, '\xb6');
            return std::optional<std::string>(s);
        }));
        damages.push_back(TextLines("twenty figures to a table", [](const std::string& l, int) {
            std::string s = l.substr(0, l.find('\xb6') + 1);
            // Gives the numbers 0 to 3 five times over, with a comma behind the last one too, so
            // the reader meets repeats, a long list and an empty last entry.
            for (int f = 0; f < 20; ++f)
                s += std::to_string(f % 4) + ",";
            return std::optional<std::string>(s);
        }));
    }
    return damages;
}

} // namespace zafirel::damaged
