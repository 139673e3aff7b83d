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

struct Marker {
    char type; // 'p' a point, anything else an arrow
    int16_t x, y, angle;
    uint16_t label;
};
struct Label {
    std::string text;
    std::vector<uint16_t> markers;
};

// A label record with its header filled in from the sections.
inline std::vector<uint8_t> LabelRecordBytes(const std::vector<Marker>& markers, const std::vector<Label>& labels,
                                             const Bytes& overlay = {}, uint16_t refWidth = 400,
                                             uint16_t refHeight = 200)
{
    Bytes m, l;
    for (const Marker& k : markers) {
        m.U8(static_cast<uint8_t>(k.type)).I16(k.x).I16(k.y);
        if (k.type != 'p')
            m.I16(k.angle);
        m.U16(k.label);
    }
    for (const Label& k : labels) {
        l.ShortText(k.text).U16(static_cast<uint16_t>(k.markers.size()));
        for (uint16_t n : k.markers)
            l.U16(n);
    }
    const auto markersEnd = static_cast<uint16_t>(12 + m.Size());
    const auto labelsEnd = static_cast<uint16_t>(markersEnd + l.Size());
    Bytes r;
    r.U16(refWidth).U16(refHeight).U16(12).U16(markersEnd).U16(static_cast<uint16_t>(labels.size())).U16(labelsEnd);
    return r.Append(m.Data()).Append(l.Data()).Append(overlay.Data()).Data();
}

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
        records.resize(figures.size(), LabelRecordBytes({}, {}));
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
