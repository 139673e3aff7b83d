#pragma once
// A growing little-endian byte buffer: every atlas file is assembled in one.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace atlasgen {

// Throws std::length_error naming `what` when value does not fit the field.
uint16_t FitU16(size_t value, const char* what);
int16_t FitI16(long value, const char* what);
uint32_t FitU24(size_t value, const char* what);
int32_t FitI32(size_t value, const char* what);

class ByteWriter {
public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void U16(uint16_t v);
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void U24(uint32_t v);
    void U32(uint32_t v);
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    void Bytes(std::span<const uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    void Text(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

    // Overwrite a field written earlier (placeholders for offsets and lengths).
    void PatchU16(size_t at, uint16_t v);
    void PatchU24(size_t at, uint32_t v);
    void PatchU32(size_t at, uint32_t v);

    size_t Size() const { return bytes_.size(); }
    const std::vector<uint8_t>& Data() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace atlasgen
