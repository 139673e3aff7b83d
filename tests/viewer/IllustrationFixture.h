#pragma once
// A small atlas for the illustration view:
//   0  a still picture of 439 x 400 (the box's size) and its 200 % picture,
//      a point marker and an arrow, an 8 x 3 overview strip;
//   1  a sequence of four 40 x 20 frames (frame k all grey 10 k) resting on
//      frame 3, with a 200 % block it must never be shown from;
//   2  a still picture of 600 x 500 without a 200 % picture, a stroke;
//   3  a damaged picture block.

#include "ViewerFixture.h"

#include "viewer/PictureLoading.h"

namespace viewertest {

// Grey blocks of 8 pixels; the 200 % picture is the same, doubled, one
// level lighter, so that a pixel tells which picture it came from.
inline int Pattern(int x, int y)
{
    return ((x / 8) * 7 + (y / 8) * 13) % 240 + 8;
}

class IllustrationTest : public ViewerTest {
protected:
    void SetUp() override
    {
        const auto picture100 = PatternBmp(439, 400, Pattern);
        const auto picture200 = PatternBmp(878, 800, [](int x, int y) { return Pattern(x / 2, y / 2) + 1; });
        std::vector<std::vector<uint8_t>> frames;
        for (uint8_t k = 1; k <= 4; ++k)
            frames.emplace_back(40 * 20, static_cast<uint8_t>(10 * k));
        Bytes stroke;
        stroke.U8('s').I16(300).I16(250).I16(40).I16(90).U8(0);
        OpenAtlas({{storetest::PackStill(picture100, 0), storetest::PackStill(picture200, 0),
                    PatternBmp(8, 3, [](int, int) { return 5; })},
                   {storetest::SequenceBlock(40, 20, 0, frames), PlainPicture(80, 40, 99), {}},
                   {PlainPicture(600, 500, 77), {}, {}},
                   {{0x01, 0x00, 'B', 'M', 0xFF}, {}, {}}},
                  {MakeLabelRecord({{'p', 100, 100, 0, 1}, {'a', 300, 200, 45, 2}}, {{"Os", {1}}, {"Nervus", {2}}},
                                    {}, 439, 400).Data(),
                   MakeLabelRecord({{'p', 15500, 15501, 0, 1}}, {{"Cor", {1}}}, {}, 40, 20).Data(),
                   MakeLabelRecord({}, {}, stroke, 600, 500).Data()});
    }

    // As the figure change does: the labels, then the picture at 100 %.
    void Show(int32_t figure)
    {
        zafirel::LoadLabelRecord(figure);
        ASSERT_TRUE(zafirel::LoadPicture(illustration, figure, 100));
    }
};

} // namespace viewertest
