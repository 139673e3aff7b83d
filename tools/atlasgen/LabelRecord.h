#pragma once
// A figure's label record in the label file: markers, labels and overlay
// graphics, in the reference coordinates of the figure (its 100 % picture).
//
//   0  UInt16 RefWidth     2  UInt16 RefHeight
//   4  UInt16 MarkersStart 6  UInt16 MarkersEnd
//   8  UInt16 LabelCount  10  UInt16 LabelsEnd
//   markers: "p" Int16 X, Int16 Y, UInt16 Label (7 bytes), or
//            kArrowMarkerType Int16 X, Int16 Y, Int16 Angle, UInt16 Label (9 bytes)
//   labels:  UInt8 L, L bytes of text, UInt16 n, n UInt16 marker numbers
//   overlay: type byte, Int16 X, Int16 Y, then by type (see OverlayEntry)
//
// Decisions where the format leaves room: arrows carry the type byte "a";
// MarkersStart is always 12; a frame reference carries its raw value as
// X + Y (X = value div 2). The label loader takes every *point* marker above
// 31000 for the start frame, so the frame references of labels are written as
// arrows (angle 0) and only the start-frame marker is a point marker; it uses
// only values above 31000 (the readers disagree about exactly 31000) and
// belongs to no label (Label 0).

#include <cstdint>
#include <string>
#include <vector>

namespace atlasgen {

constexpr uint8_t kPointMarkerType = 'p';
constexpr uint8_t kArrowMarkerType = 'a';
constexpr int16_t kNoAngle = -32767;
constexpr size_t kMaxMarkers = 300;
constexpr size_t kMaxLabels = 300;

struct Marker {
    int16_t x = 0;
    int16_t y = 0;
    int16_t angle = kNoAngle; // kNoAngle: a point marker
    uint16_t label = 0;       // 1-based label number, 0 none
};

struct Label {
    std::string text;              // Windows-1252, at most 255 bytes
    std::vector<uint16_t> markers; // 1-based marker numbers
};

struct OverlayEntry {
    char type = 't'; // 't', 's', 'c', 'L', 'R', 'T', 'B'
    int16_t x = 0;
    int16_t y = 0;
    std::string text;     // 't'
    int16_t length = 0;   // 's', 'L', 'R', 'T', 'B'
    int16_t angle = 0;    // 's'
    uint8_t penStyle = 0; // 's': 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
    int16_t radiusX = 0;  // 'c'
    int16_t radiusY = 0;  // 'c'
};

struct LabelRecord {
    uint16_t refWidth = 0;
    uint16_t refHeight = 0;
    std::vector<Marker> markers;
    std::vector<Label> labels;
    std::vector<OverlayEntry> overlay;
};

// Raw frame-reference values (X + Y of a marker) for frame f of a sequence of
// frameCount frames: counted up from the first frame (30001..30999, frame
// 31001 - v) where that form exists, else counted back from the last.
int FrameReferenceValue(int frame, int frameCount);
// The raw value of a start-frame marker: always above 31000. Throws when the
// frame is the last one, which that form cannot name.
int StartFrameValue(int frame, int frameCount);
// The marker a label plays its sequence frame with (an arrow, see above).
Marker FrameReferenceMarker(int rawValue, uint16_t label);
// The point marker that gives the sequence its resting frame.
Marker StartFrameMarker(int rawValue);

// Throws std::length_error or std::invalid_argument when the record breaks a
// limit of the format (300 markers or labels, 255-byte texts, 64 KB).
std::vector<uint8_t> EncodeLabelRecord(const LabelRecord& record);

} // namespace atlasgen
