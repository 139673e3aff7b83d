#pragma once
// The markup state that layout and row drawing share while they read a
// view's text; one for the module, since only one view is laid out or drawn
// at a time. Layout sets it at its start, drawing for every row.

#include "platform/vcl/Color.h"

#include <cstdint>

namespace legend {

// One-character font flags: they apply to the next text byte only.
constexpr uint8_t kRaised = 1;
constexpr uint8_t kLowered = 2;
constexpr uint8_t kSymbol = 4;

// -1: none.
constexpr int kNoRecord = -1;

struct TMarkupState {
    int CurrentLine = kNoRecord;           // index of the line being built or drawn
    int CurrentLink = kNoRecord;           // index of the link being built or tested
    uint8_t CharFontFlags = 0;
    int16_t UnderlineOn = 0;
    int16_t CurrentLinkStyle = 0;
    vcl::TColor CurrentColor = 0;          // restored when a link ends
};

TMarkupState& Markup();

} // namespace legend
