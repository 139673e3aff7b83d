#pragma once
// Where a figure's markers go: inside the structures they name, where the
// structure shows its own fill in the picture as stored (not on its
// outline, nor under lines of the drawing drawn over it); a structure too
// small to show any fill gets the deepest point of its visible area.
// Arrows point away from the picture's centre and stay inside it.

#include "atlasgen/Catalog.h"
#include "atlasgen/LabelRecord.h"
#include "atlasgen/StructureMap.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace atlasgen {

class MarkerPlacer {
public:
    // painted: the drawing ids painted in the picture; picture: the 100 %
    // picture as stored (a sequence's resting frame).
    MarkerPlacer(const FigureSpec& spec, const ViewGeometry& view, const std::vector<std::string>& painted,
                 const gdi::Bitmap& picture);

    // Throws std::runtime_error when the structure does not show in the window.
    Marker Place(const MarkerSpec& m, std::string_view labelStructure, uint16_t label);

private:
    struct Masks {
        std::vector<uint8_t> visible, fill;
    };
    const Masks& MasksOf(std::string_view key);

    const FigureSpec& spec_;
    StructureMap map_;
    const gdi::Bitmap& picture_;
    std::map<std::string_view, Masks> masks_;
};

// The shaft's angle of an arrow at p: the spec's, or away from the centre in
// steps of 15 degrees; turned when the arrow would leave the picture.
int16_t ArrowAngle(const PixelPoint& p, const MarkerSpec& spec, int width, int height);

} // namespace atlasgen
