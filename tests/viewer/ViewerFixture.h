#pragma once
// A scratch atlas for the illustration view: figure pictures, label records
// with markers and overlay entries, and an illustration state whose box is
// given; pixels are read back from bitmaps.

#include "data/AtlasFixture.h"

#include "data/FigurePictures.h"
#include "data/LabelRecord.h"
#include "data/PictureView.h"

#include "viewer/Illustration.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace viewertest {

using storetest::Bytes;

using storetest::Label;
using storetest::Marker;

using storetest::MakeLabelRecord;

// A grey 8-bit picture whose index at (x, y) is pattern(x, y).
template <class Pattern>
std::vector<uint8_t> PatternBmp(int width, int height, Pattern pattern)
{
    std::vector<uint8_t> indices(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            indices[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(pattern(x, y));
    return gdi::EncodeIndexedBmp(width, height, 8, storetest::GreyPalette(), indices);
}

// A packed still picture of one grey level.
inline std::vector<uint8_t> PlainPicture(int width, int height, uint8_t shade)
{
    return storetest::PackStill(PatternBmp(width, height, [shade](int, int) { return shade; }), 0);
}

inline vcl::TColor Grey(uint8_t shade)
{
    return shade | shade << 8 | shade << 16;
}

class ViewerTest : public storetest::AtlasTest {
protected:
    ViewerTest()
    {
        zafirel::PictureView = {};
        illustration.BoxWidth = 439;
        illustration.BoxHeight = 400;
    }
    ~ViewerTest() override { zafirel::PictureView = {}; }

    // One label record per figure; figures without one get an empty record.
    void OpenAtlas(const std::vector<storetest::FigureBlocks>& figures,
                   std::vector<std::vector<uint8_t>> records = {})
    {
        records.resize(figures.size(), MakeLabelRecord({}, {}).Data());
        files["kda"] = storetest::FigureFile(figures);
        files["kdu"] = storetest::LabelFile(records);
        Open();
    }

    zafirel::TIllustration illustration;
};

// The pixel's colour on a bitmap, as RGB.
inline vcl::TColor PixelAt(vcl::TBitmap& bitmap, int x, int y)
{
    return bitmap.Canvas()->Pixels(x, y);
}

} // namespace viewertest
