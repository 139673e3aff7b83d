// Shapes: the outline inside the bounds for every pen width, the fill, the
// one-pixel line a narrow rectangle makes, squares and circles centred.

#include "ButtonTestSupport.h"

#include "platform/vcl/Shape.h"

#include <string>

namespace zf::test {
namespace {

using namespace vcl;

// Draws a TShape of 40 x 20 with a yellow brush on a white host and checks single pixels of it.
// Tests change pen, brush, bounds or kind and read the screen straight afterwards. Pixel
// coordinates count from the shape's top left corner and may lie outside it, which is how the
// tests look at the host next to the shape.
class ShapeTest : public HostedControlTest {
protected:
    void SetUp() override
    {
        HostedControlTest::SetUp();
        shape = Put<TShape>(10, 10, 40, 20);
        shape->Brush()->SetColor(clYellow);
    }
    TShape* shape = nullptr;
};

// Pairs a pen width with the thickness expected on screen; width 0 still draws one pixel.
struct PenCase {
    int width;
    int outline; // pixels of pen from the edge
};

class ShapePenTest : public ShapeTest, public ::testing::WithParamInterface<PenCase> {};

// Walks inwards from the left, right and bottom edges along the middle row and column. For width
// 3, pixels 0, 1 and 2 are pen and pixel 3 must already be fill, so an outline that is too thick
// fails as well as one that is too thin.
TEST_P(ShapePenTest, OutlineStaysInsideTheBounds)
{
    const PenCase& c = GetParam();
    shape->Pen()->SetColor(clBlue);
    shape->Pen()->SetWidth(c.width);
    for (int i = 0; i < c.outline; ++i) {
        EXPECT_EQ(PixelOf(shape, i, 10), Rgb(clBlue)) << "width " << c.width << ", left " << i;
        EXPECT_EQ(PixelOf(shape, 39 - i, 10), Rgb(clBlue)) << "width " << c.width << ", right " << i;
        EXPECT_EQ(PixelOf(shape, 20, 19 - i), Rgb(clBlue)) << "width " << c.width << ", bottom " << i;
    }
    EXPECT_EQ(PixelOf(shape, c.outline, 10), Rgb(clYellow)) << "width " << c.width;
    EXPECT_EQ(PixelOf(shape, 40, 10), Rgb(clWhite)) << "nothing beyond the bounds";
}

INSTANTIATE_TEST_SUITE_P(Pens, ShapePenTest, ::testing::Values(PenCase{0, 1}, PenCase{1, 1}, PenCase{3, 3}, PenCase{5, 5}));

TEST_F(ShapeTest, ANarrowRectangleIsALineAndAClearBrushShowsTheParent)
{
    // The line between picture and label list: 1 x 40, cosmetic pen.
    shape->SetBounds(10, 10, 1, 40);
    shape->Pen()->SetColor(clGreen);
    shape->Pen()->SetWidth(0);
    shape->Brush()->SetStyle(bsClear);
    // At one pixel wide the outline is all there is: 40 rows of one pixel each.
    EXPECT_EQ(CountPixels(shape, clGreen), 40);
    EXPECT_EQ(PixelOf(shape, 1, 5), Rgb(clWhite));

    // Back at full size with the same clear brush, the middle shows the white host while the
    // outline stays green.
    shape->SetBounds(10, 10, 40, 20);
    EXPECT_EQ(PixelOf(shape, 20, 10), Rgb(clWhite));
    EXPECT_EQ(PixelOf(shape, 0, 10), Rgb(clGreen));
}

// In bounds of 40 x 20 the square has a side of 20 and starts at (40 - 20) / 2 = 10, so it spans
// 10..30. The ellipse and the rounded rectangle use the whole bounds instead.
TEST_F(ShapeTest, SquareKindsTakeTheLargestCentredSquare)
{
    shape->SetShape(stCircle);
    EXPECT_EQ(shape->ShapeRect(), (win::RECT{10, 0, 30, 20}));
    EXPECT_EQ(PixelOf(shape, 5, 10), Rgb(clWhite));
    EXPECT_EQ(PixelOf(shape, 20, 10), Rgb(clYellow));
    EXPECT_EQ(PixelOf(shape, 10, 10), Rgb(clBlack)) << "the circle's left point";
    EXPECT_EQ(PixelOf(shape, 11, 1), Rgb(clWhite)) << "outside the circle's corner";

    shape->SetShape(stEllipse);
    EXPECT_EQ(PixelOf(shape, 0, 10), Rgb(clBlack));
    EXPECT_EQ(PixelOf(shape, 0, 0), Rgb(clWhite));

    shape->SetShape(stRoundRect);
    EXPECT_EQ(PixelOf(shape, 0, 0), Rgb(clWhite)) << "the corner is rounded off";
    EXPECT_EQ(PixelOf(shape, 20, 0), Rgb(clBlack));
    EXPECT_EQ(PixelOf(shape, 0, 10), Rgb(clBlack));
    EXPECT_EQ(PixelOf(shape, 39, 10), Rgb(clBlack));
    EXPECT_EQ(PixelOf(shape, 20, 19), Rgb(clBlack));
    EXPECT_EQ(PixelOf(shape, 20, 10), Rgb(clYellow));

    shape->SetShape(stSquare);
    EXPECT_EQ(PixelOf(shape, 10, 0), Rgb(clBlack));
    // The right and bottom edges are exclusive, so (29, 19) is the last outline pixel and x 30
    // belongs to the host.
    EXPECT_EQ(PixelOf(shape, 29, 19), Rgb(clBlack));
    EXPECT_EQ(PixelOf(shape, 30, 10), Rgb(clWhite));
}

} // namespace
} // namespace zf::test
