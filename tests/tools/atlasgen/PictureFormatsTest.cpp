// Packed still pictures, sequence containers and label records: what the
// writer produces unpacks, decodes and parses (with the tests' own readers)
// to what was given.

#include "AtlasReaders.h"

#include "atlasgen/IndexedPicture.h"
#include "atlasgen/LabelRecord.h"
#include "atlasgen/Palette.h"
#include "atlasgen/SequencePicture.h"
#include "atlasgen/StillPicturePacking.h"

#include "platform/gdi/BmpFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using atlasreader::Bytes;

// Stores the indices row by row, so the pixel at (x, y) lies at y * width + x. The cast keeps only
// the low byte, so pixelAt has to stay within 0 to 255. It is a template parameter because the
// sequence test passes a lambda that captures its frame number.
atlasgen::IndexedPicture Picture(int width, int height, auto pixelAt)
{
    atlasgen::IndexedPicture p;
    p.width = width;
    p.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.indices.push_back(static_cast<uint8_t>(pixelAt(x, y)));
    return p;
}

// Every token of a still block: none is 0 or 8000h.
std::vector<uint16_t> StillTokens(const std::vector<uint8_t>& block)
{
    const Bytes b(block);
    std::vector<uint16_t> tokens;
    // Tokens begin after the fill word (2 bytes) and the unpacked bitmap headers. The headers'
    // length is the pixel data offset at byte 10 of the bitmap file, hence 2 + 10 in the block.
    size_t p = 2 + b.U32(2 + 10);
    while (p < b.Size()) {
        const uint16_t w = b.U16(p);
        tokens.push_back(w);
        // A token from 8000h up is followed by that many literal bytes less 8000h; a lower one is
        // a run of the fill value and has no bytes after it. So 8003h advances by 2 + 3 = 5, and
        // 0003h by 2.
        p += 2 + (w >= 0x8000 ? w - 0x8000u : 0u);
    }
    return tokens;
}

struct StillCase {
    const char* name;
    int width, height;
    // A plain function pointer suffices here because the lambdas in the table capture nothing.
    int (*pixel)(int x, int y);
};

// The last case has 600 * 60 = 36,000 bytes of each kind. A token counts at most 7FFFh = 32,767,
// so both the run and the literals must be split over several tokens.
const StillCase kStillCases[] = {
    {"all white", 40, 30, [](int, int) { return 255; }},
    {"no fill byte runs", 17, 9, [](int x, int y) { return (x * 7 + y * 3) % 250; }},
    // Rows of 401 bytes are padded to 404: the padding is packed too.
    {"odd width, mixed runs", 401, 20, [](int x, int y) { return (x / 5 + y) % 3 == 0 ? 9 : 255; }},
    // More than 32,767 equal bytes and more than 32,767 literal bytes in a row.
    {"long runs", 600, 120, [](int x, int y) { return y < 60 ? 255 : (x + y) % 200; }},
};

TEST(StillPicturePacking, UnpacksToTheBitmapFileDrawn)
{
    for (const StillCase& c : kStillCases) {
        SCOPED_TRACE(c.name);
        const auto picture = Picture(c.width, c.height, c.pixel);
        const auto bmp = atlasgen::EncodePictureBmp(picture, atlasgen::AtlasPalette());
        const auto block = atlasgen::PackStillPicture(bmp);
        // Compared byte for byte first, which covers headers, palette and row padding; the decoded
        // comparison below then checks that the file shows the right colours.
        EXPECT_EQ(atlasreader::UnpackStillPicture(Bytes(block)), bmp);
        for (uint16_t token : StillTokens(block)) {
            EXPECT_NE(token, 0);
            EXPECT_NE(token, 0x8000);
        }
        const auto decoded = gdi::ReadBmp(atlasreader::UnpackStillPicture(Bytes(block)));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->bitmap, atlasgen::ExpandPicture(picture, atlasgen::AtlasPalette()));
    }
}

TEST(StillPicturePacking, FillValueIsTheMostFrequentPixelAndPacksWell)
{
    // The corner of x 91 to 99 and y 71 to 79 gives 81 pixels of 9, against 7,919 of 200.
    const auto picture = Picture(100, 80, [](int x, int y) { return x > 90 && y > 70 ? 9 : 200; });
    const auto bmp = atlasgen::EncodePictureBmp(picture, atlasgen::AtlasPalette());
    const auto block = atlasgen::PackStillPicture(bmp);
    EXPECT_EQ(Bytes(block).U16(0), 200);
    // 1078 is the size of the headers with a 256-colour palette, 2 that of the fill word. Nine
    // literal groups of 2 + 9 bytes and ten run tokens of 2 come to 119 bytes, so 200 leaves some
    // room without letting the 8,000 pixels through unpacked.
    EXPECT_LT(block.size(), 1078 + 2 + 200u);
    // The first word and the headers stand as the format gives them.
    EXPECT_EQ(Bytes(block).Text(2, 2), "BM");
    // The size field keeps the length of the unpacked file, not that of the block.
    EXPECT_EQ(Bytes(block).U32(2 + 2), bmp.size());
}

