/*
 * Converts between RGB bitmaps and palette indices, pixel by pixel in the same order, and hands
 * indexed pictures to the bitmap encoder. Converting to indices and back yields palette colours,
 * so a colour that is not in the palette comes back changed.
 */
#include "atlasgen/IndexedPicture.h"

#include "atlasgen/Palette.h"
#include "platform/gdi/BmpFile.h"

namespace atlasgen {

IndexedPicture QuantizeBitmap(const gdi::Bitmap& bitmap, const Quantizer& quantizer)
{
    IndexedPicture picture;
    picture.width = bitmap.Width();
    picture.height = bitmap.Height();
    picture.indices.reserve(bitmap.Pixels().size());
    for (gdi::Pixel p : bitmap.Pixels())
        picture.indices.push_back(quantizer.Nearest(p));
    return picture;
}

gdi::Bitmap ExpandPicture(const IndexedPicture& picture, std::span<const gdi::Pixel> palette)
{
    gdi::Bitmap bitmap(picture.width, picture.height);
    auto out = bitmap.Pixels();
    // The palette must have an entry for every index that occurs in the picture.
    for (size_t i = 0; i < picture.indices.size(); ++i)
        out[i] = palette[picture.indices[i]];
    return bitmap;
}

std::vector<uint8_t> EncodePictureBmp(const IndexedPicture& picture, std::span<const gdi::Pixel> palette)
{
    return gdi::EncodeIndexedBmp(picture.width, picture.height, 8, palette, picture.indices);
}

} // namespace atlasgen
