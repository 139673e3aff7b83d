#pragma once
// Composing the illustration box off screen: the picture at its place,
// white margins around a picture smaller than the box, the overlay graphics
// and the markers, then copied to the box in one piece.

#include "viewer/Illustration.h"

#include <cstdint>
#include <memory>

namespace vcl {
class TCanvas;
class TFont;
} // namespace vcl

namespace zafirel {

// Which markers the composition draws.
enum class TMarkerSet { All, None, OfLabel };
struct TComposedMarkers {
    TMarkerSet Set = TMarkerSet::All;
    int16_t Label = 0; // OfLabel: the label whose markers are drawn
};
// Outside a quiz all markers unless they are switched off; a quiz of kind 0
// shows them all anyway, one of kind 1 only those of the label asked.
TComposedMarkers MarkersToCompose(bool markersOff, bool quizActive, int16_t quizKind, int16_t askedLabel);

struct TComposeOptions {
    TComposedMarkers Markers;
    bool TransparentMarkers = false;
    // The box's font, which overlay texts start from; null: Arial, 11 pixels, black.
    const vcl::TFont* Font = nullptr;
};

// The composed box as a bitmap of the box's size; null at zoom 0 or for a
// box without area.
std::unique_ptr<vcl::TBitmap> ComposeWorkBitmap(TIllustration& illustration, const TComposeOptions& options);
// Composes and draws the result on the box's canvas at (0, 0). The work
// bitmap's pixels are kept in illustration.WorkBmp for the next paint, so
// a paint makes no new picture of the box's size.
void ComposePicture(vcl::TCanvas& box, TIllustration& illustration, const TComposeOptions& options);

} // namespace zafirel
