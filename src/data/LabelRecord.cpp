/*
 * Loads one figure's label record and answers questions about its markers and labels from the
 * bytes as read. LoadLabelRecord finds the record through the label index, checks its header, then
 * walks the marker and label sections once to note the offset of each entry that lies whole in its
 * section. The lookups take 1-based numbers, go through those offsets and decode the fields anew
 * on each call. They share the global record, header and tables, so they answer for the figure
 * loaded last. MarkerPos also depends on the current PictureView, and the hit tests build on it.
 */
#include "data/LabelRecord.h"

#include "data/Texts.h"

#include "data/ArrowHead.h"
#include "data/AtlasStore.h"
#include "data/ByteView.h"
#include "data/FigurePictures.h"
#include "data/IndexFile.h"
#include "data/PictureView.h"

#include "platform/gdi/Regions.h"
#include "platform/gdi/Objects.h"

#include <cstdlib>

namespace zafirel {

TLabelHeader LabelHeader;
std::array<uint16_t, kMaxMarkers + 1> MarkerTable{};
std::array<uint16_t, kMaxLabels + 1> LabelTable{};
int16_t LabelCount = 0;
int32_t LabelFigure = -1;
int16_t RecordStartFrame = 1;

namespace {

constexpr int32_t kPointMarkerSize = 7;
constexpr int32_t kDirectedMarkerSize = 9;
constexpr uint8_t kPointMarker = 'p';
constexpr int16_t kLegendReferenceText = 300;

ByteView Record()
{
    return ViewOf(LabelRecord.get());
}

bool IsLabelFigure(int32_t figure)
{
    return LabelIndex && LabelFile && figure >= 0 && figure < FigureCount && figure < LabelIndexCount();
}

// The record's place in the label file.
bool RecordPlace(int32_t figure, int64_t& offset, int64_t& length)
{
    if (!IsLabelFigure(figure))
        return false;
    // The fields are dereferenced without a test of their own, so IsLabelFigure has to come first:
    // it keeps the figure inside the index.
    const ByteView entry = ViewOf(*LabelIndex).From(int64_t{figure} * kLabelRecordSize);
    offset = *entry.U32(0);
    length = *entry.U16(4);
    return true;
}

TLabelHeader ReadHeader(ByteView bytes)
{
    return {*bytes.U16(0), *bytes.U16(2), *bytes.U16(4), *bytes.U16(6), *bytes.U16(8), *bytes.U16(10)};
}

// The later walks rely on this order of the sections: header, markers, labels, all inside the
// record. Equal offsets are allowed and mean an empty section.
bool HeaderFits(const TLabelHeader& h, size_t length)
{
    return length >= kLabelHeaderSize && h.MarkersStart >= kLabelHeaderSize && h.MarkersStart <= h.MarkersEnd &&
           h.MarkersEnd <= h.LabelsEnd && h.LabelsEnd <= length;
}

int32_t MarkerSize(uint8_t type)
{
    // Both kinds hold a type byte, X, Y and, in the last two bytes, the label number: 1 + 2 + 2 +
    // 2 = 7. A directed marker has its angle after Y, which makes 9.
    return type == kPointMarker ? kPointMarkerSize : kDirectedMarkerSize;
}

// Bytes of the label entry at offset: length byte, text, count, numbers.
int32_t LabelEntrySize(ByteView bytes, int32_t offset)
{
    const auto length = bytes.U8(offset);
    const auto count = length ? bytes.U16(offset + 1 + *length) : std::nullopt;
    // The text "Arm" with two markers takes 1 + 3 + 2 + 4 = 10 bytes. The size is -1 when the
    // length byte or the count lies outside the view.
    return count ? 1 + *length + 2 + 2 * *count : -1;
}

void ReadMarkers(ByteView record)
{
    // The view ends where the section ends, not the record, so Has turns down a marker that would
    // run on into the labels.
    const ByteView markers = ByteView(record.Bytes(0, LabelHeader.MarkersEnd));
    int32_t p = LabelHeader.MarkersStart;
    while (p < LabelHeader.MarkersEnd && MarkerTable[0] < kMaxMarkers) {
        const uint8_t type = *markers.U8(p);
        if (!markers.Has(p, MarkerSize(type)))
            break;
        // Entry 0 is the count and is raised first, so it is also the index of the new entry. The
        // offset fits 16 bits because it is below MarkersEnd.
        MarkerTable[++MarkerTable[0]] = static_cast<uint16_t>(p);
        if (type == kPointMarker) {
            // Stored X 15500 and Y 15503 give start frame 31003. The sum is cut to 16 bits, so one
            // above 32767 turns negative and is not taken. If several markers qualify, the last
            // one counts.
            const auto sum = static_cast<int16_t>(*markers.I16(p + 1) + *markers.I16(p + 3));
            if (sum >= kStartFrameReference)
                RecordStartFrame = sum;
        }
        p += MarkerSize(type);
    }
}

void ReadLabels(ByteView record)
{
    const ByteView labels = ByteView(record.Bytes(0, LabelHeader.LabelsEnd));
    int32_t p = LabelHeader.MarkersEnd;
    while (p < LabelHeader.LabelsEnd && LabelTable[0] < kMaxLabels) {
        const int32_t size = LabelEntrySize(labels, p);
        // The walk ends at the first bad entry, since the place of the next one is known only from
        // this one's size.
        if (size < 0 || !labels.Has(p, size))
            break;
        LabelTable[++LabelTable[0]] = static_cast<uint16_t>(p);
        p += size;
    }
}

bool IsMarker(int16_t index)
{
    return index >= 1 && index <= MarkerTable[0];
}

bool IsLabel(int16_t label)
{
    return label >= 1 && label <= LabelTable[0];
}

} // namespace

void ClearLabelRecord()
{
    // The stream object stays and only its contents go; LoadLabelRecord reads nothing while
    // LabelRecord is null.
    if (LabelRecord)
        LabelRecord->Clear();
    LabelHeader = {};
    MarkerTable.fill(0);
    LabelTable.fill(0);
    LabelCount = 0;
    RecordStartFrame = 1;
}

void ResetLabelRecord()
{
    ClearLabelRecord();
    LabelFigure = -1;
}

bool LoadLabelRecord(int32_t figure)
{
    ClearLabelRecord();
    // Must be compared before LabelFigure is overwritten on the next line.
    const bool newFigure = figure != LabelFigure;
    LabelFigure = figure;
    int64_t offset = 0, length = 0;
    std::unique_ptr<vcl::TMemoryStream> block;
    if (LabelRecord && RecordPlace(figure, offset, length))
        block = ReadFileBlock(LabelFile.get(), offset, length);
    const ByteView bytes = ViewOf(block.get());
    const bool loaded = bytes.Has(0, kLabelHeaderSize) && HeaderFits(ReadHeader(bytes), bytes.Size());
    if (loaded) {
        // The move hands over the stream object itself, so bytes still views the same memory for
        // the calls below.
        LabelRecord = std::move(block);
        LabelHeader = ReadHeader(bytes);
        ReadMarkers(bytes);
        ReadLabels(bytes);
        // This counts the entries found, which can be fewer than the header's LabelCount that
        // LabelCountOf returns.
        LabelCount = static_cast<int16_t>(LabelTable[0]);
    } else {
        // Forgetting the figure makes the next try at it count as new, so a later success still
        // sets the start frame.
        LabelFigure = -1;
    }
    // This also runs after a failed load, where ClearLabelRecord has left RecordStartFrame at 1.
    if (newFigure)
        PictureCache[0].StartFrame = RecordStartFrame;
    return loaded;
}

int32_t LabelCountOf(int32_t figure)
{
    int64_t offset = 0, length = 0;
    if (!RecordPlace(figure, offset, length) || length < kLabelHeaderSize)
        return 0;
    // A record that does not lie whole in the file loads empty: no labels.
    try {
        if (offset + length > LabelFile->Size())
            return 0;
    } catch (...) {
        return 0;
    }
    const std::unique_ptr<vcl::TMemoryStream> header = ReadFileBlock(LabelFile.get(), offset, kLabelHeaderSize);
    return header ? ReadHeader(ViewOf(*header)).LabelCount : 0;
}

std::string_view LabelStoredText(int16_t index)
{
    if (!IsLabel(index))
        return {};
    const ByteView record = Record();
    const int32_t p = LabelTable[index];
    // ReadLabels admitted only whole entries, so the length byte and the text are known to be
    // there once IsLabel has passed.
    const std::span<const uint8_t> text = record.Bytes(p + 1, *record.U8(p));
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

std::string LabelText(int16_t index)
{
    std::string text(LabelStoredText(index));
    // The emptiness test guards front and back. A text that is a single "*" passes as well.
    if (!text.empty() && text.front() == '*' && text.back() == '*') {
        // Without a string table (tests of the store alone) there is no suffix.
        const std::string suffix = LoadText(kLegendReferenceText);
        if (suffix.empty())
            return text;
        text += ' ';
        text += suffix;
        if (text.size() > 255)
            text.resize(255);
    }
    return text;
}

int16_t LabelMarkerCount(int16_t label)
{
    if (!IsLabel(label))
        return 0;
    const ByteView record = Record();
    const int32_t p = LabelTable[label];
    return static_cast<int16_t>(*record.U16(p + 1 + *record.U8(p)));
}

int16_t LabelMarker(int16_t label, int16_t j)
{
    if (j < 1 || j > LabelMarkerCount(label))
        return 0;
    const ByteView record = Record();
    const int32_t p = LabelTable[label];
    // For an entry at 100 with a 3-letter text the count is at 104, marker 1 at 106 and marker 2
    // at 108. The count word takes the place of j = 0, which is why j starts at 1.
    return static_cast<int16_t>(*record.U16(p + 1 + *record.U8(p) + 2 * j));
}

int16_t MarkerLabel(int16_t index)
{
    if (!IsMarker(index))
        return 0;
    const ByteView record = Record();
    const int32_t p = MarkerTable[index];
    return static_cast<int16_t>(*record.U16(p + MarkerSize(*record.U8(p)) - 2));
}

bool MarkerEntry(int16_t index, int16_t& x, int16_t& y, int16_t& angle)
{
    if (!IsMarker(index))
        return false;
    const ByteView record = Record();
    const int32_t p = MarkerTable[index];
    x = *record.I16(p + 1);
    y = *record.I16(p + 3);
    angle = *record.U8(p) == kPointMarker ? kPointMarkerAngle : *record.I16(p + 5);
    return true;
}

bool MarkerPos(int16_t index, int16_t& x, int16_t& y, int16_t& angle)
{
    int16_t rx = 0, ry = 0, a = 0;
    if (!MarkerEntry(index, rx, ry, a))
        return false;
    // A frame reference skips the scaling and the test for a zero reference size, so it is
    // returned even from a record without one.
    if (static_cast<int16_t>(rx + ry) < kFrameReference) {
        if (LabelHeader.RefWidth == 0 || LabelHeader.RefHeight == 0)
            return false;
        const TPictureView& view = PictureView;
        // With a reference width of 1000 and a picture 500 wide, X 300 becomes 150; an offset of
        // 10 and a scroll of 40 then give 120.
        rx = static_cast<int16_t>(RoundHalfEven(static_cast<double>(view.PicWidth) / LabelHeader.RefWidth * rx) +
                                  view.OffsetX - view.ScrollX);
        ry = static_cast<int16_t>(RoundHalfEven(static_cast<double>(view.PicHeight) / LabelHeader.RefHeight * ry) +
                                  view.OffsetY - view.ScrollY);
    }
    x = rx;
    y = ry;
    angle = a;
    return true;
}

int16_t BestMarkerOfLabel(int16_t label, int16_t& x, int16_t& y, int16_t& angle, const win::RECT& rect)
{
    const int16_t count = LabelMarkerCount(label);
    if (count <= 0)
        return 0;
    int16_t best = 1;
    // Needed because by starts at 0: without it no marker with a positive y could ever win.
    bool found = false;
    int16_t bx = 0, by = 0, ba = kPointMarkerAngle;
    for (int16_t k = 1; k <= count; ++k) {
        int16_t mx = 0, my = 0, ma = 0;
        // A label may name a marker number that is not in the table; MarkerPos refuses it and the
        // search goes on.
        if (!MarkerPos(LabelMarker(label, k), mx, my, ma))
            continue;
        const bool inside = mx >= rect.left && mx < rect.right && my >= rect.top && my < rect.bottom;
        // The strict comparison keeps the earlier marker when two have the same y.
        if (inside && (!found || my < by)) {
            found = true;
            best = k;
            bx = mx;
            by = my;
            ba = ma;
        }
    }
    x = bx;
    y = by;
    angle = ba;
    return best;
}

int16_t MarkerAtPoint(int32_t x, int32_t y)
{
    // Where markers overlap, the one with the lowest number is returned.
    for (int16_t index = 1; index <= MarkerTable[0]; ++index) {
        int16_t mx = 0, my = 0, angle = 0;
        if (!MarkerPos(index, mx, my, angle))
            continue;
        if (angle == kPointMarkerAngle) {
            if (std::abs(x - mx) <= 3 && std::abs(y - my) <= 3)
                return index;
            continue;
        }
        // The head's corners lie within its length of the tip on both axes,
        // and so does every pixel of its region: farther off, none is made.
        if (std::abs(x - mx) > kArrowLength || std::abs(y - my) > kArrowLength)
            continue;
        TArrowHead head;
        ArrowHead(head, mx, my, angle, kArrowSpread, kArrowLength);
        win::HRGN region = win::CreatePolygonRgn(head.data(), 3, win::WINDING);
        const bool hit = region && win::PtInRegion(region, x, y);
        // Freed before the hit is acted on, since returning first would leak the region handle. If
        // no region could be made, the marker counts as not hit.
        if (region)
            win::DeleteObject(region);
        if (hit)
            return index;
    }
    return 0;
}

} // namespace zafirel
