#pragma once
// The overlay graphics of the loaded label record, read one entry at a
// time from where the label entries end to the end of the record.

#include <cstdint>
#include <string_view>

namespace zafirel {

struct TOverlayEntry {
    char Type = 0;     // 't' text, 's' stroke, 'c' ellipse, 'L' 'R' 'T' 'B' brackets, other: nothing drawn
    int16_t X = 0;     // reference coordinates
    int16_t Y = 0;
    std::string_view Text; // 't': valid while the record stays loaded
    int16_t Length = 0;    // 's' and the brackets
    int16_t Angle = 0;     // 's', degrees
    uint8_t PenStyle = 0;  // 's'
    int16_t RadiusX = 0;   // 'c'
    int16_t RadiusY = 0;
};

// Reads the entry at position (start with OverlayStart()) and moves
// position past it. False at the end of the record, and for an entry that
// would run past it (the rest of the record is then left out).
bool NextOverlayEntry(int32_t& position, TOverlayEntry& entry);
int32_t OverlayStart();

} // namespace zafirel
