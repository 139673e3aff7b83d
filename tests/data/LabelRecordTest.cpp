/*
 * Loads label records of a scratch atlas and checks the markers, labels and overlay entries found
 * in them. LoadLabelRecord fills global tables for one figure, and the lookups, the hit test and
 * the overlay walk work on those, so it has to be called first. Markers and labels count from 1,
 * with 0 for none, while figures count from 0. Positions also depend on the global PictureView,
 * and loading sets the start frame in picture slot 0.
 */
#include "data/LabelRecord.h"

#include "data/ArrowHead.h"
#include "data/FigurePictures.h"
#include "data/OverlayEntries.h"
#include "data/PictureView.h"

#include "platform/gdi/Objects.h"
#include "platform/gdi/Regions.h"

#include "AtlasFixture.h"
#include "TextsFixture.h"

#include <gtest/gtest.h>

using namespace zafirel;
using storetest::Bytes;

namespace {

using storetest::Label;
using storetest::Marker;

using storetest::MakeLabelRecord;

class LabelRecordTest : public storetest::AtlasTest {
protected:
    // PictureView is global. The tests that count on unscaled positions need the shown size to
    // match the records' reference size, 400 by 200.
    LabelRecordTest()
    {
        PictureView = {};
        PictureView.PicWidth = 400;
        PictureView.PicHeight = 200;
    }
    ~LabelRecordTest() override { PictureView = {}; }

    void OpenRecords(const std::vector<Bytes>& records)
    {
        std::vector<std::vector<uint8_t>> data;
        for (const Bytes& r : records)
            data.push_back(r.Data());
        files["kdu"] = storetest::LabelFile(data);
        Open();
    }
};

} // namespace

TEST_F(LabelRecordTest, TablesAndLookups)
{
    // The fields of a marker are type, x, y, angle and label; a label has its text and the numbers
    // of its markers. Label 1 thus owns markers 1 and 3.
    OpenRecords({MakeLabelRecord({{'p', 10, 20, 0, 1}, {'p', 30, 40, 0, 2}, {'a', 50, 60, 45, 1}},
                        {{"Musculus", {1, 3}}, {"Nervus", {2}}})});
    ASSERT_TRUE(LoadLabelRecord(0));
    // Element 0 of each table holds the number of entries, and the entries follow from 1.
    EXPECT_EQ(MarkerTable[0], 3);
    EXPECT_EQ(LabelTable[0], 2);
    EXPECT_EQ(LabelCount, 2);
    EXPECT_EQ(LabelText(1), "Musculus");
    EXPECT_EQ(LabelText(3), "");
    EXPECT_EQ(LabelMarkerCount(1), 2);
    EXPECT_EQ(LabelMarker(1, 2), 3);
    EXPECT_EQ(LabelMarker(1, 3), 0) << "beyond the label's list";
    EXPECT_EQ(LabelMarker(2, 1), 2);
    EXPECT_EQ(MarkerLabel(2), 2);
    EXPECT_EQ(MarkerLabel(3), 1);
    EXPECT_EQ(MarkerLabel(4), 0);
    int16_t x = -1, y = -1, a = -1;
    ASSERT_TRUE(MarkerPos(3, x, y, a));
    EXPECT_EQ(a, 45);
    ASSERT_TRUE(MarkerPos(1, x, y, a));
    // The angle stored for a point is 0, but a point reports this constant, by which callers can
    // tell it from an arrow.
    EXPECT_EQ(a, kPointMarkerAngle);
    EXPECT_FALSE(MarkerPos(0, x, y, a));
    EXPECT_FALSE(MarkerPos(4, x, y, a));
    EXPECT_EQ(LabelCountOf(0), 2);
    EXPECT_EQ(LabelCountOf(1), 0);
}

