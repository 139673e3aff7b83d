#pragma once
// Drawing the figure's markers over the picture: point markers as a small
// raised square, directed markers as an arrow with a filled head. Positions
// come from MarkerPos, that is from the picture geometry PictureView.

#include <cstdint>

namespace vcl {
class TBitmap;
class TCanvas;
} // namespace vcl

namespace zafirel {

struct TMarkerOptions {
    bool Transparent = false; // point markers show only their frame
    bool Hidden = false;      // markers are off: only a highlighted one is seen
};

// A marker at box point (x, y); angle kPointMarkerAngle for a point marker.
void DrawMarkerAt(vcl::TCanvas& canvas, int x, int y, int16_t angle, bool selected, bool transparent);
// Marker index, normal or selected; nothing when it has no position (or is
// a frame reference, which marks no point of the picture).
void DrawMarker(vcl::TCanvas& canvas, bool selected, int16_t index, bool transparent);
// Back to the normal look; with markers hidden the picture under the marker
// is put back instead (a white square where the picture has a margin).
// Overlay graphics under it are not restored: the caller draws them again.
void UnhighlightMarker(vcl::TCanvas& canvas, int16_t index, const TMarkerOptions& options, vcl::TBitmap& picture);

} // namespace zafirel
