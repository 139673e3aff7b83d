/*
 * Decodes the atlas's binary formats: index containers, packed still pictures, frame sequences,
 * label records, text files and search lists with their letter tree. Every reader goes through
 * Bytes, whose accessors throw std::out_of_range on a read past the end, so the readers themselves
 * check only the rules of each format. Sub returns a view, not a copy, so the underlying buffer
 * must outlive it. A search runs from FoldSearchKey to SearchTree, which yields an index into the
 * entries of ReadSearchList.
 */
#include "AtlasReaders.h"

#include <bit>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace atlasreader {

namespace {

// Tree pointers from here up are leaves holding an entry number counted from 1: 0x800001 is entry
// 0 of the list. Lower values are node offsets.
constexpr uint32_t kLeaf = 0x800000;

[[noreturn]] void Outside(size_t at, size_t length, size_t size)
{
    throw std::out_of_range("read of " + std::to_string(length) + " bytes at " + std::to_string(at) + " of " +
                            std::to_string(size));
}

void Append(std::vector<uint8_t>& out, const Bytes& from, size_t at, size_t length)
{
    const Bytes part = from.Sub(at, length);
    out.insert(out.end(), part.Span().begin(), part.Span().end());
}

} // namespace

uint8_t Bytes::U8(size_t at) const
{
    if (at >= data_.size())
        Outside(at, 1, data_.size());
    return data_[at];
}

// Low byte first: 34 12 reads as 0x1234. A value cut off by the end throws from U8.
uint16_t Bytes::U16(size_t at) const { return static_cast<uint16_t>(U8(at) | (U8(at + 1) << 8)); }

uint32_t Bytes::U24(size_t at) const { return U8(at) | (U8(at + 1) << 8) | (static_cast<uint32_t>(U8(at + 2)) << 16); }

// The cast comes before the shift because a top byte of 0x80 or more would not fit a signed int.
uint32_t Bytes::U32(size_t at) const { return U24(at) | (static_cast<uint32_t>(U8(at + 3)) << 24); }

Bytes Bytes::Sub(size_t at, size_t length) const
{
    // Written as a subtraction since at + length could wrap round; the first test keeps the
    // subtraction from going below zero.
    if (at > data_.size() || length > data_.size() - at)
        Outside(at, length, data_.size());
    return Bytes(data_.subspan(at, length));
}

std::string Bytes::Text(size_t at, size_t length) const
{
    const Bytes part = Sub(at, length);
    return std::string(part.Span().begin(), part.Span().end());
}

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

IndexContainer ReadIndexContainer(const Bytes& file, int fixedRecordSize)
{
    IndexContainer c;
    c.count = file.U16(2);
    if (fixedRecordSize < 0) {
        // The file stores the size in units of four bytes, less one: a stored 2 means 12 bytes.
        // This extra field moves the index from 4 to 6.
        c.recordSize = (file.U16(4) + 1u) * 4u;
        c.indexStart = 6;
    } else {
        c.recordSize = static_cast<size_t>(fixedRecordSize);
        c.indexStart = 4;
    }
    file.Sub(c.indexStart, c.count * c.recordSize); // the index part lies in the file
    return c;
}

std::vector<uint8_t> UnpackStillPicture(const Bytes& block)
{
    // The first word holds the fill byte, so a value above 255 cannot be a still picture;
    // SequenceFrameCount draws the same line from the other side.
    const uint8_t fill = static_cast<uint8_t>(block.U16(0));
    if (block.U16(0) > 255)
        throw std::invalid_argument("not a packed still picture");
    // The picture starts behind that word and has a Windows bitmap file header: file size at 2,
    // offset of the pixels at 10.
    const uint32_t fileSize = block.U32(2 + 2);
    const uint32_t pixelOffset = block.U32(2 + 10);
    std::vector<uint8_t> out;
    // Everything ahead of the pixels is stored unpacked; the tokens follow it.
    Append(out, block, 2, pixelOffset);
    size_t p = pixelOffset + 2;
    while (p < block.Size()) {
        const uint16_t w = block.U16(p);
        p += 2;
        // The high bit marks a run of literal bytes: 0x8003 copies the next 3, while 0x0005 writes
        // 5 fill bytes.
        if (w >= 0x8000) {
            Append(out, block, p, w - 0x8000u);
            p += w - 0x8000u;
        } else {
            out.insert(out.end(), w, fill);
        }
        if (out.size() > fileSize)
            throw std::length_error("tokens produce more than the file size");
    }
    return out;
}

uint16_t SequenceFrameCount(const Bytes& block)
{
    if (block.U16(0) <= 255)
        throw std::invalid_argument("not a sequence block");
    return block.Sub(2, block.Size() - 2).U16(4);
}

