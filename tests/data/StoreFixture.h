#pragma once
// Byte-exact atlas files for the data store's tests, written into a scratch
// directory.

#include "platform/kernel/TempDir.h"

#include "platform/gdi/BmpFile.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace storetest {

// Little-endian bytes, written in order.
class Bytes {
public:
    Bytes& U8(uint8_t v) { data_.push_back(v); return *this; }
    Bytes& U16(uint16_t v) { return U8(static_cast<uint8_t>(v)).U8(static_cast<uint8_t>(v >> 8)); }
    Bytes& I16(int16_t v) { return U16(static_cast<uint16_t>(v)); }
    Bytes& U32(uint32_t v) { return U16(static_cast<uint16_t>(v)).U16(static_cast<uint16_t>(v >> 16)); }
    Bytes& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    Bytes& Text(const std::string& s) { data_.insert(data_.end(), s.begin(), s.end()); return *this; }
    Bytes& Append(const std::vector<uint8_t>& b) { data_.insert(data_.end(), b.begin(), b.end()); return *this; }
    Bytes& Fill(size_t count, uint8_t v) { data_.insert(data_.end(), count, v); return *this; }
    // A short text with its length byte.
    Bytes& ShortText(const std::string& s) { return U8(static_cast<uint8_t>(s.size())).Text(s); }

    size_t Size() const { return data_.size(); }
    const std::vector<uint8_t>& Data() const { return data_; }
    std::string Str() const { return std::string(data_.begin(), data_.end()); }
    void PatchU16(size_t at, uint16_t v) { data_[at] = static_cast<uint8_t>(v); data_[at + 1] = static_cast<uint8_t>(v >> 8); }

private:
    std::vector<uint8_t> data_;
};

// A palette of grey levels: index i is (i, i, i).
inline std::vector<gdi::Pixel> GreyPalette()
{
    std::vector<gdi::Pixel> palette(256);
    for (int i = 0; i < 256; ++i)
        palette[i] = gdi::MakePixel(static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i));
    return palette;
}

// An 8-bit bitmap file of the indices (width a multiple of 4, so rows need no padding).
inline std::vector<uint8_t> IndexedBmp(int width, int height, const std::vector<uint8_t>& indices)
{
    return gdi::EncodeIndexedBmp(width, height, 8, GreyPalette(), indices);
}

// Pixels of a bitmap file packed as still-picture tokens: runs of the fill
// byte of at least 4 become fill tokens, the rest literals.
inline std::vector<uint8_t> PackStill(const std::vector<uint8_t>& bmp, uint8_t fill)
{
    const uint32_t pixelOffset = bmp[10] | (bmp[11] << 8) | (bmp[12] << 16) | (bmp[13] << 24);
    Bytes out;
    out.U16(fill);
    out.Append(std::vector<uint8_t>(bmp.begin(), bmp.begin() + pixelOffset));
    size_t i = pixelOffset;
    while (i < bmp.size()) {
        size_t run = i;
        while (run < bmp.size() && bmp[run] == fill && run - i < 0x7FFF)
            ++run;
        if (run - i >= 4) {
            out.U16(static_cast<uint16_t>(run - i));
            i = run;
            continue;
        }
        size_t end = i;
        while (end < bmp.size() && end - i < 0x7FFF && !(end + 4 <= bmp.size() && bmp[end] == fill &&
                                                          bmp[end + 1] == fill && bmp[end + 2] == fill && bmp[end + 3] == fill))
            ++end;
        if (end == i)
            end = i + 1;
        out.U16(static_cast<uint16_t>(0x8000 + (end - i)));
        out.Append(std::vector<uint8_t>(bmp.begin() + i, bmp.begin() + end));
        i = end;
    }
    return out.Data();
}

// A sequence block (with its first word) of frames of width x height
// pixels, each frame one literal run per row.
inline std::vector<uint8_t> SequenceBlock(int width, int height, uint8_t fill,
                                          const std::vector<std::vector<uint8_t>>& frames)
{
    const std::vector<uint8_t> bmp = IndexedBmp(width, height, std::vector<uint8_t>(width * height, 0));
    Bytes runs;
    std::vector<uint32_t> positions;
    const uint32_t tableEnd = 1085 + 4 * static_cast<uint32_t>(frames.size());
    for (const auto& frame : frames) {
        positions.push_back(tableEnd + static_cast<uint32_t>(runs.Size()));
        runs.U16(static_cast<uint16_t>(0x8000 + frame.size())).Append(frame);
    }
    Bytes block;
    block.U16(0x1234).U32(0).U16(static_cast<uint16_t>(frames.size())).U8(fill);
    block.Append(std::vector<uint8_t>(bmp.begin(), bmp.begin() + 1078));
    for (uint32_t p : positions)
        block.U32(p);
    block.Append(runs.Data());
    return block.Data();
}

