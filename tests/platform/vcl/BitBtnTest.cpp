// Bitmap buttons: what a kind brings (glyph, caption, default and cancel
// roles, modal result), and a glyph of their own in its place.

#include "ButtonTestSupport.h"

#include "platform/vcl/BitBtn.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

namespace zf::test {
namespace {

using namespace vcl;

class BitBtnTest : public HostedControlTest {
protected:
    void SetUp() override
    {
        HostedControlTest::SetUp();
        button = Put<TBitBtn>(10, 10, 77, 27);
    }

    TBitBtn* button = nullptr;
};

TEST_F(BitBtnTest, KindGivesCaptionRoleResultAndStandardGlyph)
{
    EXPECT_EQ(CountPixels(button, clGreen), 0);
    button->SetKind(bkOK);
    EXPECT_EQ(button->Caption(), "OK");
    EXPECT_TRUE(button->Default());
    EXPECT_FALSE(button->Cancel());
    EXPECT_EQ(button->ModalResult(), mrOk);
    EXPECT_GT(CountPixels(button, clGreen), 10) << "the check mark";

    button->SetKind(bkCancel);
    EXPECT_EQ(button->Caption(), "Cancel");
    EXPECT_FALSE(button->Default());
    EXPECT_TRUE(button->Cancel());
    EXPECT_EQ(button->ModalResult(), mrCancel);
    EXPECT_EQ(CountPixels(button, clGreen), 0);
    EXPECT_GT(CountPixels(button, clRed), 10) << "the cross";

    // Disabled, the glyph's second cell: grey, no red.
    button->SetEnabled(false);
    EXPECT_EQ(CountPixels(button, clRed), 0);
    EXPECT_GT(CountPixels(button, clGray), 10);
    // No background of the art shows anywhere.
    EXPECT_EQ(CountPixels(button, clFuchsia), 0);
}

TEST_F(BitBtnTest, ALayoutKeepsItsCaptionWhateverTheOrderOfKindAndCaption)
{
    auto* first = new TBitBtn(host.get());
    first->BeginLoading();
    first->SetCaption("Abbruch");
    first->SetKind(bkCancel);
    first->EndReading();
    first->Loaded();
    EXPECT_EQ(first->Caption(), "Abbruch");

    auto* second = new TBitBtn(host.get());
    second->BeginLoading();
    second->SetKind(bkOK);
    EXPECT_EQ(second->Caption(), "OK");
    second->SetCaption("\xDC" "bernehmen");
    EXPECT_EQ(second->Caption(), "\xDC" "bernehmen");

    // In code the kind's caption replaces what was there.
    button->SetCaption("L\xF6schen");
    button->SetKind(bkOK);
    EXPECT_EQ(button->Caption(), "OK");
}

TEST_F(BitBtnTest, OwnGlyphTakesThePlaceOfTheKindsAndIsDrawnTransparent)
{
    button->SetKind(bkOK);
    TBitmap glyph;
    glyph.SetSize(24, 12); // two cells of 12 x 12, on aqua
    glyph.Canvas()->Brush()->SetColor(clAqua);
    glyph.Canvas()->FillRect({0, 0, 24, 12});
    glyph.Canvas()->Brush()->SetColor(clBlue);
    glyph.Canvas()->FillRect({2, 2, 10, 10});
    glyph.Canvas()->Brush()->SetColor(clNavy);
    glyph.Canvas()->FillRect({14, 2, 22, 10});
    button->SetGlyph(glyph);
    button->SetNumGlyphs(2);
    EXPECT_EQ(CountPixels(button, clGreen), 0);
    EXPECT_EQ(CountPixels(button, clBlue), 64);
    EXPECT_EQ(CountPixels(button, clAqua), 0);
    button->SetEnabled(false);
    EXPECT_EQ(CountPixels(button, clNavy), 64);

    // With the glyph emptied, the kind's glyph is back.
    button->SetEnabled(true);
    button->SetGlyph(TBitmap());
    EXPECT_GT(CountPixels(button, clGreen), 10);
}

} // namespace
} // namespace zf::test
