// Images: where the picture goes (corner, centre, stretched), transparency
// keyed on the bottom-left pixel, and AutoSize.

#include "ButtonTestSupport.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Image.h"

namespace zf::test {
namespace {

using namespace vcl;

class ImageTest : public HostedControlTest {
protected:
    void SetUp() override
    {
        HostedControlTest::SetUp();
        // The control is larger than its picture in both directions, 60 x 40 against 20 x 10, so
        // that corner, centre and stretch give different pixels.
        image = Put<TImage>(10, 10, 60, 40);
        // 20 x 10: a red square on an aqua background.
        TBitmap* b = image->Picture()->Bitmap();
        b->SetSize(20, 10);
        b->Canvas()->Brush()->SetColor(clAqua);
        b->Canvas()->FillRect({0, 0, 20, 10});
        b->Canvas()->Brush()->SetColor(clRed);
        b->Canvas()->FillRect({5, 2, 15, 8});
        image->Invalidate();
    }
    TImage* image = nullptr;
};

TEST_F(ImageTest, PictureAtTheCornerCentredOrStretched)
{
    EXPECT_EQ(PixelOf(image, 0, 0), Rgb(clAqua));
    EXPECT_EQ(PixelOf(image, 10, 5), Rgb(clRed));
    EXPECT_EQ(PixelOf(image, 30, 20), Rgb(clWhite));
    // The red square runs from 5 to 15 and from 2 to 8, so it has 10 x 6 = 60 pixels.
    EXPECT_EQ(CountPixels(image, clRed), 60);

    image->SetCenter(true);
    // Half the spare room goes to each side: (60 - 20) / 2 = 20 and (40 - 10) / 2 = 15.
    EXPECT_EQ(image->DestRect(), (win::RECT{20, 15, 40, 25}));
    EXPECT_EQ(PixelOf(image, 30, 20), Rgb(clRed));
    EXPECT_EQ(PixelOf(image, 0, 0), Rgb(clWhite));

    image->SetStretch(true);
    // Stretching scales by 3 across and 4 down, so the square becomes 30 x 24. Center is still on
    // but has no room left to act on.
    EXPECT_EQ(CountPixels(image, clRed), 30 * 24);
    EXPECT_EQ(CountPixels(image, clAqua), 60 * 40 - 30 * 24);
}

TEST_F(ImageTest, TransparentBitmapLetsTheParentShowThrough)
{
    image->SetTransparent(true);
    EXPECT_EQ(PixelOf(image, 0, 0), Rgb(clWhite));
    EXPECT_EQ(CountPixels(image, clRed), 60);
    EXPECT_EQ(CountPixels(image, clAqua), 0);
    image->SetStretch(true);
    EXPECT_EQ(CountPixels(image, clRed), 30 * 24);
    // No aqua may be left at the enlarged edges either.
    EXPECT_EQ(CountPixels(image, clAqua), 0);
}

TEST_F(ImageTest, AutoSizeTakesThePicturesSize)
{
    image->SetAutoSize(true);
    EXPECT_EQ(image->Width(), 20);
    EXPECT_EQ(image->Height(), 10);
    // The bitmap is resized behind the control's back; its change has to reach the image for the
    // bounds to follow.
    image->Picture()->Bitmap()->SetSize(30, 12);
    EXPECT_EQ(image->Width(), 30);
    EXPECT_EQ(image->Height(), 12);
}

} // namespace
} // namespace zf::test
