#pragma once
// Where a part of a drawing lands in a picture: the area is scaled to fit
// the picture and centred in it.

#include "atlasgen/SvgDocument.h"

namespace atlasgen {

struct PixelRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

class ViewGeometry {
public:
    ViewGeometry(const UnitRect& area, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The crop at a zoom factor (1 for the 100 % picture, 2 for the 200 % one).
    Crop CropAt(double factor) const { return {crop_.left, crop_.top, crop_.scale * factor}; }
    double Scale() const { return crop_.scale; }

    double X(double unitX) const { return (unitX - crop_.left) * crop_.scale; }
    double Y(double unitY) const { return (unitY - crop_.top) * crop_.scale; }
    PixelRect ToPixels(const UnitRect& r) const { return {X(r.left), Y(r.top), X(r.right), Y(r.bottom)}; }

private:
    int width_;
    int height_;
    Crop crop_;
};

} // namespace atlasgen