TEST_F(LabelRecordTest, LegendReferencesGetTheSuffix)
{
    // A star at both ends makes a text a reference; one in front is not enough. The third text has
    // 252 characters and would reach 263 with the suffix, so it is cut at 255.
    OpenRecords({MakeLabelRecord({}, {{"*Hepar*", {}}, {"*Hepar", {}}, {"*" + std::string(250, 'a') + "*", {}}})});
    test::TextsGuard texts;
    Language = 1;
    SetStringTable({{300, "s. Legende"}});
    LoadLabelRecord(0);
    EXPECT_EQ(LabelText(1), "*Hepar* s. Legende");
    EXPECT_EQ(LabelText(2), "*Hepar");
    EXPECT_EQ(LabelText(3).size(), 255u);
    EXPECT_EQ(LabelStoredText(1), "*Hepar*");
    SetStringTable({});
    // Without the string there is no suffix, and no trailing space either.
    EXPECT_EQ(LabelText(1), "*Hepar*");
}

TEST_F(LabelRecordTest, PositionsOnTheShownPicture)
{
    OpenRecords({MakeLabelRecord({{'p', 200, 100, 0, 1}, {'p', 30005, 0, 0, 1}}, {{"A", {1}}}, {}, 400, 200)});
    LoadLabelRecord(0);
    PictureView.PicWidth = 200;
    PictureView.PicHeight = 100;
    int16_t x = 0, y = 0, a = 0;
    ASSERT_TRUE(MarkerPos(1, x, y, a));
    // Scaled from the reference size to the shown one: 200 * 200 / 400 = 100, and 100 * 100 / 200
    // = 50 for y.
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    PictureView.OffsetX = 7;
    PictureView.ScrollY = 3;
    ASSERT_TRUE(MarkerPos(1, x, y, a));
    // The offset is added after scaling and the scroll position taken away: 100 + 7 and 50 - 3.
    EXPECT_EQ(x, 107);
    EXPECT_EQ(y, 47);
    // A frame reference is no position: it comes back as stored.
    ASSERT_TRUE(MarkerPos(2, x, y, a));
    EXPECT_EQ(x, 30005);
    EXPECT_EQ(y, 0);
}

TEST_F(LabelRecordTest, StartFrameOfANewFigureOnly)
{
    OpenRecords({MakeLabelRecord({{'p', 31000, 5, 0, 1}}, {}), MakeLabelRecord({{'p', 31000, 0, 0, 1}}, {}), MakeLabelRecord({}, {})});
    LoadLabelRecord(0);
    // With 31000 in x the marker names a start frame, to which y is added: 31000 + 5.
    EXPECT_EQ(RecordStartFrame, 31005);
    EXPECT_EQ(PictureCache[0].StartFrame, 31005);
    // A value that no record gives, so the next check can tell whether loading wrote the frame
    // again.
    PictureCache[0].StartFrame = 7; // converted by the viewer
    LoadLabelRecord(0);
    EXPECT_EQ(PictureCache[0].StartFrame, 7) << "the same figure again keeps the frame shown";
    LoadLabelRecord(1);
    EXPECT_EQ(PictureCache[0].StartFrame, 31000) << "31000 is the last frame";
    LoadLabelRecord(2);
    // A figure without such a marker starts at frame 1, and nothing remains of the last figure's.
    EXPECT_EQ(PictureCache[0].StartFrame, 1);
}