std::vector<uint8_t> DecodeSequenceFrame(const Bytes& block, int frame)
{
    // Offsets in a sequence, including those in its frame table, count from behind the leading
    // word.
    const Bytes c = block.Sub(2, block.Size() - 2);
    const uint16_t frameCount = c.U16(4);
    const uint8_t fill = c.U8(6);
    if (frame < 1 || frame > frameCount)
        throw std::out_of_range("no such frame");
    // The headers start at 7, and the info header follows the 14 bytes of the file header, hence
    // 21; width and height lie 4 and 8 into it.
    const int32_t width = c.I32(21 + 4);
    const int32_t height = c.I32(21 + 8);
    std::vector<uint8_t> out;
    // File header, info header and 256 palette entries of 4 bytes are shared by all frames and go
    // ahead of each one's pixels.
    Append(out, c, 7, 14 + 40 + 1024);
    // The frame table follows the headers at 7 + 1078 = 1085. Frames count from 1, so frame 2 has
    // its offset at 1089.
    size_t p = c.U32(1085 + 4 * static_cast<size_t>(frame - 1));
    int64_t remaining = static_cast<int64_t>(width) * height;
    while (remaining > 0) {
        const uint16_t t = c.U16(p);
        p += 2;
        // Unlike in a still picture, 0x8000 itself is a fill here, of 32768 bytes; literals begin
        // at 0x8001.
        if (t > 0x8000) {
            Append(out, c, p, t - 0x8000u);
            p += t - 0x8000u;
            remaining -= t - 0x8000;
        } else {
            if (t == 0)
                throw std::invalid_argument("a token of 0 in a frame");
            out.insert(out.end(), t, fill);
            remaining -= t;
        }
    }
    // The tokens must meet the pixel count exactly: a fill of 3 with 2 pixels left ends at -1.
    if (remaining != 0)
        throw std::length_error("the last token of a frame overshoots");
    return out;
}

ParsedLabelRecord ParseLabelRecord(const Bytes& r)
{
    ParsedLabelRecord rec;
    rec.refWidth = r.U16(0);
    rec.refHeight = r.U16(2);
    rec.markersStart = r.U16(4);
    rec.markersEnd = r.U16(6);
    rec.labelCount = r.U16(8);
    rec.labelsEnd = r.U16(10);
    // One position runs through markers, labels and overlay in turn, and each part must end
    // exactly where the header says the next begins.
    size_t p = rec.markersStart;
    while (p < rec.markersEnd) {
        ParsedMarker m;
        m.type = static_cast<char>(r.U8(p));
        m.x = r.I16(p + 1);
        m.y = r.I16(p + 3);
        // A 'p' marker has no angle and takes 7 bytes; the others have it ahead of the label and
        // take 9.
        if (m.type == 'p') {
            m.label = r.U16(p + 5);
            p += 7;
        } else {
            m.angle = r.I16(p + 5);
            m.label = r.U16(p + 7);
            p += 9;
        }
        rec.markers.push_back(m);
    }
    if (p != rec.markersEnd)
        throw std::invalid_argument("a marker crosses MarkersEnd");
    while (p < rec.labelsEnd) {
        ParsedLabel l;
        // A label is a length byte, its text, a count and that many 16-bit marker numbers: "Abc"
        // with 2 markers takes 1 + 3 + 2 + 4 = 10 bytes.
        const uint8_t length = r.U8(p);
        l.text = r.Text(p + 1, length);
        p += 1 + length;
        const uint16_t n = r.U16(p);
        p += 2;
        for (uint16_t j = 0; j < n; ++j, p += 2)
            l.markers.push_back(r.U16(p));
        rec.labels.push_back(l);
    }
    if (p != rec.labelsEnd)
        throw std::invalid_argument("a label crosses LabelsEnd");
    while (p < r.Size()) {
        ParsedOverlay o;
        o.type = static_cast<char>(r.U8(p));
        o.x = r.I16(p + 1);
        o.y = r.I16(p + 3);
        // Type and position are common to all entries; what follows depends on the type.
        p += 5;
        switch (o.type) {
        case 't': {
            const uint8_t length = r.U8(p);
            o.text = r.Text(p + 1, length);
            p += 1 + length;
            break;
        }
        case 's':
            o.a = r.I16(p);
            o.b = r.I16(p + 2);
            o.penStyle = r.U8(p + 4);
            p += 5;
            break;
        case 'c':
            o.a = r.I16(p);
            o.b = r.I16(p + 2);
            p += 4;
            break;
        default:
            o.a = r.I16(p);
            p += 2;
        }
        rec.overlay.push_back(o);
    }
    if (p != r.Size())
        throw std::invalid_argument("an overlay entry runs past the record");
    return rec;
}

std::string TextFileEntry(const Bytes& file, size_t k)
{
    // k counts from 1. Entries are a 4-byte offset and a 2-byte length, so entry 2 has them at 10
    // and 14.
    const int32_t offset = file.I32(4 + 6 * (k - 1));
    const uint16_t length = file.U16(8 + 6 * (k - 1));
    if (offset == 0)
        return length == 0 ? std::string() : throw std::invalid_argument("length without text");
    return file.Text(static_cast<size_t>(offset), length);
}

