// Pictures a layout names (button glyphs, an image's picture, a form's
// icon) through the program's resolver, names it cannot find, and the drag
// events a layout binds.

#include "ControlTestSupport.h"
#include "LayoutTestSupport.h"

#include "platform/vcl/BitBtn.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/LayoutPictures.h"
#include "platform/vcl/SpeedButton.h"

#include <memory>
#include <string>

namespace zf::test {
namespace {

using namespace vcl;

// The resolver's pictures: "STRIP" a 32 x 16 bitmap, red at its left, and
// "ICON" a 16 x 16 icon.
bool FindTestPicture(const std::string& name, TPicture& picture)
{
    if (name == "STRIP") {
        // Asking for the bitmap makes the picture one, so the resolver decides the kind of graphic
        // as well as its content.
        TBitmap* strip = picture.Bitmap();
        strip->SetSize(32, 16);
        strip->Canvas()->Brush()->SetColor(clRed);
        strip->Canvas()->FillRect({0, 0, 16, 16});
        return true;
    }
    if (name == "ICON") {
        TBitmap image;
        image.SetSize(16, 16);
        // The icon must keep pixels of its own, as image is gone when the function returns.
        // Without a mask it is opaque.
        picture.Icon()->SetImage(image, nullptr);
        return true;
    }
    // False tells the loader that the name is unknown; the picture is left as it came.
    return false;
}

// Puts FindTestPicture in place for the length of each test. The resolver is one setting for the
// whole program, not part of a form, so it has to be taken out again or later tests would find
// these pictures.
class LayoutPicturesTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        SetLayoutPictureResolver(FindTestPicture);
    }
    void TearDown() override
    {
        SetLayoutPictureResolver(nullptr);
        ControlTest::TearDown();
    }
};

TEST_F(LayoutPicturesTest, GlyphsPicturesAndIconsComeFromTheResolver)
{
    TLayoutTestForm form;
    // The names stand both bare and in quotes, as STRIP and "STRIP"; both ways must reach the
    // resolver as the same name.
    form.Load(R"(form _Notiz: TLayoutTestForm
    Icon = ICON
sbQuizNext: TSpeedButton at 0, 0, 141, 27
    Glyph = STRIP
    NumGlyphs = 2
buLoeschen: TBitBtn at 0, 30, 87, 27
    Glyph = "STRIP"
imDrucker: TImage at 0, 60, 16, 16
    Picture = ICON
imStreifen: TImage at 20, 60, 32, 16
    Picture = STRIP
)");
    TSpeedButton* next = form.Find<TSpeedButton>("sbQuizNext");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Glyph()->Width(), 32);
    // A pixel from the red left half shows that the content came along, not just the size.
    EXPECT_EQ(next->Glyph()->Canvas()->Pixels(3, 3), clRed);
    EXPECT_EQ(next->NumGlyphs(), 2);
    EXPECT_EQ(form.Find<TBitBtn>("buLoeschen")->Glyph()->Height(), 16);
    TPicture* printer = form.Find<TImage>("imDrucker")->Picture();
    // An image takes the kind the resolver made, icon or bitmap. A button's glyph has to be a
    // bitmap, as the refused cases below show.
    EXPECT_NE(dynamic_cast<TIcon*>(printer->Graphic()), nullptr);
    EXPECT_EQ(printer->Width(), 16);
    EXPECT_NE(dynamic_cast<TBitmap*>(form.Find<TImage>("imStreifen")->Picture()->Graphic()), nullptr);
    EXPECT_EQ(form.Icon()->Width(), 16);
}

TEST_F(LayoutPicturesTest, ANameTheResolverLacksOrOfTheWrongKindIsRefusedWithItsLine)
{
    struct Case {
        const char* layout;
        int line;
        const char* said;
    };
    const Case cases[] = {
        {"form _F: TLayoutTestForm\nsb: TSpeedButton at 0, 0, 10, 10\n    Glyph = NONE\n", 3, "NONE"},
        {"form _F: TLayoutTestForm\nsb: TSpeedButton at 0, 0, 10, 10\n    Glyph = ICON\n", 3, "not a bitmap"},
        {"form _F: TLayoutTestForm\nim: TImage at 0, 0, 10, 10\n    Picture = 12\n", 3, "name"},
        {"form _F: TLayoutTestForm\nbb: TBitBtn at 0, 0, 10, 10\n    Caption = \"x\"\n    Glyph = NONE\n", 4, "NONE"},
        {"form _F: TLayoutTestForm\n    Icon = STRIP\nim: TImage at 0, 0, 10, 10\n", 2, "not an icon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // A new form each time, so that components of a refused layout cannot clash with the next
        // case.
        TLayoutTestForm form;
        ExpectLayoutRefused([&] { form.Load(c.layout); }, "Test.txt", c.line, c.said);
    }

    // Without a resolver no picture is known.
    SetLayoutPictureResolver(nullptr);
    TLayoutTestForm form;
    const char* layout = "form _F: TLayoutTestForm\nim: TImage at 0, 0, 10, 10\n    Picture = STRIP\n";
    ExpectLayoutRefused([&] { form.Load(layout); }, "Test.txt", 3, "no pictures");
}

TEST_F(LayoutPicturesTest, ALayoutBindsTheDragEvents)
{
    TLayoutTestForm form;
    // Handle takes the event type from its argument, so each lambda is wrapped in the exact type;
    // a bare lambda would be registered under a type of its own that fits no event.
    form.Handle("ubDragOver", TDragOverEvent([&](TObject*, TObject*, int, int, TDragState, bool& accept) {
                    form.log.push_back("over");
                    accept = true;
                }));
    form.Handle("ubDragDrop", TDragDropEvent([&](TObject*, TObject*, int, int) { form.log.push_back("drop"); }));
    form.Handle("ubEndDrag", TEndDragEvent([&](TObject*, TObject*, int, int) { form.log.push_back("end"); }));
    form.Load(R"(form _F: TLayoutTestForm
ubZoom: TSpeedButton at 0, 0, 23, 24
    OnDragOver = ubDragOver
    OnDragDrop = ubDragDrop
    OnEndDrag = ubEndDrag
)");
    TSpeedButton* zoom = form.Find<TSpeedButton>("ubZoom");
    ASSERT_NE(zoom, nullptr);
    // Starts false and is passed by reference, so the true checked below can only have been set by
    // the bound handler.
    bool accept = false;
    // The events are called directly, without a real drag: only the binding is tested, and each
    // name must lead to its own handler.
    zoom->OnDragOver(zoom, nullptr, 1, 2, dsDragMove, accept);
    zoom->OnDragDrop(zoom, nullptr, 1, 2);
    zoom->OnEndDrag(zoom, nullptr, 1, 2);
    EXPECT_TRUE(accept);
    EXPECT_EQ(form.log, (std::vector<std::string>{"over", "drop", "end"}));
}

} // namespace
} // namespace zf::test
