/*
 * Cuts bounds-checked parts out of a byte range and makes views of memory streams, without copying
 * any bytes.
 */
#include "data/ByteView.h"

#include "platform/vcl/MemoryStream.h"

namespace zafirel {

std::span<const uint8_t> ByteView::Bytes(int64_t offset, int64_t count) const
{
    if (!Has(offset, count))
        return {};
    return bytes_.subspan(static_cast<size_t>(offset), static_cast<size_t>(count));
}

ByteView ByteView::From(int64_t offset) const
{
    // An offset equal to the size passes and gives an empty view.
    if (!Has(offset, 0))
        return {};
    return ByteView(bytes_.subspan(static_cast<size_t>(offset)));
}

ByteView ViewOf(const vcl::TMemoryStream& stream)
{
    // The cast is needed because Size() cannot be called on a const stream.
    return ByteView(stream.Memory(), static_cast<size_t>(const_cast<vcl::TMemoryStream&>(stream).Size()));
}

ByteView ViewOf(const vcl::TMemoryStream* stream)
{
    return stream ? ViewOf(*stream) : ByteView();
}

} // namespace zafirel
