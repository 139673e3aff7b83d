#pragma once
// Little-endian reads inside a range of bytes: a read that would leave the
// range gives nothing, so bad atlas data can never be read beyond its end.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vcl {
class TMemoryStream;
}

namespace zafirel {

class ByteView {
public:
    ByteView() = default;
    explicit ByteView(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    ByteView(const uint8_t* data, size_t size) : bytes_(data, data ? size : 0) {}

    size_t Size() const { return bytes_.size(); }
    const uint8_t* Data() const { return bytes_.data(); }
    // Whether [offset, offset + count) lies inside the range.
    bool Has(int64_t offset, int64_t count) const
    {
        return offset >= 0 && count >= 0 && static_cast<uint64_t>(offset) <= bytes_.size() &&
               static_cast<uint64_t>(count) <= bytes_.size() - static_cast<uint64_t>(offset);
    }

    std::optional<uint8_t> U8(int64_t offset) const;
    std::optional<uint16_t> U16(int64_t offset) const;
    std::optional<int16_t> I16(int64_t offset) const;
    std::optional<uint32_t> U32(int64_t offset) const;
    std::optional<int32_t> I32(int64_t offset) const;
    // The bytes, or an empty span when they are not all inside.
    std::span<const uint8_t> Bytes(int64_t offset, int64_t count) const;
    // The part from offset on; empty when offset is outside.
    ByteView From(int64_t offset) const;

private:
    std::span<const uint8_t> bytes_;
};

// The bytes of a memory stream, valid until its size changes.
ByteView ViewOf(const vcl::TMemoryStream& stream);
ByteView ViewOf(const vcl::TMemoryStream* stream);

} // namespace zafirel