TEST(StillPicturePacking, RefusesWhatIsNotABitmapFile)
{
    const std::vector<uint8_t> junk = {'X', 'Y', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    EXPECT_THROW(atlasgen::PackStillPicture(junk), std::invalid_argument);
    // This file is well formed until the extra byte, so only the size check can refuse it.
    auto bmp = atlasgen::EncodePictureBmp(Picture(4, 4, [](int, int) { return 1; }), atlasgen::AtlasPalette());
    bmp.push_back(0); // file size field no longer matches
    EXPECT_THROW(atlasgen::PackStillPicture(bmp), std::invalid_argument);
}

TEST(SequencePicture, EveryFrameDecodesToTheFrameDrawn)
{
    std::vector<atlasgen::IndexedPicture> frames;
    // Frame f has its own 30-pixel column of 12, at x = 30 * f, so a frame decoded in place of
    // another would be noticed.
    for (int f = 0; f < 4; ++f)
        frames.push_back(Picture(300, 200, [f](int x, int y) { return (x / 30 == f) ? 12 : ((x + y) % 97 == 0 ? 9 : 255); }));
    const auto block = atlasgen::BuildSequenceBlock(frames, atlasgen::AtlasPalette());
    const Bytes b(block);
    // In a still block this word is the fill value, a pixel of at most 255; a larger one cannot be
    // taken for it.
    EXPECT_GT(b.U16(0), 255);
    EXPECT_EQ(atlasreader::SequenceFrameCount(b), 4);
    // Offsets from here on count from the container, which starts after the first word.
    const Bytes container = b.Sub(2, b.Size() - 2);
    EXPECT_EQ(container.U32(0), 0u);
    EXPECT_EQ(container.U8(6), 255); // the fill byte: the most frequent one
    EXPECT_EQ(container.Text(7, 2), "BM");
    // 300 is a multiple of 4, so the rows have no padding and the pixel data is exactly 300 * 200
    // bytes.
    EXPECT_EQ(container.U32(7 + 2), 1078u + 300 * 200); // one decoded frame
    // The file header takes 14 bytes from offset 7, so the info header starts at 21 with its own
    // size, 40. Its bit count follows 14 bytes further on.
    EXPECT_EQ(container.U32(21), 40u);
    EXPECT_EQ(container.U16(21 + 14), 8);
    // The reader numbers frames from 1, the vector from 0.
    for (int f = 1; f <= 4; ++f) {
        SCOPED_TRACE(f);
        const auto frameFile = atlasreader::DecodeSequenceFrame(b, f);
        const auto decoded = gdi::ReadBmp(frameFile);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->bitmap, atlasgen::ExpandPicture(frames[static_cast<size_t>(f - 1)], atlasgen::AtlasPalette()));
    }
}

TEST(SequencePicture, RefusesFramesItCannotStore)
{
    const auto a = Picture(8, 4, [](int, int) { return 1; });
    const auto narrow = Picture(6, 4, [](int, int) { return 1; });
    const auto other = Picture(8, 5, [](int, int) { return 1; });
    EXPECT_THROW(atlasgen::BuildSequenceBlock({}, atlasgen::AtlasPalette()), std::invalid_argument);
    // One frame alone, so no mismatch with another can be the cause: rows of 6 bytes would need
    // padding to 8.
    EXPECT_THROW(atlasgen::BuildSequenceBlock(std::vector{narrow}, atlasgen::AtlasPalette()), std::invalid_argument);
    EXPECT_THROW(atlasgen::BuildSequenceBlock(std::vector{a, other}, atlasgen::AtlasPalette()), std::invalid_argument);
}

