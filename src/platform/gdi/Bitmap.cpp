#include "platform/gdi/Bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace gdi {

bool Bitmap::IsValidSize(int64_t width, int64_t height)
{
    return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

Bitmap::Bitmap(int width, int height, BitmapFormat format, Pixel fill)
    : width_(width), height_(height), format_(format)
{
    if (!IsValidSize(width, height))
        throw std::invalid_argument("bitmap size out of range");
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    const Pixel value = Normalize(fill);
    // Black, the common fill of pictures about to be overwritten, is one memset.
    if (value == 0)
        pixels_ = std::vector<Pixel>(count);
    else
        pixels_.assign(count, value);
}

void Bitmap::Fill(Pixel p)
{
    std::fill(pixels_.begin(), pixels_.end(), Normalize(p));
}

} // namespace gdi
