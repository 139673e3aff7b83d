/*
 * Shorthands for catalogue entries: each fills the OverlaySpec fields its type uses and leaves the
 * others at their defaults. Texts and structure names are kept as views, so the characters behind
 * them must outlive the spec.
 */
#include "atlasgen/Catalog.h"

namespace atlasgen {

OverlaySpec OverlayText(double x, double y, std::string_view de, std::string_view en)
{
    OverlaySpec o;
    o.type = 't';
    o.x = x;
    o.y = y;
    o.textDe = de;
    o.textEn = en;
    return o;
}

OverlaySpec OverlayStroke(double x, double y, int length, int angle, int penStyle)
{
    OverlaySpec o;
    o.type = 's';
    o.x = x;
    o.y = y;
    o.length = length;
    o.angle = angle;
    o.penStyle = penStyle;
    return o;
}

OverlaySpec OverlayEllipse(std::string_view structure)
{
    OverlaySpec o;
    o.type = 'c';
    o.around = structure;
    return o;
}

OverlaySpec OverlayBracket(char side, std::string_view structure)
{
    OverlaySpec o;
    // The side letter is itself the type: 'L', 'R', 'T' or 'B'.
    o.type = side;
    o.around = structure;
    return o;
}

} // namespace atlasgen
