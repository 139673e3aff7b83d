// The overview strip's section lines and the windrose's neighbours, read
// from their files in memory: hits along the lines (the later line wins, the
// current figure's own never), what the file does not hold never drawn or
// hit, the neighbours of a figure's groups collected in file order, and the
// compass drawn blue for the directions there are.

#include "viewer/OverviewStrip.h"
#include "viewer/Windrose.h"

#include "data/StoreFixture.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zafirel;
using storetest::Bytes;

namespace {

struct Line {
    int16_t target, points;
    win::POINT p1, p2, p3;
};

// A strip file whose figure 0 has the lines given and figure 1 none.
Bytes StripFile(const std::vector<Line>& lines, int16_t count = -1)
{
    Bytes b;
    b.Fill(6, 0).U16(10).U16(0);
    b.I16(count < 0 ? static_cast<int16_t>(lines.size()) : count);
    for (const Line& l : lines)
        b.I16(l.target)
            .I16(l.points)
            .I16(static_cast<int16_t>(l.p1.x))
            .I16(static_cast<int16_t>(l.p1.y))
            .I16(static_cast<int16_t>(l.p2.x))
            .I16(static_cast<int16_t>(l.p2.y))
            .I16(static_cast<int16_t>(l.p3.x))
            .I16(static_cast<int16_t>(l.p3.y));
    return b;
}

int16_t HitAt(const Bytes& file, int16_t x, int16_t y, int32_t figures = 10)
{
    return StripLines(ByteView(file.Data().data(), file.Size()), nullptr, 0, x, y, 0, 0, figures);
}

TEST(NearSegmentTest, AlongTheSegmentAndAlongTheVerticalThroughItsEnd)
{
    const win::POINT a{10, 40}, b{100, 60};
    EXPECT_TRUE(NearSegment(a, b, 55, 50));
    EXPECT_TRUE(NearSegment(a, b, 100, 45)) << "the vertical through b, between the heights";
    EXPECT_FALSE(NearSegment(a, b, 55, 60));
    EXPECT_FALSE(NearSegment(a, b, 100, 30));
}

TEST(StripLinesTest, TheLastLineHitWinsAndTheCurrentFiguresOwnIsSkipped)
{
    // Two lines crossing at (50, 50), and the figure's own on top of them.
    const Bytes file = StripFile({{3, 2, {0, 50}, {100, 50}, {}},
                                  {4, 2, {50, 0}, {50, 100}, {}},
                                  {0, 2, {0, 0}, {100, 100}, {}}});
    EXPECT_EQ(HitAt(file, 50, 50), 4);
    EXPECT_EQ(HitAt(file, 20, 50), 3);
    EXPECT_EQ(HitAt(file, 20, 20), -1) << "the red line does nothing";
    EXPECT_EQ(HitAt(file, 80, 20), -1);
}

TEST(StripLinesTest, PointCountsTargetsAndCutFilesGiveOnlyWhatIsThere)
{
    const Bytes file = StripFile({{5, 1, {0, 10}, {100, 10}, {}},
                                  {6, 3, {0, 30}, {50, 30}, {50, 90}},
                                  {7, 9, {0, 95}, {20, 95}, {20, 99}},
                                  {12, 2, {0, 70}, {100, 70}, {}}});
    EXPECT_EQ(HitAt(file, 50, 10), -1) << "one point: no line";
    EXPECT_EQ(HitAt(file, 50, 80), 6) << "three points: the second segment";
    EXPECT_EQ(HitAt(file, 20, 97), 7) << "more than three act as three";
    EXPECT_EQ(HitAt(file, 80, 70), -1) << "a target outside the atlas";
    EXPECT_EQ(HitAt(file, 80, 70, 13), 12);

    // A count beyond the file: the whole lines only; cut inside the header.
    Bytes cut = StripFile({{6, 2, {0, 30}, {50, 30}, {}}}, 1000);
    EXPECT_EQ(HitAt(cut, 25, 30), 6);
    Bytes header;
    header.Fill(7, 0);
    EXPECT_EQ(HitAt(header, 25, 30), -1);
    EXPECT_EQ(StripLines(ByteView(), nullptr, 0, 25, 30, 0, 0, 10), -1);
    // Figure 1's group offset is 0; a negative figure has no slot.
    EXPECT_EQ(StripLines(ByteView(cut.Data().data(), cut.Size()), nullptr, 1, 25, 30, 0, 0, 10), -1);
    EXPECT_EQ(StripLines(ByteView(cut.Data().data(), cut.Size()), nullptr, -1, 25, 30, 0, 0, 10), -1);
}

TEST(StripLinesTest, TheOwnLineIsDrawnRedAndTheOthersBlueShiftedByTheOffset)
{
    const Bytes file = StripFile({{3, 2, {0, 5}, {20, 5}, {}}, {0, 2, {0, 15}, {20, 15}, {}}});
    vcl::TBitmap bitmap;
    bitmap.SetSize(40, 30);
    StripLines(ByteView(file.Data().data(), file.Size()), bitmap.Canvas(), 0, -1, -1, 10, 2, 10);
    EXPECT_EQ(bitmap.Canvas()->Pixels(15, 7), 0xFF0000);
    EXPECT_EQ(bitmap.Canvas()->Pixels(15, 17), 0x0000FF);
    EXPECT_EQ(bitmap.Canvas()->Pixels(5, 7), 0xFFFFFF) << "left of the offset";
}

TEST(StripLinesTest, AFullFileOfLinesAcrossTheWholeCoordinateRangeIsAnsweredAsAnyOther)
{
    // The largest group a damaged file can hold, every line a diagonal
    // through the whole range; the last one, of another target, wins.
    std::vector<Line> lines(32766, {2, 2, {-32768, -32768}, {32767, 32767}, {}});
    lines.push_back({3, 2, {-32768, -32768}, {32767, 32767}, {}});
    const Bytes file = StripFile(lines);
    EXPECT_EQ(HitAt(file, 25, 25), 3);
    EXPECT_EQ(HitAt(file, 25, 60), -1);
    EXPECT_EQ(HitAt(file, 32767, 100), 3) << "along the vertical through the far end";
    vcl::TBitmap bitmap;
    bitmap.SetSize(40, 30);
    StripLines(ByteView(file.Data().data(), file.Size()), bitmap.Canvas(), 0, -1, -1, 0, 0, 10);
    EXPECT_EQ(bitmap.Canvas()->Pixels(20, 20), 0xFF0000);
}

Bytes WindroseFile(const std::vector<std::pair<uint16_t, uint8_t>>& records)
{
    Bytes b;
    b.U16(0);
    for (const auto& [figure, kind] : records)
        b.U16(figure).U8(kind);
    return b;
}

uint8_t Collect(const Bytes& file, int16_t figure, int32_t figures = 20)
{
    return CollectNeighbors(ByteView(file.Data().data(), file.Size()), figure, figures);
}

TEST(CollectNeighborsTest, EveryGroupOfTheFigureInFileOrder)
{
    const Bytes file = WindroseFile({{3, 0}, {4, 1}, {5, 8}, {7, 0}, {1, 2}, {3, 0}, {9, 64}});
    EXPECT_EQ(Collect(file, 3), 1 | 8 | 64);
    ASSERT_EQ(WindroseCount, 3);
    EXPECT_EQ(WindroseTable[0].Figure, 4);
    EXPECT_EQ(WindroseTable[1].Directions, 8);
    EXPECT_EQ(WindroseTable[2].Figure, 9);
    EXPECT_EQ(Collect(file, 7), 2);
    EXPECT_EQ(Collect(file, 8), 0) << "no group";
    EXPECT_EQ(WindroseCount, 0);
    EXPECT_EQ(CollectNeighbors(ByteView(), 3, 20), 0) << "no file";
}

TEST(CollectNeighborsTest, NeighboursOutsideTheAtlasBeyondTheRoomOrCutOffAreLeftOut)
{
    std::vector<std::pair<uint16_t, uint8_t>> records = {{2, 0}, {40, 1}, {65535, 2}};
    for (int k = 0; k < kWindroseRoom; ++k)
        records.push_back({static_cast<uint16_t>(k % 19), 4});
    records.push_back({7, 32}); // one more than there is room for
    Bytes file = WindroseFile(records);
    EXPECT_EQ(Collect(file, 2, 40), 4);
    EXPECT_EQ(WindroseCount, kWindroseRoom);
    Bytes cut = WindroseFile({{2, 0}, {1, 16}});
    cut.U16(3);
    EXPECT_EQ(Collect(cut, 2), 16) << "the last record is cut off";
    EXPECT_EQ(WindroseCount, 1);
}

TEST(WindroseDrawingTest, ArrowsBlueWhereThereAreNeighboursElseTheOffColour)
{
    vcl::TBitmap bitmap;
    bitmap.SetSize(23, 23);
    DrawWindrose(*bitmap.Canvas(), kWindroseLeft | kWindroseUpRight, 0, 0, 0x808080);
    vcl::TCanvas& c = *bitmap.Canvas();
    EXPECT_EQ(c.Pixels(11, 11), 0x808080) << "the centre";
    EXPECT_EQ(c.Pixels(2, 11), 0xFF0000) << "left tip";
    EXPECT_EQ(c.Pixels(4, 13), 0xFF0000) << "left barb";
    EXPECT_EQ(c.Pixels(18, 4), 0xFF0000) << "up-right tip";
    EXPECT_EQ(c.Pixels(20, 11), 0x808080) << "right tip";
    EXPECT_EQ(c.Pixels(11, 20), 0x808080) << "down tip";
}

} // namespace
