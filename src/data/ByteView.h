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

    // Inline: the picture readers call these for every token.
    std::optional<uint8_t> U8(int64_t offset) const
    {
        if (!Has(offset, 1))
            return std::nullopt;
        return bytes_[static_cast<size_t>(offset)];
    }
    std::optional<uint16_t> U16(int64_t offset) const
    {
        if (!Has(offset, 2))
            return std::nullopt;
        const uint8_t* p = bytes_.data() + offset;
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }
    std::optional<int16_t> I16(int64_t offset) const
    {
        if (auto v = U16(offset))
            return static_cast<int16_t>(*v);
        return std::nullopt;
    }
    std::optional<uint32_t> U32(int64_t offset) const
    {
        if (!Has(offset, 4))
            return std::nullopt;
        const uint8_t* p = bytes_.data() + offset;
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
               (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    }
    std::optional<int32_t> I32(int64_t offset) const
    {
        if (auto v = U32(offset))
            return static_cast<int32_t>(*v);
        return std::nullopt;
    }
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
