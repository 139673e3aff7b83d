#pragma once
// Small readers of the atlas files, written for the tests from the file
// layouts alone (not from the writer's code), so a writer that drifts from
// a layout shows up. Every read is bounded: a read outside the data throws
// std::out_of_range.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace atlasreader {

class Bytes {
public:
    Bytes() = default;
    explicit Bytes(std::span<const uint8_t> data) : data_(data) {}

    size_t Size() const { return data_.size(); }
    uint8_t U8(size_t at) const;
    uint16_t U16(size_t at) const;
    int16_t I16(size_t at) const { return static_cast<int16_t>(U16(at)); }
    uint32_t U24(size_t at) const;
    uint32_t U32(size_t at) const;
    int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
    Bytes Sub(size_t at, size_t length) const;
    std::string Text(size_t at, size_t length) const;
    std::span<const uint8_t> Span() const { return data_; }

private:
    std::span<const uint8_t> data_;
};

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path);

// Index-file container: Count at 2, W at 4 unless the record size is fixed.
struct IndexContainer {
    uint16_t count = 0;
    size_t recordSize = 0;
    size_t indexStart = 0;
};
IndexContainer ReadIndexContainer(const Bytes& file, int fixedRecordSize = -1);

// A packed still picture unpacked into its bitmap file.
std::vector<uint8_t> UnpackStillPicture(const Bytes& block);

// Sequence block (with its first word): frame count, and one frame decoded
// into a bitmap file.
uint16_t SequenceFrameCount(const Bytes& block);
std::vector<uint8_t> DecodeSequenceFrame(const Bytes& block, int frame);

struct ParsedMarker {
    char type = 'p';
    int16_t x = 0, y = 0, angle = -32767;
    uint16_t label = 0;
};
struct ParsedLabel {
    std::string text;
    std::vector<uint16_t> markers;
};
struct ParsedOverlay {
    char type = 0;
    int16_t x = 0, y = 0;
    std::string text;
    int16_t a = 0, b = 0; // length/angle, radii
    uint8_t penStyle = 0;
};
struct ParsedLabelRecord {
    uint16_t refWidth = 0, refHeight = 0, markersStart = 0, markersEnd = 0, labelCount = 0, labelsEnd = 0;
    std::vector<ParsedMarker> markers;
    std::vector<ParsedLabel> labels;
    std::vector<ParsedOverlay> overlay;
};
ParsedLabelRecord ParseLabelRecord(const Bytes& record);

// Legend or table-text file entry k (1-based); empty when it has none.
std::string TextFileEntry(const Bytes& file, size_t k);

struct SearchListFile {
    uint32_t n = 0;
    uint32_t treeOffset = 0;
    std::vector<std::pair<std::string, std::string>> entries; // title, body of rows 0 .. n - 2
    std::vector<uint8_t> tree; // a copy: the list outlives the file's bytes
};
SearchListFile ReadSearchList(const Bytes& file);
// The viewer's key folding and incremental search over the letter tree:
// the row the list scrolls to, or -1.
std::string FoldSearchKey(const std::string& text);
int SearchTree(const SearchListFile& list, const std::string& key);

std::vector<std::string> TextLines(const std::string& text); // CR LF lines

} // namespace atlasreader
