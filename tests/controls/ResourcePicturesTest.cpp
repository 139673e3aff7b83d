// The program's built-in pictures named in form layouts: bitmaps as button
// glyphs and image pictures, icons as image pictures and a form's icon.

#include "platform/vcl/ControlTestSupport.h"

#include "controls/ButtonGlyphs.h"
#include "resources/ResourceArt.h"

#include "platform/vcl/BitBtn.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/LayoutLoader.h"
#include "platform/vcl/LayoutValue.h"
#include "platform/vcl/SpeedButton.h"

#include <string>

namespace zafirel::test {
namespace {

using namespace vcl;

// Needs no window: each test loads a small layout into its own form and looks at the graphics that
// ended up in the controls.
class ResourcePicturesTest : public zf::test::ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        // Without the registration the loader could not resolve the names used in these layouts.
        RegisterControlLayoutClasses();
    }
};

TEST_F(ResourcePicturesTest, LayoutsNameTheBuiltInBitmapsAndIcons)
{
    TForm form(nullptr);
    LoadFormLayout(form, R"(form _Sammlung: TForm
    Icon = MAINICON
sbShow: TSpeedButton at 0, 0, 80, 25
    Glyph = SBSHOW
buLoeschen: TBitBtn at 0, 30, 87, 27
    Glyph = BBDELETE
imDrucker: TImage at 0, 60, 16, 16
    Picture = PRINTER
imKnopf: TImage at 20, 60, 16, 16
    Picture = SBSHOW
)", "Sammlung.txt", {});
    TBitmap show;
    // The same bitmap loaded directly gives the sizes to compare with, so the test holds no fixed
    // numbers that a new drawing would break.
    ASSERT_TRUE(LoadResourceBitmap("SBSHOW", show));
    auto* sbShow = dynamic_cast<TSpeedButton*>(form.FindComponent("sbShow"));
    ASSERT_NE(sbShow, nullptr);
    EXPECT_EQ(sbShow->Glyph()->Width(), show.Width());
    EXPECT_EQ(sbShow->Glyph()->Height(), show.Height());
    EXPECT_FALSE(dynamic_cast<TBitBtn*>(form.FindComponent("buLoeschen"))->Glyph()->Empty());
    TPicture* printer = dynamic_cast<TImage*>(form.FindComponent("imDrucker"))->Picture();
    // A picture can hold either kind of graphic, and the cast tells which one was made: an icon
    // for PRINTER, a bitmap for SBSHOW.
    EXPECT_NE(dynamic_cast<TIcon*>(printer->Graphic()), nullptr) << "PRINTER is an icon";
    EXPECT_NE(dynamic_cast<TBitmap*>(dynamic_cast<TImage*>(form.FindComponent("imKnopf"))->Picture()->Graphic()),
              nullptr);
    EXPECT_FALSE(form.Icon()->Empty());
}

TEST_F(ResourcePicturesTest, AnIconIsNoGlyph)
{
    TForm form(nullptr);
    // PRINTER is a known name and works as an image's picture, so the refusal here is about its
    // kind.
    const char* layout = "form _X: TForm\nsb: TSpeedButton at 0, 0, 23, 24\n    Glyph = PRINTER\n";
    EXPECT_THROW(LoadFormLayout(form, layout, "x.txt", {}), ELayoutError);
}

} // namespace
} // namespace zafirel::test
