#pragma once
// TShape: a windowless rectangle, rounded rectangle or ellipse, outlined
// with its Pen and filled with its Brush. The outline lies inside the
// bounds whatever the pen's width; the square and circle kinds take the
// largest square that fits, centred.

#include "platform/vcl/Brush.h"
#include "platform/vcl/GraphicControl.h"
#include "platform/vcl/Pen.h"

namespace vcl {

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* owner);
    ~TShape() override;

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    TPen* Pen() { return &pen_; }
    void SetPen(const TPen& pen) { pen_.Assign(pen); }
    TBrush* Brush() { return &brush_; }
    void SetBrush(const TBrush& brush) { brush_.Assign(brush); }

    // The box the outline is drawn in (control coordinates).
    win::RECT ShapeRect() const;

protected:
    void Paint() override;

private:
    TShapeType shape_ = stRectangle;
    TPen pen_;
    TBrush brush_;
};

} // namespace vcl
