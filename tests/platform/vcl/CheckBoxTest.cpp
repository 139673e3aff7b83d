// Check boxes: clicks and Space move the state on, OnClick follows every
// change, and the mark, the pressed well and the caption by pixel.

#include "ButtonTestSupport.h"

#include "platform/vcl/CheckBox.h"

#include "platform/user/VirtualKeys.h"

#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

class CheckBoxTest : public HostedControlTest {
protected:
    void SetUp() override
    {
        HostedControlTest::SetUp();
        box = Put<TCheckBox>(10, 10, 150, 17);
        box->SetCaption("  Maximale &Gr\xF6\xDF" "e");
        // Navy occurs nowhere else in the box, so the tests can find caption pixels by colour
        // alone.
        box->Font()->SetColor(clNavy);
        box->OnClick = [this](TObject*) { clicks.push_back(box->State()); };
    }
    // The check's first pixel, top right of the 7 x 7 mark.
    win::COLORREF CheckPixel() { return PixelOf(box, box->MarkRect().left + 9, box->MarkRect().top + 3); }
    // Inside the two-pixel edge but in the corner that the check mark leaves blank, so it shows
    // the well's background even when the box is checked.
    win::COLORREF WellPixel() { return PixelOf(box, box->MarkRect().left + 3, box->MarkRect().top + 3); }

    TCheckBox* box = nullptr;
    std::vector<TCheckBoxState> clicks;
};

TEST_F(CheckBoxTest, ClickTogglesAndOnClickFollowsEveryChange)
{
    ClickIn(box, 5, 8);
    EXPECT_TRUE(box->Checked());
    ClickIn(box, 100, 8); // on the caption too
    EXPECT_FALSE(box->Checked());
    box->SetChecked(true); // code as well
    box->SetChecked(true); // no change, no click
    EXPECT_EQ(clicks, (std::vector<TCheckBoxState>{cbChecked, cbUnchecked, cbChecked}));

    // A press taken off the box before the release changes nothing.
    Wait(600);
    MoveIn(box, 5, 8);
    Press();
    // The box is 17 high, so y 40 is well below it when the button is let go.
    MoveIn(box, 5, 40);
    Release();
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(CheckBoxTest, AllowGrayedAddsTheThirdStateToTheCycle)
{
    box->SetAllowGrayed(true);
    for (int i = 0; i < 3; ++i)
        ClickIn(box, 5, 8);
    // Starting unchecked, the third state comes before the checked one, and three clicks lead back
    // to the start.
    EXPECT_EQ(clicks, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
}

TEST_F(CheckBoxTest, SpaceTogglesTheFocusedBox)
{
    box->SetFocus();
    // The key is held and released in two steps because the state changes only on release; while
    // it is down, just the well changes colour.
    KeyDown(win::VK_SPACE, " ");
    EXPECT_EQ(WellPixel(), Rgb(clBtnFace)) << "pressed while Space is down";
    EXPECT_FALSE(box->Checked());
    KeyUp(win::VK_SPACE);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(WellPixel(), Rgb(clWindow));
}

TEST_F(CheckBoxTest, MarkWellAndCaptionByPixel)
{
    const win::RECT mark = box->MarkRect();
    // The mark is 13 x 13 and centred in the height of 17: (17 - 13) / 2 = 2, hence rows 2 to 14.
    EXPECT_EQ(mark, (win::RECT{0, 2, 13, 15}));
    EXPECT_EQ(PixelOf(box, 0, 2), Rgb(clBtnShadow));
    EXPECT_EQ(PixelOf(box, 12, 14), Rgb(clBtnHighlight));
    EXPECT_EQ(PixelOf(box, 1, 3), Rgb(cl3DDkShadow));
    EXPECT_EQ(CheckPixel(), Rgb(clWindow));
    box->SetChecked(true);
    EXPECT_EQ(CheckPixel(), Rgb(clWindowText));
    box->SetState(cbGrayed);
    EXPECT_EQ(CheckPixel(), Rgb(clBtnShadow));
    box->SetEnabled(false);
    EXPECT_EQ(WellPixel(), Rgb(clBtnFace));
    // The embossed text uses other colours than the font's, so no navy pixel is left.
    EXPECT_EQ(CountPixels(box, clNavy), 0) << "caption embossed";
    box->SetEnabled(true);

    win::RECT ink = InkBounds(box, clNavy);
    EXPECT_GT(ink.left, 17) << "the caption starts after the mark and its blanks";
    // Left-justified text moves the mark to the right edge, columns 137 to 149, and the caption
    // has to end before it.
    box->SetAlignment(taLeftJustify);
    EXPECT_EQ(box->MarkRect().right, 150);
    EXPECT_LT(InkBounds(box, clNavy).right, 150 - 13);
}

TEST_F(CheckBoxTest, FocusedBoxFramesItsCaption)
{
    const win::RECT caption = box->CaptionRect();
    // Counts the pixels that differ from the host's white in the row just above the caption, where
    // the top edge of the focus rectangle runs.
    auto dotsAbove = [&] {
        int dots = 0;
        for (int x = caption.left; x < caption.right; ++x)
            dots += PixelOf(box, x, caption.top - 1) != Rgb(clWhite);
        return dots;
    };
    EXPECT_EQ(dotsAbove(), 0);
    box->SetFocus();
    Pump();
    const int width = caption.right - caption.left;
    // The dots fall on every second pixel, so about half the width is expected; the margin of 1
    // covers an odd width and either starting pixel.
    EXPECT_GE(dotsAbove(), width / 2 - 1) << "every other pixel";
    EXPECT_LE(dotsAbove(), width / 2 + 1);
}

} // namespace
} // namespace zf::test
