/*
 * Finds a figure's neighbours in a packed record list and draws the rose of arrows that stands for
 * them. CollectNeighbors fills the global table and returns a mask of the kinds found; the drawing
 * functions need only that mask, in which each arrow has its bit.
 */
#include "viewer/Windrose.h"

#include "platform/vcl/Canvas.h"

namespace zafirel {

// Only the first WindroseCount entries are valid; later ones may be left over from an earlier
// figure.
std::array<TWindroseEntry, kWindroseRoom> WindroseTable{};
uint8_t WindroseCount = 0;

namespace {

constexpr int64_t kFirstRecord = 2;
constexpr int64_t kRecordSize = 3;
constexpr vcl::TColor kArrowOn = 0x00FF0000; // blue
constexpr vcl::TColor kCentre = 0x00808080;

// Start, tip, two barbs.
struct TArrowShape {
    uint8_t Bit;
    win::POINT Start, Tip, Barb1, Barb2;
};
constexpr std::array<TArrowShape, 6> kArrows{{
    {kWindroseLeft, {10, 11}, {2, 11}, {4, 13}, {4, 9}},
    {kWindroseRight, {12, 11}, {20, 11}, {18, 9}, {18, 13}},
    {kWindroseUp, {11, 10}, {11, 2}, {9, 4}, {13, 4}},
    {kWindroseDown, {11, 12}, {11, 20}, {9, 18}, {13, 18}},
    {kWindroseDownLeft, {10, 12}, {4, 18}, {4, 16}, {6, 18}},
    {kWindroseUpRight, {12, 10}, {18, 4}, {16, 4}, {18, 6}},
}};

} // namespace

uint8_t CollectNeighbors(ByteView windrose, int16_t figure, int32_t figureCount)
{
    uint8_t mask = 0;
    WindroseCount = 0;
    bool inGroup = false;
    // A record is a 16-bit number and a kind byte. Kind 0 opens the group of the figure it names,
    // and the records after it are neighbours up to the next kind 0. An incomplete record at the
    // end is ignored.
    for (int64_t at = kFirstRecord; windrose.Has(at, kRecordSize); at += kRecordSize) {
        const auto number = static_cast<int16_t>(*windrose.U16(at));
        const uint8_t kind = *windrose.U8(at + 2);
        if (kind == 0) {
            inGroup = number == figure;
            continue;
        }
        // A neighbour skipped here, also for a full table, adds no bit, so the mask agrees with
        // the table.
        if (!inGroup || number < 0 || number >= figureCount || WindroseCount >= kWindroseRoom)
            continue;
        WindroseTable[WindroseCount++] = {kind, number};
        mask |= kind;
    }
    return mask;
}

void DrawWindroseArrow(vcl::TCanvas& canvas, uint8_t bit, uint8_t mask, int ox, int oy, vcl::TColor offColour)
{
    for (const TArrowShape& a : kArrows) {
        if (a.Bit != bit)
            continue;
        // An arrow without a neighbour is still drawn, in offColour, which also paints over an
        // earlier blue one.
        canvas.Pen()->SetColor((mask & bit) ? kArrowOn : offColour);
        canvas.Pen()->SetWidth(1);
        // One stroke runs along the shaft and round the head back to the tip. At offset (30, 40)
        // the left arrow goes from (40, 51) to (32, 51).
        const std::array<win::POINT, 5> line{{{a.Start.x + ox, a.Start.y + oy},
                                              {a.Tip.x + ox, a.Tip.y + oy},
                                              {a.Barb1.x + ox, a.Barb1.y + oy},
                                              {a.Barb2.x + ox, a.Barb2.y + oy},
                                              {a.Tip.x + ox, a.Tip.y + oy}}};
        canvas.Polyline(line);
    }
}

void DrawWindrose(vcl::TCanvas& canvas, uint8_t mask, int ox, int oy, vcl::TColor offColour)
{
    canvas.Pen()->SetColor(kCentre);
    canvas.Pen()->SetWidth(1);
    canvas.MoveTo(11 + ox, 11 + oy);
    // A line leaves out its end point, so this sets the single pixel in the centre.
    canvas.LineTo(12 + ox, 11 + oy);
    for (const TArrowShape& a : kArrows)
        DrawWindroseArrow(canvas, a.Bit, mask, ox, oy, offColour);
}

} // namespace zafirel