TEST_F(LabelRecordTest, BestMarkerOfLabel)
{
    // The result is the place in the label's own list, not the marker's number. Label B lists 5
    // before 4, so its answer 2 below means marker 4, at (300, 0).
    OpenRecords({MakeLabelRecord({{'p', 10, 80, 0, 1}, {'p', 20, 40, 0, 1}, {'p', 30, 40, 0, 1}, {'p', 300, 0, 0, 2},
                         {'p', 300, 150, 0, 2}, {'p', 380, 190, 0, 3}},
                        {{"A", {1, 2, 3}}, {"B", {5, 4}}, {"C", {6}}, {"D", {}}})});
    LoadLabelRecord(0);
    const win::RECT box{0, 0, 350, 180};
    int16_t x = 0, y = 0, a = 0;
    // The topmost marker wins. Markers 2 and 3 share row 40, and the first of them is taken.
    EXPECT_EQ(BestMarkerOfLabel(1, x, y, a, box), 2);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(a, kPointMarkerAngle);
    // A marker on the box's top row is found, not taken for "none yet".
    EXPECT_EQ(BestMarkerOfLabel(2, x, y, a, box), 2);
    EXPECT_EQ(y, 0);
    // None inside (right and bottom exclusive): 1 and the point (0, 0).
    x = y = 9;
    // The marker at (380, 190) lies exactly on the box's right and bottom edges, so it counts as
    // outside.
    EXPECT_EQ(BestMarkerOfLabel(3, x, y, a, {0, 0, 380, 190}), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    x = 9;
    // A label without markers and a label that does not exist both give 0, unlike the 1 for
    // markers that are all outside.
    EXPECT_EQ(BestMarkerOfLabel(4, x, y, a, box), 0);
    EXPECT_EQ(BestMarkerOfLabel(5, x, y, a, box), 0);
    EXPECT_EQ(x, 9) << "outputs untouched";
}

TEST_F(LabelRecordTest, MarkerUnderThePointer)
{
    // A point is hit up to 3 pixels away in x and y, as a square. At 103 both points are in reach;
    // at 104 marker 1 is 4 pixels off, so marker 2 answers. The arrow at angle 0 spreads to the
    // right of its tip, so 199 misses.
    OpenRecords({MakeLabelRecord({{'p', 100, 100, 0, 1}, {'p', 102, 100, 0, 2}, {'a', 200, 100, 0, 1}}, {})});
    LoadLabelRecord(0);
    struct Case {
        int x, y;
        int16_t marker;
    };
    const Case cases[] = {
        {103, 100, 1}, {97, 97, 1}, {104, 100, 2}, {105, 103, 2}, {106, 100, 0}, // the lower number wins
        {200, 100, 3}, {207, 100, 3}, {207, 104, 0}, {199, 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkerAtPoint(c.x, c.y), c.marker) << c.x << "," << c.y;
}

// The hit test skips arrows far from the pointer before making their
// regions: at every angle, what it finds is exactly the head's region.
TEST_F(LabelRecordTest, AnArrowIsHitExactlyOnItsHead)
{
    std::vector<int16_t> angles;
    for (int a = 0; a < 360; a += 9)
        angles.push_back(static_cast<int16_t>(a));
    // Angles below zero and beyond a full turn, up to near the ends of the 16-bit range.
    for (int a : {-90, 450, 1000, -32766, 32767})
        angles.push_back(static_cast<int16_t>(a));
    // 40 pixels apart, so that the squares tried around two never meet.
    std::vector<Marker> markers;
    // The 45 arrows stand in rows of nine. The last is at (340, 180), inside the 400 by 200
    // picture, and each tried square reaches just 15 pixels from its tip.
    for (size_t i = 0; i < angles.size(); ++i)
        markers.push_back({'a', static_cast<int16_t>(20 + 40 * (i % 9)), static_cast<int16_t>(20 + 40 * (i / 9)),
                           angles[i], 1});
    OpenRecords({MakeLabelRecord(markers, {{"Os", {1}}})});
    ASSERT_TRUE(LoadLabelRecord(0));
    for (size_t i = 0; i < markers.size(); ++i) {
        const Marker& m = markers[i];
        // The expected answer comes from the polygon region itself, tested point by point, so any
        // difference in the quick rejection shows up.
        TArrowHead head;
        ArrowHead(head, m.x, m.y, m.angle, kArrowSpread, kArrowLength);
        win::HRGN region = win::CreatePolygonRgn(head.data(), 3, win::WINDING);
        int hits = 0;
        for (int y = m.y - 15; y <= m.y + 15; ++y)
            for (int x = m.x - 15; x <= m.x + 15; ++x) {
                const bool onHead = win::PtInRegion(region, x, y);
                hits += onHead;
                ASSERT_EQ(MarkerAtPoint(x, y), onHead ? static_cast<int16_t>(i + 1) : 0)
                    << "angle " << m.angle << " at " << x - m.x << "," << y - m.y;
            }
        win::DeleteObject(region);
        // Without this, a head with no area would pass, as both sides would agree on finding
        // nothing.
        EXPECT_GT(hits, 10) << "angle " << m.angle;
    }
}

TEST(ArrowHead, CornersOfAnArrowPointingRight)
{
    TArrowHead head;
    ArrowHead(head, 50, 60, 0, kArrowSpread, kArrowLength);
    // The given point is the first corner. At angle 0 the other two lie 9 pixels to its right, one
    // 3 below and one 3 above.
    EXPECT_EQ(head[0].x, 50);
    EXPECT_EQ(head[0].y, 60);
    EXPECT_EQ(head[1].x, 59);
    EXPECT_EQ(head[1].y, 63);
    EXPECT_EQ(head[2].x, 59);
    EXPECT_EQ(head[2].y, 57);
}

TEST_F(LabelRecordTest, OverlayEntries)
{
    Bytes overlay;
    // Each entry is a type byte, x and y, then fields that depend on the type: a text, or a
    // length, angle and pen style, or two radii, or a length alone.
    overlay.U8('t').I16(10).I16(20).ShortText("$Text");
    overlay.U8('s').I16(1).I16(2).I16(40).I16(90).U8(3);
    overlay.U8('c').I16(3).I16(4).I16(5).I16(6);
    overlay.U8('L').I16(5).I16(6).I16(30);
    overlay.U8('?').I16(7).I16(8).I16(99);
    overlay.U8('t').I16(1).I16(1).U8(50).Text("cut"); // runs past the record
    OpenRecords({MakeLabelRecord({}, {}, overlay)});
    LoadLabelRecord(0);

    std::vector<TOverlayEntry> entries;
    TOverlayEntry e;
    // NextOverlayEntry moves p past the entry it read and returns false when no whole entry is
    // left, which ends the loop.
    for (int32_t p = OverlayStart(); NextOverlayEntry(p, e);)
        entries.push_back(e);
    // Six entries were written. The last announces 50 characters but has three, so it is dropped;
    // the one of unknown type is still handed out.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].Text, "$Text");
    EXPECT_EQ(entries[0].Y, 20);
    EXPECT_EQ(entries[1].Length, 40);
    EXPECT_EQ(entries[1].Angle, 90);
    EXPECT_EQ(entries[1].PenStyle, 3);
    EXPECT_EQ(entries[2].RadiusY, 6);
    EXPECT_EQ(entries[3].Type, 'L');
    EXPECT_EQ(entries[3].Length, 30);
    EXPECT_EQ(entries[4].Type, '?');
}

TEST_F(LabelRecordTest, DamagedRecordsAreEmpty)
{
    const Bytes good = MakeLabelRecord({{'p', 1, 1, 0, 1}}, {{"A", {1}}});
    // The header takes 12 bytes, and these are 16-bit offsets in it: byte 4 is where the markers
    // start, 6 where they end, and 10 where the labels end.
    auto patched = [&](size_t at, uint16_t value) {
        Bytes b = good;
        b.PatchU16(at, value);
        return b;
    };
    OpenRecords({Bytes().U16(400).U16(200).U16(12), // shorter than its header
                 patched(4, 4),                    // markers inside the header
                 patched(6, 11),                   // markers end before they start
                 patched(10, 500),                 // labels end beyond the record
                 patched(6, 200), good});
    for (int32_t figure = 0; figure < 5; ++figure) {
        EXPECT_FALSE(LoadLabelRecord(figure)) << figure;
        EXPECT_EQ(MarkerTable[0], 0) << figure;
        EXPECT_EQ(LabelCount, 0) << figure;
        EXPECT_EQ(LabelText(1), "") << figure;
        // A failed load leaves no figure marked as loaded, so the empty tables cannot pass for
        // those of the figure asked for.
        EXPECT_EQ(LabelFigure, -1) << figure;
    }
    EXPECT_TRUE(LoadLabelRecord(5));
    EXPECT_FALSE(LoadLabelRecord(6));
    EXPECT_FALSE(LoadLabelRecord(-1));
    // The good record of figure 5 was loaded just before; the refused figures have to clear it.
    EXPECT_EQ(LabelRecord->Size(), 0);
}

TEST_F(LabelRecordTest, EntriesCrossingTheirSectionAreLeftOut)
{
    // A marker entry crossing the markers' end and a label whose text runs
    // past the labels' end: the entries before them stay.
    Bytes crossing = MakeLabelRecord({{'p', 1, 1, 0, 1}, {'a', 2, 2, 0, 1}}, {{"A", {1}}, {"Bbbbbb", {2}}});
    // Header 12, point entry 7, then 4 bytes into the arrow entry: the markers end at 23, in the
    // middle of the arrow.
    crossing.PatchU16(6, static_cast<uint16_t>(12 + 7 + 4));
    crossing.PatchU16(10, static_cast<uint16_t>(crossing.Size() - 3));
    OpenRecords({crossing});
    // The label section now starts inside the arrow entry; the header's
    // offsets still agree, so the record loads with what fits.
    ASSERT_TRUE(LoadLabelRecord(0));
    EXPECT_EQ(MarkerTable[0], 1);
    // An upper bound, not an exact number: the label section begins with leftover bytes of the
    // arrow, so what is read there is arbitrary but must stay within the record.
    EXPECT_LE(LabelTable[0], 2);
    for (int16_t label = 1; label <= LabelCount; ++label)
        EXPECT_LE(LabelStoredText(label).size(), crossing.Size());
}

TEST_F(LabelRecordTest, TablesHoldAtMost300Entries)
{
    // Both lists are longer than 300 and of different lengths, so each table has to stop by its
    // own check.
    std::vector<Marker> markers(320, Marker{'p', 1, 1, 0, 1});
    std::vector<Label> labels(310, Label{"L", {1}});
    OpenRecords({MakeLabelRecord(markers, labels)});
    ASSERT_TRUE(LoadLabelRecord(0));
    EXPECT_EQ(MarkerTable[0], 300);
    EXPECT_EQ(LabelTable[0], 300);
    EXPECT_EQ(LabelCount, 300);
}

TEST_F(LabelRecordTest, ReferenceSizeZeroGivesNoPositions)
{
    // The reference width is 0, by which a position would have to be divided. The second marker is
    // a frame reference and never scaled.
    OpenRecords({MakeLabelRecord({{'p', 10, 10, 0, 1}, {'p', 31000, 2, 0, 1}}, {{"A", {1}}}, {}, 0, 200)});
    ASSERT_TRUE(LoadLabelRecord(0));
    int16_t x = 5, y = 5, a = 5;
    EXPECT_FALSE(MarkerPos(1, x, y, a));
    // Outputs keep their old values when no position can be given.
    EXPECT_EQ(x, 5);
    EXPECT_TRUE(MarkerPos(2, x, y, a)) << "frame references need no scaling";
    // Even the stored point itself is no hit, since the marker has no position on the picture.
    EXPECT_EQ(MarkerAtPoint(10, 10), 0);
}

TEST_F(LabelRecordTest, RecordPlacesOutsideTheFile)
{
    const Bytes good = MakeLabelRecord({{'p', 1, 1, 0, 1}}, {{"A", {1}}});
    // Index entries are 6 bytes each and start at byte 4: a 32-bit offset, then a 16-bit length.
    // Byte 4 + 3 is therefore the top byte of figure 0's offset.
    std::string file = storetest::LabelFile({good.Data(), good.Data(), good.Data()});
    file[4 + 3] = 0x40;                        // figure 0's offset far beyond the end
    file[4 + 6 + 4] = file[4 + 6 + 5] = '\xFF'; // figure 1's length past the end
    files["kdu"] = file;
    Open();
    for (int32_t figure : {0, 1}) {
        EXPECT_FALSE(LoadLabelRecord(figure)) << figure;
        EXPECT_EQ(LabelCountOf(figure), 0) << figure;
    }
    // Damage to one index entry stays with that figure; the next one loads as usual.
    EXPECT_TRUE(LoadLabelRecord(2));
    EXPECT_EQ(LabelCountOf(2), 1);
}
