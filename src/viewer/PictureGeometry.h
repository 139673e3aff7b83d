#pragma once
// The arithmetic of the picture's place in its box: centring a smaller
// picture with margins, the scroll range of a larger one, panning with the
// mouse or the keys, and keeping the picture point under the pointer when
// the zoom changes.

#include "data/PictureView.h"

#include "platform/kernel/WinTypes.h"

#include <cstdint>

namespace zafirel {

inline constexpr int16_t kNoPan = -32767;

// A picture of picWidth x picHeight in a box of boxWidth x boxHeight:
// unscrolled, centred on each axis where it is smaller than the box,
// scrollable where it is larger. A pan being made keeps its anchor.
void PlacePicture(TPictureView& view, int32_t picWidth, int32_t picHeight, int boxWidth, int boxHeight);

// A press of the left button alone starts a pan of a pannable picture at
// (x, y); false when no pan starts.
bool StartPan(TPictureView& view, bool leftButtonOnly, int x, int y);
// A move with the left button alone during a pan: the picture follows the
// pointer within its scroll range, and the anchor moves only by what was
// applied, so the grabbed pixel stays under the pointer once it is back.
// True when the picture moved.
bool PanPicture(TPictureView& view, int x, int y);
void EndPan(TPictureView& view);
// Scrolls by (dx, dy) within the range (the arrow keys); true when it moved.
bool ScrollPicture(TPictureView& view, int dx, int dy);

// The picture pixel under box point p.
win::POINT PicturePointAt(const TPictureView& view, win::POINT p);
// A picture point at oldZoom as it lies at newZoom; unchanged when oldZoom
// is not a zoom.
win::POINT ScalePicturePoint(win::POINT point, int32_t oldZoom, int32_t newZoom);
// Scrolls a newly placed picture so that picturePoint comes under box point
// p, on each axis where the picture is at least as large as the box.
void KeepPointUnder(TPictureView& view, win::POINT picturePoint, win::POINT p, int boxWidth, int boxHeight);

} // namespace zafirel
