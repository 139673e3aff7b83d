/*
 * Shrinking projects every target pixel back onto a rectangle of the source and stores the mean
 * colour of that rectangle, weighting source pixels by the area they share with it. The size
 * calculation touches no pixels; it yields a width and height that can serve as the target size.
 */
#include "atlasgen/ImageScaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace atlasgen {

gdi::Bitmap ShrinkBitmap(const gdi::Bitmap& source, int width, int height)
{
    gdi::Bitmap target(width, height);
    // Source pixels per target pixel, as a fraction: from 10 columns to 4, sx is 2.5, so target
    // column 1 covers 2.5 to 5.0 and takes half of source column 2 and the whole of 3 and 4.
    const double sx = static_cast<double>(source.Width()) / width;
    const double sy = static_cast<double>(source.Height()) / height;
    for (int ty = 0; ty < height; ++ty) {
        const double y0 = ty * sy;
        const double y1 = (ty + 1) * sy;
        for (int tx = 0; tx < width; ++tx) {
            const double x0 = tx * sx;
            const double x1 = (tx + 1) * sx;
            double r = 0, g = 0, b = 0, area = 0;
            // The ceiling takes in a last row that is covered in part; the minimum keeps a y1
            // rounded slightly above the height from reading past the bitmap.
            for (int y = static_cast<int>(y0); y < std::min(source.Height(), static_cast<int>(std::ceil(y1))); ++y) {
                const double wy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
                for (int x = static_cast<int>(x0); x < std::min(source.Width(), static_cast<int>(std::ceil(x1))); ++x) {
                    const double wx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
                    const double weight = wx * wy;
                    const gdi::Pixel p = source.At(x, y);
                    r += gdi::PixelRed(p) * weight;
                    g += gdi::PixelGreen(p) * weight;
                    b += gdi::PixelBlue(p) * weight;
                    area += weight;
                }
            }
            auto channel = [&](double v) { return static_cast<uint8_t>(std::clamp(std::lround(v / area), 0L, 255L)); };
            target.Set(tx, ty, gdi::MakePixel(channel(r), channel(g), channel(b)));
        }
    }
    return target;
}

void FitInto(int sourceWidth, int sourceHeight, int maxWidth, int maxHeight, int& width, int& height)
{
    const double scale = std::min(static_cast<double>(maxWidth) / sourceWidth, static_cast<double>(maxHeight) / sourceHeight);
    // A very flat picture keeps at least one pixel: 1000 x 2 into 100 x 100 has scale 0.1, and the
    // height 0.2 would round to 0.
    width = std::max(1, static_cast<int>(std::lround(sourceWidth * scale)));
    height = std::max(1, static_cast<int>(std::lround(sourceHeight * scale)));
}

} // namespace atlasgen