TEST(LabelRecord, LayoutOfMarkersLabelsAndOverlay)
{
    atlasgen::LabelRecord record;
    record.refWidth = 439;
    record.refHeight = 400;
    // The last number of each marker is its label, and each label lists its markers; both count
    // from 1 and have to agree.
    record.markers = {{200, 100, atlasgen::kNoAngle, 1}, {50, 60, 135, 2}, {51, 61, atlasgen::kNoAngle, 2}};
    record.labels = {{"Hepar [Leber]", {1}}, {"*Lobus dexter*", {2, 3}}};
    atlasgen::OverlayEntry text;
    text.type = 't';
    text.x = 5;
    text.y = 6;
    text.text = "#kranial";
    atlasgen::OverlayEntry stroke;
    stroke.type = 's';
    stroke.length = 40;
    stroke.angle = 90;
    stroke.penStyle = 3;
    atlasgen::OverlayEntry ellipse;
    ellipse.type = 'c';
    ellipse.radiusX = 20;
    ellipse.radiusY = 10;
    atlasgen::OverlayEntry bracket;
    bracket.type = 'B';
    bracket.length = 77;
    record.overlay = {text, stroke, ellipse, bracket};

    const auto bytes = atlasgen::EncodeLabelRecord(record);
    const auto parsed = atlasreader::ParseLabelRecord(Bytes(bytes));
    EXPECT_EQ(parsed.refWidth, 439);
    EXPECT_EQ(parsed.refHeight, 400);
    EXPECT_EQ(parsed.markersStart, 12);
    // A point takes 7 bytes, an arrow 9, as it also stores its angle. The markers end at 12 + 23 =
    // 35.
    EXPECT_EQ(parsed.markersEnd, 12 + 7 + 9 + 7);
    EXPECT_EQ(parsed.labelCount, 2);
    // Each label has a length byte, its text, a 2-byte marker count and 2 bytes per marker: 18 and
    // 21 bytes here, so the labels end at 74.
    EXPECT_EQ(parsed.labelsEnd, parsed.markersEnd + (1 + 13 + 2 + 2) + (1 + 14 + 2 + 4));
    ASSERT_EQ(parsed.markers.size(), 3u);
    EXPECT_EQ(parsed.markers[0].type, 'p');
    EXPECT_EQ(parsed.markers[1].type, 'a');
    EXPECT_EQ(parsed.markers[1].angle, 135);
    EXPECT_EQ(parsed.markers[2].label, 2);
    ASSERT_EQ(parsed.labels.size(), 2u);
    EXPECT_EQ(parsed.labels[1].text, "*Lobus dexter*");
    EXPECT_EQ(parsed.labels[1].markers, (std::vector<uint16_t>{2, 3}));
    ASSERT_EQ(parsed.overlay.size(), 4u);
    EXPECT_EQ(parsed.overlay[0].text, "#kranial");
    // The reader's a and b depend on the entry type: length and angle for a stroke, the two radii
    // for an ellipse.
    EXPECT_EQ(parsed.overlay[1].a, 40);
    EXPECT_EQ(parsed.overlay[1].b, 90);
    EXPECT_EQ(parsed.overlay[1].penStyle, 3);
    EXPECT_EQ(parsed.overlay[2].b, 10);
    EXPECT_EQ(parsed.overlay[3].type, 'B');
    EXPECT_EQ(parsed.overlay[3].a, 77);
}

TEST(LabelRecord, FrameReferencesSayTheFrameAndOnlyTheStartMarkerIsAPoint)
{
    struct Case {
        int frame, frameCount;
    } cases[] = {{1, 6}, {2, 6}, {5, 6}, {6, 6}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const int v = atlasgen::FrameReferenceValue(c.frame, c.frameCount);
        // Values from 31000 up count back from the last frame, lower ones forward from the first:
        // with 6 frames, 31004 and 30999 both mean frame 2. 31000 itself is the last frame, so
        // frame 1 of 6 has to be 31005.
        const int decoded = v >= 31000 ? c.frameCount - (v - 31000) : 31001 - v;
        EXPECT_GE(v, 30001);
        EXPECT_EQ(decoded, c.frame);
        const atlasgen::Marker m = atlasgen::FrameReferenceMarker(v, 1);
        // The value is spread over both coordinates, and only their sum counts.
        EXPECT_EQ(m.x + m.y, v);
        EXPECT_NE(m.angle, atlasgen::kNoAngle); // an arrow: never taken for the start frame
    }
    // The label loader takes point markers above 31000 for the start frame;
    // the other reader counts from 31000 itself: the writer stays above it.
    const int start = atlasgen::StartFrameValue(2, 6);
    EXPECT_GT(start, 31000);
    EXPECT_EQ(6 - (start - 31000), 2);
    EXPECT_EQ(atlasgen::StartFrameMarker(start).angle, atlasgen::kNoAngle);
    // The last frame would give 31000 + 6 - 6 = 31000, which is not above 31000, so it cannot be
    // stored as a start frame.
    EXPECT_THROW(atlasgen::StartFrameValue(6, 6), std::invalid_argument);
    EXPECT_THROW(atlasgen::FrameReferenceValue(7, 6), std::invalid_argument);
}

TEST(LabelRecord, RefusesWhatTheFormatCannotHold)
{
    atlasgen::LabelRecord tooMany;
    tooMany.markers.resize(301);
    EXPECT_THROW(atlasgen::EncodeLabelRecord(tooMany), std::length_error);

    atlasgen::LabelRecord longText;
    // The length byte before a label's text ends at 255.
    longText.labels = {{std::string(256, 'x'), {}}};
    EXPECT_THROW(atlasgen::EncodeLabelRecord(longText), std::length_error);

    atlasgen::LabelRecord missingMarker;
    // The label names marker 1, but the record has no markers.
    missingMarker.labels = {{"A", {1}}};
    EXPECT_THROW(atlasgen::EncodeLabelRecord(missingMarker), std::invalid_argument);
}

} // namespace
