#pragma once
// A figure's overlay graphics in reference coordinates: texts and strokes
// at places given as fractions of the picture; ellipses around a
// structure's extent (5 pixels wider on each side); brackets along one of
// its sides, 5 pixels out, as long as that side. Everything stays inside the
// picture.

#include "atlasgen/Catalog.h"
#include "atlasgen/LabelRecord.h"
#include "atlasgen/ViewGeometry.h"

namespace atlasgen {

// Texts in the language's version, Windows-1252.
OverlayEntry PlaceOverlay(const OverlaySpec& spec, Drawing drawing, const ViewGeometry& view, size_t language);

} // namespace atlasgen
