#pragma once
// A figure's pictures in the figure file: its record, and the three-slot
// picture cache (100 %, 200 %, overview strip) that holds them unpacked
// (still pictures) or packed (sequence containers).

#include "platform/vcl/MemoryStream.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace zafirel {

struct TFigureEntry {
    int32_t Offset = 0;    // file position of the first block
    int32_t Size100 = 0;   // the 100 % picture, at Offset
    int32_t Size200 = 0;   // the 200 % picture, after it; 2 or less: none
    int32_t SizeStrip = 0; // the overview strip, after that; 2 or less: none
};

inline constexpr int16_t kStillPicture = -32767; // Frame of a slot holding a still picture (8001h)
inline constexpr int16_t kNoFigure = -1;

struct TPictureSlot {
    std::unique_ptr<vcl::TMemoryStream> Stream;
    int16_t Frame = kStillPicture; // 1 and up: the stream holds a sequence container
    int16_t StartFrame = 1;        // slot 0 only: the frame a sequence rests on
    int16_t Key = kNoFigure;       // the figure whose picture the stream holds
};

// The record read last, and whether its figure has an overview strip.
extern TFigureEntry FigureEntry;
extern bool HasStrip;

// Slot 0: the 100 % picture (or a sequence container), 1: the 200 %
// picture, 2: the overview strip (a bitmap file; Stream and Key only).
extern std::array<TPictureSlot, 3> PictureCache;

// Slot 0's Frame: kStillPicture, or the frame of the sequence shown.
inline int16_t& CurrentFrame() { return PictureCache[0].Frame; }

// Called with true before a slow read (a 200 % picture) and with false
// after it, however it ends: start-up sets it to show the hourglass.
extern std::function<void(bool busy)> OnPictureReadBusy;

// Module initialisation: the current frame a still picture.
void InitPictureCache();
// Every slot a new empty stream, no figure.
void ResetPictureCache();
void FreePictureCache();

// Reads the figure's record into FigureEntry and sets HasStrip; false (and
// nothing changed) without a figure index or for a figure outside it.
bool ReadFigureEntry(int32_t figure);

// Brings the figure's picture for the zoom into slot 0 (zoom up to 100) or
// 1, and its strip into slot 2. Lowers zoom to 100 when the figure has no
// 200 % picture. A damaged block, or one not inside the file, gives an empty
// stream in its slot. False when nothing was read (no index, a figure
// outside it) or the slot's picture is empty; the slots then keep what they
// had, except that an empty picture is keyed to its figure.
bool ReadFigurePicture(int32_t figure, int32_t& zoom);

} // namespace zafirel