// The figure file: one record per figure, then the blocks in order.
struct FigureBlocks {
    std::vector<uint8_t> picture100;
    std::vector<uint8_t> picture200; // empty: none
    std::vector<uint8_t> strip;      // a bitmap file; empty: none
};

inline std::string FigureFile(const std::vector<FigureBlocks>& figures)
{
    Bytes file;
    file.U16(0).U16(static_cast<uint16_t>(figures.size())).U16(3);
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(figures.size());
    Bytes blocks;
    for (const FigureBlocks& f : figures) {
        const uint32_t stripSize = f.strip.empty() ? 0 : static_cast<uint32_t>(f.strip.size()) + 2;
        file.I32(static_cast<int32_t>(offset)).I32(static_cast<int32_t>(f.picture100.size()))
            .I32(static_cast<int32_t>(f.picture200.size())).I32(static_cast<int32_t>(stripSize));
        blocks.Append(f.picture100).Append(f.picture200);
        if (!f.strip.empty())
            blocks.U16(0).Append(f.strip);
        offset += static_cast<uint32_t>(f.picture100.size() + f.picture200.size() + stripSize);
    }
    file.Append(blocks.Data());
    return file.Str();
}

// The thumbnail file: each figure's low-colour and deep-colour bitmap files.
inline std::string ThumbFile(const std::vector<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>>& thumbs)
{
    Bytes file;
    file.U16(0).U16(static_cast<uint16_t>(thumbs.size())).U16(2);
    uint32_t offset = 6 + 12 * static_cast<uint32_t>(thumbs.size());
    Bytes blocks;
    for (const auto& [low, deep] : thumbs) {
        file.I32(static_cast<int32_t>(offset)).I32(static_cast<int32_t>(low.size() + 2))
            .I32(static_cast<int32_t>(deep.size() + 2));
        blocks.U16(0).Append(low).U16(0).Append(deep);
        offset += static_cast<uint32_t>(low.size() + deep.size() + 4);
    }
    file.Append(blocks.Data());
    return file.Str();
}

// A marker and a label of a label record, as the test writes them.
struct Marker {
    char type; // 'p' a point, anything else an arrow
    int16_t x, y, angle;
    uint16_t label;
};
struct Label {
    std::string text;
    std::vector<uint16_t> markers;
};

// A label record with its header filled in from the sections.
inline Bytes MakeLabelRecord(const std::vector<Marker>& markers, const std::vector<Label>& labels, const Bytes& overlay = {},
                         uint16_t refWidth = 400, uint16_t refHeight = 200)
{
    Bytes m, l;
    for (const Marker& k : markers) {
        m.U8(static_cast<uint8_t>(k.type)).I16(k.x).I16(k.y);
        if (k.type != 'p')
            m.I16(k.angle);
        m.U16(k.label);
    }
    for (const Label& k : labels) {
        l.ShortText(k.text).U16(static_cast<uint16_t>(k.markers.size()));
        for (uint16_t n : k.markers)
            l.U16(n);
    }
    const auto markersEnd = static_cast<uint16_t>(12 + m.Size());
    const auto labelsEnd = static_cast<uint16_t>(markersEnd + l.Size());
    Bytes r;
    r.U16(refWidth).U16(refHeight).U16(12).U16(markersEnd).U16(static_cast<uint16_t>(labels.size())).U16(labelsEnd);
    return r.Append(m.Data()).Append(l.Data()).Append(overlay.Data());
}

// The label file: 6-byte records from offset 4, then the records.
inline std::string LabelFile(const std::vector<std::vector<uint8_t>>& records)
{
    Bytes file;
    file.U16(0).U16(static_cast<uint16_t>(records.size()));
    uint32_t offset = 4 + 6 * static_cast<uint32_t>(records.size());
    for (const auto& r : records) {
        file.U32(offset).U16(static_cast<uint16_t>(r.size()));
        offset += static_cast<uint32_t>(r.size());
    }
    for (const auto& r : records)
        file.Append(r);
    return file.Str();
}

} // namespace storetest