SearchListFile ReadSearchList(const Bytes& file)
{
    SearchListFile list;
    list.n = file.U32(2);
    list.treeOffset = file.U32(6);
    // n is one more than the number of entries: 4 means 3 rows. Adding to row keeps an n of 0 from
    // wrapping round.
    for (uint32_t row = 0; row + 1 < list.n; ++row) {
        const uint32_t at = file.U24(10 + 3 * row);
        const uint16_t length = file.U16(at);
        const uint8_t n = file.U8(at + 2);
        // The length covers the title's length byte, the title and the rest, but not itself: 10
        // with a title of 4 leaves 5 bytes.
        if (length < 1u + n)
            throw std::invalid_argument("entry shorter than its title");
        list.entries.emplace_back(file.Text(at + 3, n), file.Text(at + 3 + n, length - 1u - n));
    }
    const Bytes tree = file.Sub(list.treeOffset, file.Size() - list.treeOffset);
    list.tree.assign(tree.Span().begin(), tree.Span().end());
    return list;
}

std::string FoldSearchKey(const std::string& text)
{
    std::string key;
    for (char ch : text) {
        auto c = static_cast<uint8_t>(ch);
        // 0xDF has to become 's' here, as the ranges further down would make it a 'Y'.
        switch (c) {
        case 0xC4: c = 'A'; break;
        case 0xD6: c = 'O'; break;
        case 0xDC: c = 'U'; break;
        case 0xE4: c = 'a'; break;
        case 0xF6: c = 'o'; break;
        case 0xFC: c = 'u'; break;
        case 0xDF: c = 's'; break;
        default: break;
        }
        // Lower case moves to upper case first, so the ranges below need only the capitals: 0xE9
        // becomes 0xC9 and then 'E'.
        if (c >= 'a' && c <= 'z')
            c -= 32;
        else if (c >= 0xE0)
            c &= ~0x20;
        if (c >= 0xC0 && c <= 0xC6) c = 'A';
        else if (c == 0xC7) c = 'C';
        else if (c >= 0xC8 && c <= 0xCB) c = 'E';
        else if (c >= 0xCC && c <= 0xCF) c = 'I';
        else if (c == 0xD0) c = 'D';
        else if (c == 0xD1) c = 'N';
        else if (c == 0xD7) c = 'X';
        else if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8) c = 'O';
        else if (c >= 0xD9 && c <= 0xDC) c = 'U';
        else if (c >= 0xDD && c <= 0xDF) c = 'Y';
        else if (c == 0xB5) c = 'M';
        // Digits, blanks and punctuation drop out, so the key may end up empty; SearchTree answers
        // that with entry 0.
        if (c >= 'A' && c <= 'Z')
            key += static_cast<char>(c);
    }
    return key;
}

int SearchTree(const SearchListFile& list, const std::string& key)
{
    // A node is a 32-bit mask followed by one 3-byte pointer for each set bit, lowest bit first.
    // Letters use bits 1 to 26, so the key must hold nothing but A to Z.
    const Bytes tree(list.tree);
    const size_t bound = tree.Size();
    auto descend = [&](uint32_t p, bool first) {
        for (size_t steps = 0; p < kLeaf; ++steps) {
            // No path without a loop has more nodes than the tree has bytes, so this stops a
            // circle of pointers.
            if (steps > bound)
                throw std::invalid_argument("letter tree loops");
            const uint32_t mask = tree.U32(p);
            const int pointers = std::popcount(mask);
            if (pointers == 0)
                throw std::invalid_argument("node without pointers");
            p = tree.U24(p + 4 + 3 * static_cast<size_t>(first ? 0 : pointers - 1));
        }
        return p;
    };
    if (key.empty())
        return 0;
    uint32_t node = 0, p = 0;
    for (size_t i = 0; i < key.size(); ++i) {
        const int k = key[i] - 'A' + 1;
        const uint32_t mask = tree.U32(node);
        // Counts the set bits up to and including k, which finds the pointer at or next below the
        // letter. In a node with A and C, a B counts 1 and gets A's pointer.
        const int c = std::popcount(mask & ((2u << k) - 1u));
        if (c == 0) {
            // Every branch here lies behind the key, so the first entry below the node is the
            // nearest.
            p = descend(node, true);
            break;
        }
        p = tree.U24(node + 4 + 3 * static_cast<size_t>(c - 1));
        if (mask & (1u << k)) {
            // A leaf ends the search even if letters of the key are left over.
            if (p >= kLeaf)
                break;
            if (i + 1 == key.size()) {
                // The key ends inside the tree: the first entry that begins with it is the answer.
                p = descend(p, true);
                break;
            }
            node = p;
            continue;
        }
        // The letter is missing, so the answer is the last entry of the branch before it.
        p = descend(p, false);
        break;
    }
    return p >= kLeaf ? static_cast<int>(p - kLeaf - 1) : -1;
}

std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // A CR LF at the very end adds no empty line, but one in the middle does: "a", CR LF, CR LF,
    // "b" gives three lines.
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

} // namespace atlasreader
