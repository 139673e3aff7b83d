/*
 * Serialises a figure's markers, labels and overlay into one byte record, and computes the special
 * marker values that refer to frames of a sequence. A frame number first becomes a raw value,
 * which is then split over a marker's two coordinates; the resulting marker is encoded like any
 * other. Markers and labels refer to each other by 1-based numbers, which the encoder checks in
 * both directions, throwing on the first reference that leads nowhere.
 */
#include "atlasgen/LabelRecord.h"

#include "atlasgen/ByteWriter.h"

#include <stdexcept>
#include <string>

namespace atlasgen {

namespace {

// The length is stored in a single byte, which sets the limit of 255.
void AppendShortText(ByteWriter& w, const std::string& text, const char* what)
{
    if (text.size() > 255)
        throw std::length_error(std::string(what) + " longer than 255 bytes: " + text);
    w.U8(static_cast<uint8_t>(text.size()));
    w.Text(text);
}

void AppendOverlay(ByteWriter& w, const OverlayEntry& e)
{
    w.U8(static_cast<uint8_t>(e.type));
    w.I16(e.x);
    w.I16(e.y);
    // The type byte tells a reader which fields follow, so each case must write exactly the fields
    // of its type.
    switch (e.type) {
    case 't':
        AppendShortText(w, e.text, "overlay text");
        break;
    case 's':
        w.I16(e.length);
        w.I16(e.angle);
        w.U8(e.penStyle);
        break;
    case 'c':
        w.I16(e.radiusX);
        w.I16(e.radiusY);
        break;
    case 'L':
    case 'R':
    case 'T':
    case 'B':
        w.I16(e.length);
        break;
    default:
        throw std::invalid_argument(std::string("unknown overlay type ") + e.type);
    }
}

} // namespace

int FrameReferenceValue(int frame, int frameCount)
{
    if (frame < 1 || frame > frameCount)
        throw std::invalid_argument("frame reference outside the sequence");
    // Frame 2 gives 30999 and frame 1000 gives 30001. Other frames count from the end: of 1200
    // frames, frame 1 gives 31000 + 1199 = 32199.
    if (frame >= 2 && frame <= 1000)
        return 31001 - frame;
    return 31000 + (frameCount - frame);
}

int StartFrameValue(int frame, int frameCount)
{
    // The last frame would give exactly 31000; the one before it gives 31001, the smallest value
    // allowed here.
    if (frame < 1 || frame >= frameCount)
        throw std::invalid_argument("a start frame must lie before the last frame");
    return 31000 + (frameCount - frame);
}

Marker FrameReferenceMarker(int rawValue, uint16_t label)
{
    // Setting an angle is what makes this an arrow: the encoder writes a point marker when it
    // finds kNoAngle.
    Marker m = StartFrameMarker(rawValue);
    m.angle = 0;
    m.label = label;
    return m;
}

Marker StartFrameMarker(int rawValue)
{
    if (rawValue < 30001 || rawValue > 32767)
        throw std::invalid_argument("frame reference value out of range");
    Marker m;
    // The second half takes the remainder, so odd values survive: 31001 splits into 15500 and
    // 15501.
    m.x = static_cast<int16_t>(rawValue / 2);
    m.y = static_cast<int16_t>(rawValue - rawValue / 2);
    return m;
}

std::vector<uint8_t> EncodeLabelRecord(const LabelRecord& record)
{
    if (record.markers.size() > kMaxMarkers)
        throw std::length_error("more than 300 markers in a label record");
    if (record.labels.size() > kMaxLabels)
        throw std::length_error("more than 300 labels in a label record");
    ByteWriter w;
    w.U16(record.refWidth);
    w.U16(record.refHeight);
    w.U16(12);
    // The two end positions are unknown until their sections are written, so zeros hold their
    // places at bytes 6 and 10 and are patched later.
    w.U16(0); // MarkersEnd
    w.U16(static_cast<uint16_t>(record.labels.size()));
    w.U16(0); // LabelsEnd
    for (const Marker& m : record.markers) {
        // Label 0 passes this check, as it means that the marker belongs to no label.
        if (m.label > record.labels.size())
            throw std::invalid_argument("marker of a label that does not exist");
        if (m.angle == kNoAngle) {
            w.U8(kPointMarkerType);
            w.I16(m.x);
            w.I16(m.y);
        } else {
            w.U8(kArrowMarkerType);
            w.I16(m.x);
            w.I16(m.y);
            w.I16(m.angle);
        }
        w.U16(m.label);
    }
    w.PatchU16(6, FitU16(w.Size(), "label record"));
    for (const Label& label : record.labels) {
        AppendShortText(w, label.text, "label text");
        w.U16(static_cast<uint16_t>(label.markers.size()));
        for (uint16_t marker : label.markers) {
            if (marker < 1 || marker > record.markers.size())
                throw std::invalid_argument("label names a marker that does not exist: " + label.text);
            w.U16(marker);
        }
    }
    w.PatchU16(10, FitU16(w.Size(), "label record"));
    for (const OverlayEntry& e : record.overlay)
        AppendOverlay(w, e);
    // The overlay has no end field of its own, so this last check covers it; the label file stores
    // a record's length in 16 bits.
    FitU16(w.Size(), "label record");
    return w.Take();
}

} // namespace atlasgen
