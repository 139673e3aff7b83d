// Labels: where alignment, layout and word wrap put the text (by its ink on
// the screen), the size AutoSize gives, accelerator marks, transparency and
// the disabled look.

#include "ButtonTestSupport.h"

#include "platform/vcl/Button.h"
#include "platform/vcl/Label.h"

#include <cstdlib>
#include <string>

namespace zf::test {
namespace {

using namespace vcl;

class LabelTest : public HostedControlTest {
protected:
    void SetUp() override
    {
        HostedControlTest::SetUp();
        label = Put<TLabel>(20, 20, 120, 60);
        label->Font()->SetName("Arial");
        // A negative height gives the size of the characters themselves, without the leading above
        // them.
        label->Font()->SetHeight(-12);
        label->Font()->SetColor(clBlack);
        // With AutoSize on the label takes the size of its text, so it goes off before the 120 x
        // 60 bounds are set again.
        label->SetAutoSize(false);
        label->SetBounds(20, 20, 120, 60);
    }
    // The text is found by its black pixels, so the tests that use this need the black font and a
    // background of another colour.
    win::RECT Ink() { return InkBounds(label, clBlack); }

    TLabel* label = nullptr;
};

// One place for the text. The ranges hold for the left and top edges of the ink, not of the text's
// box, so they allow for side bearings and the space above the capitals.
struct PlaceCase {
    const char* name;
    TAlignment alignment;
    TTextLayout layout;
    // Where the ink lies in the 120 x 60 label, with some room for the face.
    int minLeft, maxLeft, minTop, maxTop;
};

class LabelPlaceTest : public LabelTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(LabelPlaceTest, AlignmentAndLayoutPlaceTheText)
{
    const PlaceCase& c = GetParam();
    label->SetCaption("Herz");
    label->SetAlignment(c.alignment);
    label->SetLayout(c.layout);
    win::RECT ink = Ink();
    // Without ink the edges below would mean nothing, so the test stops here.
    ASSERT_GT(ink.right, ink.left) << c.name;
    const int width = ink.right - ink.left;
    EXPECT_GE(ink.left, c.minLeft) << c.name;
    EXPECT_LE(ink.left, c.maxLeft) << c.name;
    EXPECT_GE(ink.top, c.minTop) << c.name;
    EXPECT_LE(ink.top, c.maxTop) << c.name;
    if (c.alignment == taCenter) {
        // Ink centred in 120 pixels has left + right = 120. The sum is off by twice the shift, so
        // 3 allows a pixel and a half: ink from 50 to 72 gives 122 and passes.
        EXPECT_LE(std::abs((ink.left + ink.right) - 120), 3) << c.name << ": centred";
    }
    if (c.alignment == taRightJustify) {
        // Up to 3 pixels may stay free at the right, for the side bearing of the last letter.
        EXPECT_GE(ink.right, 117) << c.name << ": flush right, width " << width;
    }
}

// The top ranges follow from the line height. With a line of 15 pixels, tlCenter starts it at (60
// - 15) / 2 = 22 and tlBottom at 45, and the ink begins a little below that. The last argument
// names the cases; GoogleTest takes only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Places, LabelPlaceTest,
                         ::testing::Values(PlaceCase{"left_top", taLeftJustify, tlTop, 0, 2, 0, 4},
                                           PlaceCase{"centre_top", taCenter, tlTop, 40, 60, 0, 4},
                                           PlaceCase{"right_top", taRightJustify, tlTop, 80, 110, 0, 4},
                                           PlaceCase{"left_centre", taLeftJustify, tlCenter, 0, 2, 22, 28},
                                           PlaceCase{"left_bottom", taLeftJustify, tlBottom, 0, 2, 44, 52}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST_F(LabelTest, WordWrapBreaksTheTextWithinTheWidth)
{
    label->SetCaption("Arteria carotis communis");
    // Measured at the full width, before the label is narrowed, as the measure for the two cases
    // below.
    const int oneLine = Ink().bottom - Ink().top;
    label->SetWidth(70);
    win::RECT cut = Ink();
    EXPECT_LE(cut.bottom - cut.top, oneLine) << "without WordWrap the text is cut at the edge";
    // Ink almost up to the edge at 70 shows that the line runs on and is clipped, not broken at a
    // word.
    EXPECT_GE(cut.right, 68);

    label->SetWordWrap(true);
    win::RECT wrapped = Ink();
    // Two lines of ink are one line step and one ink height together, and the step is at least the
    // ink height.
    EXPECT_GE(wrapped.bottom - wrapped.top, 2 * oneLine) << "broken onto more lines";
    EXPECT_LE(wrapped.right, 70);

    // Centred, each line is centred on its own: the short last line ("communis")
    // starts further right than the longest.
    label->SetAlignment(taCenter);
    win::RECT centred = Ink();
    EXPECT_GT(centred.left, wrapped.left);
}

TEST_F(LabelTest, AutoSizeFitsTheTextAndKeepsARightAlignedEdge)
{
    label->SetCaption("Herz");
    label->SetAutoSize(true);
    const int lineHeight = label->Height();
    EXPECT_GT(lineHeight, 10);
    EXPECT_LT(lineHeight, 20);
    EXPECT_LT(label->Width(), 40);
    EXPECT_EQ(label->Left(), 20);
    // An empty caption keeps one line's height.
    label->SetCaption("");
    EXPECT_EQ(label->Height(), lineHeight);

    label->SetCaption("Herz");
    label->SetAlignment(taRightJustify);
    // Taken after the alignment is set: from here on the right edge is the fixed one, and the
    // longer caption has to move Left below 20.
    const int right = label->Left() + label->Width();
    label->SetCaption("Herz und Lunge");
    EXPECT_EQ(label->Left() + label->Width(), right);
    EXPECT_LT(label->Left(), 20);

    // With WordWrap the width stays and the height takes the lines.
    label->SetWidth(50);
    label->SetWordWrap(true);
    EXPECT_EQ(label->Width(), 50);
    EXPECT_GE(label->Height(), 2 * lineHeight);
}

TEST_F(LabelTest, AmpersandMarksTheAcceleratorUnlessShowAccelCharIsOff)
{
    label->SetCaption("Datei");
    win::RECT plain = Ink();
    label->SetCaption("&Datei");
    win::RECT marked = Ink();
    // The underline spans the D's advance, side bearing included.
    EXPECT_LE(plain.left - marked.left, 1);
    EXPECT_EQ(marked.right, plain.right) << "the & takes no room";
    EXPECT_GT(marked.bottom, plain.bottom) << "the underline below the D";
    label->SetShowAccelChar(false);
    win::RECT literal = Ink();
    EXPECT_GT(literal.right, plain.right) << "the & is drawn";
    // With the accelerator off the underline is gone too, so the ink ends where that of the plain
    // text does.
    EXPECT_EQ(literal.bottom, plain.bottom);
}

TEST_F(LabelTest, OpaqueLabelFillsWithItsColourTransparentShowsTheParent)
{
    label->SetCaption("Herz");
    // The point (110, 50) is far from the short caption at the top left, so it shows the
    // background only.
    EXPECT_EQ(PixelOf(label, 110, 50), Rgb(clWhite)) << "the parent's colour";
    label->SetColor(clYellow);
    EXPECT_EQ(PixelOf(label, 110, 50), Rgb(clYellow));
    label->SetTransparent(true);
    label->Invalidate();
    EXPECT_EQ(PixelOf(label, 110, 50), Rgb(clWhite));
    // Only the background is left out; the text itself is still drawn.
    EXPECT_GT(CountPixels(label, clBlack), 10);
}

TEST_F(LabelTest, DisabledTextIsEmbossed)
{
    label->SetCaption("Herz");
    label->SetEnabled(false);
    // The font's black is not used at all: the text appears in the highlight and shadow colours
    // instead.
    EXPECT_EQ(CountPixels(label, clBlack), 0);
    EXPECT_GT(CountPixels(label, clBtnShadow), 10);
    EXPECT_GT(CountPixels(label, clBtnHighlight), 10);
}

TEST_F(LabelTest, FocusControlIsForgottenWhenItIsFreed)
{
    auto* target = Put<TButton>(0, 0, 10, 10);
    label->SetFocusControl(target);
    EXPECT_EQ(label->FocusControl(), target);
    // The label only refers to the button and must drop the pointer when it dies, or FocusControl
    // would give a dangling one.
    delete target;
    EXPECT_EQ(label->FocusControl(), nullptr);
}

} // namespace
} // namespace zf::test
