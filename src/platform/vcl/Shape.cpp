/*
 * Draws the shape with its own pen and brush, and invalidates the control when either reports a
 * change. Paint asks ShapeRect for the box, which allows for the pen width and the square kinds,
 * and hands it to the canvas; the rounded kinds go through RoundRectPoints and are drawn as a
 * polygon.
 */
#include "platform/vcl/Shape.h"

#include "platform/vcl/ButtonPropertySetter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vcl {

namespace {

// The outline of a rectangle with quarter-ellipse corners of the given
// diameter, as a polygon; the points lie on the outline's pixels, so that
// filling and outlining it stays inside the box as Rectangle does.
std::vector<win::POINT> RoundRectPoints(const win::RECT& box, int diameter)
{
    const int right = box.right - 1;
    const int bottom = box.bottom - 1;
    // The radius is capped at half of each side so that the corners cannot overlap.
    const double r = std::min({diameter / 2.0, (right - box.left) / 2.0, (bottom - box.top) / 2.0});
    struct Corner {
        double cx, cy, from;
    };
    // Angles are in degrees with y pointing down, so -90 is the top; the corners run clockwise
    // from the upper right, and the polygon's straight sides join them.
    const Corner corners[] = {
        {right - r, box.top + r, -90}, {right - r, bottom - r, 0}, {box.left + r, bottom - r, 90}, {box.left + r, box.top + r, 180}};
    std::vector<win::POINT> points;
    const int steps = std::max(2, static_cast<int>(r));
    for (const Corner& c : corners) {
        for (int i = 0; i <= steps; ++i) {
            const double a = (c.from + 90.0 * i / steps) * std::numbers::pi / 180.0;
            win::POINT p{static_cast<int>(std::lround(c.cx + r * std::cos(a))),
                         static_cast<int>(std::lround(c.cy + r * std::sin(a)))};
            // Rounding can put neighbouring steps on the same pixel; such repeats are dropped.
            // With radius 0 each corner shrinks to one point.
            if (points.empty() || points.back().x != p.x || points.back().y != p.y)
                points.push_back(p);
        }
    }
    return points;
}

} // namespace

TShape::TShape(TComponent* owner)
    : TGraphicControl(owner)
{
    SetBounds(0, 0, 65, 65);
    pen_.OnChange = [this](TObject*) { Invalidate(); };
    brush_.OnChange = [this](TObject*) { Invalidate(); };
}

TShape::~TShape()
{
    pen_.OnChange = nullptr;
    brush_.OnChange = nullptr;
}

void TShape::SetShape(TShapeType shape)
{
    if (SetIfChanged(shape_, shape))
        Invalidate();
}

win::RECT TShape::ShapeRect() const
{
    // A wide pen is centred on the outline: start half of it inside.
    const int penWidth = pen_.Style() == psClear ? 1 : std::max(pen_.Width(), 1);
    // Pen width 5 in a control 65 wide gives x 2 and w 61: the outline runs from 2 to 62 and the
    // pen covers 0 to 64.
    int x = penWidth / 2;
    int y = x;
    int w = Width() - penWidth + 1;
    int h = Height() - penWidth + 1;
    if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
        const int s = std::min(w, h);
        // The spare length is halved to centre the square: 61 by 41 gives s 41 and moves x by 10.
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = h = s;
    }
    return {x, y, x + w, y + h};
}

void TShape::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->SetPen(pen_);
    canvas->SetBrush(brush_);
    const win::RECT r = ShapeRect();
    switch (shape_) {
    case stRectangle:
    case stSquare:
        canvas->Rectangle(r);
        break;
    case stRoundRect:
    case stRoundSquare: {
        const int diameter = std::min(r.right - r.left, r.bottom - r.top) / 4;
        std::vector<win::POINT> points = RoundRectPoints(r, diameter);
        canvas->Polygon(points);
        break;
    }
    case stEllipse:
    case stCircle:
        canvas->Ellipse(r);
        break;
    }
}

} // namespace vcl
