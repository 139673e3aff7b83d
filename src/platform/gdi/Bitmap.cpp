#include "platform/gdi/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace gdi {

bool Bitmap::IsValidSize(int64_t width, int64_t height)
{
    return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

void FillPixels(Pixel* first, size_t count, Pixel value)
{
    if (value == 0) {
        std::memset(first, 0, count * sizeof(Pixel));
        return;
    }
    // A few pixels one by one, then the filled part copied onto the rest,
    // doubling each time.
    const size_t start = std::min<size_t>(count, 16);
    for (size_t i = 0; i < start; ++i)
        first[i] = value;
    for (size_t done = start; done < count;) {
        const size_t n = std::min(done, count - done);
        std::memcpy(first + done, first, n * sizeof(Pixel));
        done += n;
    }
}

Bitmap::Bitmap(int width, int height, BitmapFormat format, UnfilledTag)
    : width_(width), height_(height), format_(format)
{
    if (!IsValidSize(width, height))
        throw std::invalid_argument("bitmap size out of range");
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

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
