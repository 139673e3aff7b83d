/*
 * Makes and fills the pixel memory of bitmaps with as few passes over it as it can: black may come
 * as memory already cleared, a decoder's bitmap is left unset, and a replaced picture can hand its
 * memory on. Sizes are checked before memory is requested, so the pixel counts computed afterwards
 * cannot overflow.
 */
#include "platform/gdi/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gdi {

bool Bitmap::IsValidSize(int64_t width, int64_t height)
{
    // The sides are tested before the product, which is therefore at most 2^30. 32768 x 2048 is
    // exactly kMaxPixels and passes; 32768 x 2049 does not.
    return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

void FillPixels(Pixel* first, size_t count, Pixel value)
{
    if (value == 0) {
        std::memset(first, 0, count * sizeof(Pixel));
        return;
    }
#if defined(__SSE2__)
    // Stores only, sixteen pixels at a time: copying filled pixels onward
    // would read as much memory as it writes.
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    size_t i = 0;
    // The stores are unaligned ones, so first may be any pixel of a row. A count of 23 takes one
    // round of sixteen, one of four and three single pixels.
    for (; i + 16 <= count; i += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first + i), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first + i + 4), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first + i + 8), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first + i + 12), four);
    }
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first + i), four);
    for (; i < count; ++i)
        first[i] = value;
#else
    std::fill_n(first, count, value);
#endif
}

Bitmap::Bitmap(int width, int height, BitmapFormat format, UnfilledTag)
    : width_(width), height_(height), format_(format)
{
    if (!IsValidSize(width, height))
        throw std::invalid_argument("bitmap size out of range");
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

// Normalize reads format_, which must therefore stay declared before pixels_. On a monochrome
// bitmap dark greys count as black too: 0x404040 has a luma of 64 * 100 = 6400, below 12800.
Bitmap::Bitmap(int width, int height, BitmapFormat format, Pixel fill)
    : width_(width), height_(height), format_(format), pixels_(PixelAllocator<Pixel>(Normalize(fill) == kBlackPixel))
{
    if (!IsValidSize(width, height))
        throw std::invalid_argument("bitmap size out of range");
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (!pixels_.get_allocator().Cleared())
        Fill(fill);
}

Bitmap Bitmap::Unfilled(int width, int height, BitmapFormat format)
{
    return Bitmap(width, height, format, UnfilledTag{});
}

Bitmap Bitmap::Unfilled(int width, int height, BitmapFormat format, Bitmap& recycled)
{
    if (!IsValidSize(width, height))
        throw std::invalid_argument("bitmap size out of range");
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The spare memory a picture may keep: that of a large picture shown
    // before a small one, not that of a damaged file's huge one.
    constexpr size_t kSparePixels = size_t{1} << 20;
    if (recycled.pixels_.capacity() > count + kSparePixels)
        return Unfilled(width, height, format);
    Bitmap b;
    b.width_ = width;
    b.height_ = height;
    b.format_ = format;
    // The move takes the allocator along with the memory; recycled still has its old width and
    // height until the empty bitmap is assigned to it.
    b.pixels_ = std::move(recycled.pixels_);
    recycled = Bitmap();
    // Emptied first, so growing copies nothing.
    b.pixels_.clear();
    b.pixels_.resize(count);
    return b;
}

void Bitmap::Fill(Pixel p)
{
    FillPixels(pixels_.data(), pixels_.size(), Normalize(p));
}

} // namespace gdi
