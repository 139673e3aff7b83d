#pragma once
// A figure's label record from the label file: its markers (points and
// arrows on the picture), its labels (structure names with their markers)
// and its overlay graphics. The record stays as read; the lookups seek in
// it by the offsets of two tables, and every read is bounded by it.

#include "platform/kernel/WinTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zafirel {

struct TLabelHeader {
    uint16_t RefWidth = 0; // the reference space of every position
    uint16_t RefHeight = 0;
    uint16_t MarkersStart = 0;
    uint16_t MarkersEnd = 0; // where the label entries begin
    uint16_t LabelCount = 0;
    uint16_t LabelsEnd = 0; // where the overlay entries begin
};
inline constexpr int32_t kLabelHeaderSize = 12;

inline constexpr int32_t kMaxMarkers = 300;
inline constexpr int32_t kMaxLabels = 300;
inline constexpr int16_t kPointMarkerAngle = -32767;
// A marker whose X + Y reaches this is a frame of a sequence, no position.
inline constexpr int16_t kFrameReference = 30000;
// X + Y of a point marker from this on gives the start frame.
inline constexpr int16_t kStartFrameReference = 31000;

extern TLabelHeader LabelHeader;
// [0] the number of entries, [i] the offset of entry i in the record.
extern std::array<uint16_t, kMaxMarkers + 1> MarkerTable;
extern std::array<uint16_t, kMaxLabels + 1> LabelTable;
// The labels of the record (LabelTable[0]); 0 none.
extern int16_t LabelCount;
// The figure whose record is loaded; -1 none.
extern int32_t LabelFigure;
// The record's raw start-frame value: a point marker's X + Y of 31000 and
// up, else 1. Given to picture slot 0's StartFrame when a new figure's
// record is loaded, and only then, so reloading the same record (a resize,
// a new list height) never undoes the frame being shown.
extern int16_t RecordStartFrame;

// Loads the figure's record and fills the tables. No label index, a figure
// outside it, a record that cannot be read, one shorter than its header or
// whose header's offsets are out of order or beyond it: an empty record,
// false. Entries that would cross their section's end are left out, as are
// entries beyond the 300th.
bool LoadLabelRecord(int32_t figure);
// Empties the record and the tables.
void ClearLabelRecord();
// As ClearLabelRecord, and no figure's record was loaded before.
void ResetLabelRecord();

// The header's LabelCount of another figure's record, read from the file;
// 0 without a label index, for a figure outside it, or a record that is
// not whole in the file.
int32_t LabelCountOf(int32_t figure);

// Label index's text as stored, "" when index is outside 1 .. LabelCount.
std::string_view LabelStoredText(int16_t index);
// As shown: a text beginning and ending with "*" (a reference to the
// legend) gets a blank and text 300 appended, cut to 255 characters.
std::string LabelText(int16_t index);
int16_t LabelMarkerCount(int16_t label);
// The j-th (1-based) marker of the label; 0 when j is outside 1 .. count.
int16_t LabelMarker(int16_t label, int16_t j);
int16_t MarkerLabel(int16_t index);

// The marker's stored values: reference X, Y, the angle (point markers
// kPointMarkerAngle). False for an index outside 1 .. marker count.
bool MarkerEntry(int16_t index, int16_t& x, int16_t& y, int16_t& angle);
// The marker's point on the shown picture (PictureView), and its angle. A
// frame reference (X + Y of 30000 or more) comes back unscaled. False, the
// outputs untouched, for an index outside the table, or a position in a
// record whose reference size is 0.
bool MarkerPos(int16_t index, int16_t& x, int16_t& y, int16_t& angle);

// The label's highest marker (smallest y, the first of equals) inside rect
// (left and top inclusive): its place k in the label's list, its point and
// angle. None inside: 1, the point (0, 0) and kPointMarkerAngle. 0 and the
// outputs untouched when the label is outside 1 .. LabelCount or has no
// markers. Markers without a position are passed over.
int16_t BestMarkerOfLabel(int16_t label, int16_t& x, int16_t& y, int16_t& angle, const win::RECT& rect);

// The first marker under the box point: a point marker within 3 pixels in x
// and y, an arrow when the point lies in its head. 0 when none.
int16_t MarkerAtPoint(int32_t x, int32_t y);

} // namespace zafirel
