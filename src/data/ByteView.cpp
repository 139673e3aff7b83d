/*
 * Decodes little-endian numbers and cuts sub-ranges out of borrowed bytes. Every read is bounded
 * by Has, directly or through the unsigned read that the signed one reuses. Nothing is copied, so
 * a view or span from here is good only while the memory behind it stays in place.
 */
#include "data/ByteView.h"

#include "platform/vcl/MemoryStream.h"

namespace zafirel {

std::optional<uint8_t> ByteView::U8(int64_t offset) const
{
    if (!Has(offset, 1))
        return std::nullopt;
    return bytes_[static_cast<size_t>(offset)];
}

std::optional<uint16_t> ByteView::U16(int64_t offset) const
{
    if (!Has(offset, 2))
        return std::nullopt;
    const uint8_t* p = bytes_.data() + offset;
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

std::optional<int16_t> ByteView::I16(int64_t offset) const
{
    if (auto v = U16(offset))
        return static_cast<int16_t>(*v);
    return std::nullopt;
}

std::optional<uint32_t> ByteView::U32(int64_t offset) const
{
    if (!Has(offset, 4))
        return std::nullopt;
    const uint8_t* p = bytes_.data() + offset;
    // Each byte is widened to 32 bits unsigned before its shift; p[3] << 24 as a plain int could
    // reach the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

std::optional<int32_t> ByteView::I32(int64_t offset) const
{
    if (auto v = U32(offset))
        return static_cast<int32_t>(*v);
    return std::nullopt;
}

std::span<const uint8_t> ByteView::Bytes(int64_t offset, int64_t count) const
{
    if (!Has(offset, count))
        return {};
    return bytes_.subspan(static_cast<size_t>(offset), static_cast<size_t>(count));
}

ByteView ByteView::From(int64_t offset) const
{
    // With a count of 0 the offset may equal the size, for which subspan gives an empty view; a
    // larger offset must not reach subspan.
    if (!Has(offset, 0))
        return {};
    return ByteView(bytes_.subspan(static_cast<size_t>(offset)));
}

ByteView ViewOf(const vcl::TMemoryStream& stream)
{
    return ByteView(stream.Memory(), static_cast<size_t>(const_cast<vcl::TMemoryStream&>(stream).Size()));
}

ByteView ViewOf(const vcl::TMemoryStream* stream)
{
    return stream ? ViewOf(*stream) : ByteView();
}

} // namespace zafirel
