/*
 * Checks icons and pictures by building, saving, copying and drawing them, then reading pixels
 * back. MakeIcon gives a known half transparent icon and DrawnOnRed turns an icon into two
 * colours, so red and blue together mean that mask and image both survived a stream or a handle.
 * The picture tests follow one TPicture as it switches between bitmap and icon, copies what it is
 * given and goes through a file. After a refused load the size is read again, since the old
 * graphic has to stay.
 */
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Icon.h"
#include "platform/vcl/MemoryStream.h"
#include "platform/vcl/Picture.h"

#include "platform/user/Cursors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace vcl;

// A 32x32 icon: blue, with its left half transparent.
void MakeIcon(TIcon& icon)
{
    TBitmap image, mask;
    image.SetSize(32, 32);
    image.Canvas()->Brush()->SetColor(clBlue);
    image.Canvas()->FillRect({0, 0, 32, 32});
    mask.SetSize(32, 32);
    mask.SetMonochrome(true);
    mask.Canvas()->Brush()->SetColor(clBlack);
    // Black in the mask means opaque. Only x 16 to 31 is blackened, so the left half keeps the
    // white of a new bitmap and is transparent.
    mask.Canvas()->FillRect({16, 0, 32, 32});
    icon.SetImage(image, &mask);
}

// Draws the icon on red and gives the colours at a transparent and an opaque point.
std::pair<TColor, TColor> DrawnOnRed(TIcon& icon)
{
    TBitmap target;
    target.SetSize(40, 40);
    target.Canvas()->Brush()->SetColor(clRed);
    target.Canvas()->FillRect({0, 0, 40, 40});
    // The icon lies at (4, 4), so target point (10, 10) is icon pixel (6, 6) in the transparent
    // half and (30, 10) is (26, 6) in the blue half.
    target.Canvas()->Draw(4, 4, &icon);
    return {target.Canvas()->Pixels(10, 10), target.Canvas()->Pixels(30, 10)};
}

TEST(Icon, TransparentPixelsShowTheBackground)
{
    TIcon icon;
    MakeIcon(icon);
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_EQ(DrawnOnRed(icon), std::make_pair(clRed, clBlue));
    // An icon's size comes from its image and cannot be set.
    EXPECT_THROW(icon.SetWidth(16), EInvalidGraphic);
}

TEST(Icon, StreamRoundTripKeepsTheMask)
{
    TIcon icon;
    MakeIcon(icon);
    TMemoryStream data;
    icon.SaveToStream(data);
    // Saving leaves the position behind the last byte, and loading reads from the current
    // position.
    data.SetPosition(0);
    TIcon back;
    back.LoadFromStream(data);
    EXPECT_EQ(back.Height(), 32);
    EXPECT_EQ(DrawnOnRed(back), std::make_pair(clRed, clBlue));

    TMemoryStream garbage;
    garbage.WriteBuffer("BMxxxx", 6);
    garbage.SetPosition(0);
    EXPECT_THROW(back.LoadFromStream(garbage), EInvalidGraphic);
    EXPECT_EQ(back.Width(), 32);
}

TEST(Icon, WithoutAMaskItIsOpaque)
{
    TBitmap image;
    image.SetSize(2, 2);
    TIcon icon;
    icon.SetImage(image, nullptr);
    TBitmap target;
    target.SetSize(2, 2);
    target.Canvas()->Brush()->SetColor(clRed);
    target.Canvas()->FillRect({0, 0, 2, 2});
    target.Canvas()->Draw(0, 0, &icon);
    // The image was sized but never painted, so it is white; white instead of red shows that the
    // icon covers the target without a mask.
    EXPECT_EQ(target.Canvas()->Pixels(1, 1), clWhite);
}

TEST(Picture, HoldsOneGraphicOfAnyKind)
{
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(picture.Graphic(), nullptr);
    picture.Bitmap()->SetSize(3, 2);
    EXPECT_EQ(picture.Width(), 3);
    EXPECT_GE(changes, 2); // the new bitmap, then its size
    TIcon icon;
    MakeIcon(icon);
    picture.SetGraphic(&icon);
    EXPECT_EQ(picture.Width(), 32);
    EXPECT_NE(picture.Graphic(), &icon); // a copy
    EXPECT_NE(dynamic_cast<TIcon*>(picture.Graphic()), nullptr);
    picture.Bitmap(); // another kind: replaced by an empty bitmap
    EXPECT_EQ(picture.Width(), 0);

    TPicture other;
    other.Assign(picture);
    // An empty bitmap is still a graphic: Assign carries over its kind, not a null.
    EXPECT_NE(dynamic_cast<TBitmap*>(other.Graphic()), nullptr);
    picture.SetGraphic(nullptr);
    EXPECT_EQ(picture.Graphic(), nullptr);
}

TEST(Picture, FilesByExtension)
{
    const std::string path = std::string(ZF_BUILD_DIR) + "/test-vcl-picture.bmp";
    TPicture picture;
    picture.Bitmap()->SetSize(4, 3);
    picture.Bitmap()->Canvas()->SetPixels(1, 1, clGreen);
    picture.SaveToFile(path);
    TPicture back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.Width(), 4);
    EXPECT_EQ(back.Bitmap()->Canvas()->Pixels(1, 1), clGreen);
    std::filesystem::remove(path);
    EXPECT_THROW(back.LoadFromFile("picture.gif"), EInvalidGraphic);
    // The refused extension leaves the 4 pixel wide bitmap in place.
    EXPECT_EQ(back.Width(), 4);
}

} // namespace

namespace {

using namespace vcl;

TEST(Icon, HandlesCarryTheImageAndMask)
{
    TIcon icon;
    EXPECT_EQ(icon.Handle(), nullptr);
    MakeIcon(icon);
    win::HICON handle = icon.Handle();
    ASSERT_NE(handle, nullptr);
    // Asking again gives the same handle, not a new one for each call.
    EXPECT_EQ(icon.Handle(), handle);
    TIcon copy;
    copy.SetHandle(handle);
    EXPECT_EQ(DrawnOnRed(copy), std::make_pair(clRed, clBlue));
    TIcon question;
    question.SetHandle(win::LoadIcon(nullptr, win::IDI_QUESTION));
    EXPECT_EQ(question.Width(), 32);
    EXPECT_THROW(question.SetHandle(nullptr), EInvalidGraphic);
}

} // namespace
