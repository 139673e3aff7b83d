// The label list and the markers on the main window's small atlas: rows
// drawn and searched by key, the hover highlight with its row, hint and
// timing, the press of a row with a sequence played to its frame, the double
// click's zoom switch and index lookup, and where the hint handler puts the
// label hints.

#include "MainWindowFixture.h"

#include "controls/KSButton.h"
#include "data/FigurePictures.h"
#include "data/LabelRecord.h"
#include "data/PictureView.h"
#include "viewer/LabelListCell.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Mouse.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"

namespace zafirel {
namespace {

class MainLabelsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main_->ShowPage(kIllustrationPage);
        Idle();
    }
    // Figure 0's markers in the box: the point at (100, 100) of label 1,
    // the arrow at (300, 200) of label 2, the picture centred by the margins.
    win::POINT PointMarker() { return {100 + PictureView.OffsetX, 100 + PictureView.OffsetY}; }
    // A point inside the arrow's head, which points up and right.
    win::POINT Arrow() { return {303 + PictureView.OffsetX, 197 + PictureView.OffsetY}; }
    void Hover(win::POINT p) { main_->pbBildMouseMove(nullptr, {}, p.x, p.y); }
    vcl::TColor Box(win::POINT p) { return main_->pbBild->Canvas()->Pixels(p.x, p.y); }
    void ShowFigure(int32_t figure)
    {
        main_->GotoFigure(figure, false, false);
        main_->pbBild->Invalidate();
        Idle();
    }
};

TEST_F(MainLabelsTest, PointingAtAMarkerHighlightsItsLabelAndLeavingItRestoresThePicture)
{
    const win::POINT p = PointMarker();
    const vcl::TColor normal = Box(p);
    Hover({p.x + 4, p.y});
    EXPECT_EQ(main_->dgRundum->Tag(), -32767) << "4 pixels off is no hit";
    EXPECT_EQ(main_->HoverLabel, -1);
    Hover({p.x + 3, p.y - 3});
    EXPECT_EQ(main_->dgRundum->Tag(), 1);
    EXPECT_EQ(main_->HoverLabel, 1);
    EXPECT_EQ(main_->HoverMarker, 1);
    EXPECT_EQ(main_->dgRundum->Row(), 0);
    EXPECT_EQ(main_->pbBild->Hint(), "Os");
    EXPECT_TRUE(main_->pbBild->ShowHint());
    EXPECT_EQ(vcl::Application()->HintPause(), 20);
    EXPECT_EQ(Box(p), vcl::clRed) << "drawn selected";

    // Straight onto the arrow of label 2: the first move only takes the highlight away.
    Hover(Arrow());
    EXPECT_EQ(main_->dgRundum->Tag(), -32767);
    EXPECT_EQ(main_->HoverLabel, 2);
    EXPECT_EQ(Box(p), normal);
    EXPECT_EQ(vcl::Application()->HintPause(), 800);
    Hover(Arrow());
    EXPECT_EQ(main_->dgRundum->Tag(), 2);
    EXPECT_EQ(main_->dgRundum->Row(), 1);
    EXPECT_EQ(main_->pbBild->Hint(), "Nervus");
    Hover({5, 5});
    EXPECT_EQ(main_->dgRundum->Tag(), -32767);
    EXPECT_FALSE(main_->pbBild->ShowHint());
}

TEST_F(MainLabelsTest, WithPopUpLabelsOffTheMarkerIsHighlightedWithoutAHint)
{
    main_->ubBeschriftung->SetDown(true);
    Hover(PointMarker());
    EXPECT_EQ(main_->dgRundum->Tag(), 1);
    EXPECT_FALSE(main_->pbBild->ShowHint());
}

TEST_F(MainLabelsTest, TheHintHandlerPutsAMarkersLabelAboveItInLightYellow)
{
    Hover(PointMarker());
    std::string text = main_->pbBild->Hint();
    bool canShow = true;
    vcl::THintInfo info;
    info.HintControl = main_->pbBild;
    main_->AppShowHint(text, canShow, info);
    EXPECT_TRUE(canShow);
    EXPECT_EQ(text, "Os");
    EXPECT_EQ(info.HintColor, LabelHintColor);
    const win::POINT m = PointMarker();
    EXPECT_EQ(info.HintPos, main_->pbBild->ClientToScreen({m.x, m.y - 19}));

    // No marker highlighted: nothing to show.
    Hover({5, 5});
    canShow = true;
    main_->AppShowHint(text, canShow, info);
    EXPECT_FALSE(canShow);

    // A side-bar control: its text by name, beside it, grey while disabled.
    info = vcl::THintInfo{};
    info.HintControl = main_->ubBack;
    text = "";
    main_->ubBack->SetEnabled(false);
    main_->AppShowHint(text, canShow, info);
    EXPECT_EQ(text, LoadText(247));
    EXPECT_EQ(info.HintColor, vcl::clSilver);
    EXPECT_EQ(info.HintPos, main_->ubBack->Parent()->ClientToScreen(
                                {main_->ubBack->Left() + main_->ubBack->Width() + 1, main_->ubBack->Top() + 1}));
}

TEST_F(MainLabelsTest, RowsAreDrawnNavyOnWhiteAndTheSelectedOneOnLightYellowOverAGreenLine)
{
    main_->dgRundum->SetRow(1);
    main_->dgRundum->Repaint();
    vcl::TCanvas& canvas = *main_->dgRundum->Canvas();
    const win::RECT first = main_->dgRundum->CellRect(0, 0);
    const win::RECT second = main_->dgRundum->CellRect(0, 1);
    EXPECT_EQ(canvas.Pixels(first.right - 3, first.top + 1), vcl::clWhite);
    EXPECT_EQ(canvas.Pixels(second.right - 3, second.top + 1), LabelHintColor);
    EXPECT_EQ(canvas.Pixels(10, first.bottom - 1), 0x008000);
    int navy = 0;
    for (int y = first.top; y < first.bottom - 1; ++y)
        for (int x = 0; x < 40; ++x)
            navy += canvas.Pixels(x, y) == 0x800000;
    EXPECT_GT(navy, 5) << "the text";
}

TEST_F(MainLabelsTest, PressingARowHighlightsItsMarkersUntilReleased)
{
    main_->dgRundum->SetRow(1);
    main_->dgRundumMouseDown(main_->dgRundum, vcl::mbLeft, {vcl::ssLeft}, 5, 5);
    EXPECT_TRUE(main_->LabelDrag);
    EXPECT_EQ(main_->SelectedLabelRow, 1);
    EXPECT_EQ(main_->dgRundum->Hint(), "Nervus");
    EXPECT_TRUE(main_->dgRundum->ShowHint());
    const win::POINT a = Arrow();
    EXPECT_EQ(Box(a), vcl::clRed) << "the arrow's head, selected";
    // The selection moving meanwhile does not change what is let go.
    main_->dgRundum->SetRow(0);
    main_->dgRundumMouseUp(main_->dgRundum, vcl::mbLeft, {}, 5, 5);
    EXPECT_FALSE(main_->LabelDrag);
    EXPECT_EQ(main_->dgRundum->Hint(), "");
    EXPECT_NE(Box(a), vcl::clRed);
    EXPECT_EQ(vcl::Application()->HintPause(), 800);
}

TEST_F(MainLabelsTest, PressingASequencesLabelPlaysToItsFrameAndReleasingReturnsToTheStart)
{
    ShowFigure(1);
    ASSERT_EQ(LabelCount, 1);
    const int16_t resting = CurrentFrame();
    const uint64_t before = kernel::Clock::Now();
    main_->dgRundumMouseDown(nullptr, vcl::mbLeft, {}, 0, 0);
    // 31001 with four frames: from frame 3 up to 4, each at least 100 ms, then 500.
    EXPECT_EQ(CurrentFrame(), 4);
    const uint64_t spent = kernel::Clock::Now() - before;
    EXPECT_GE(spent, (resting == 3 ? 100u : 200u) + 500u);
    EXPECT_EQ(main_->SelectedLabelRow, 0);
    main_->dgRundumMouseUp(nullptr, vcl::mbLeft, {}, 0, 0);
    EXPECT_EQ(CurrentFrame(), 3);
}

TEST_F(MainLabelsTest, ADoubleClickOnThePictureSwitchesTheZoomOrLooksTheMarkerUp)
{
    auto pointerAt = [this](win::POINT p) {
        const win::POINT s = main_->pbBild->ClientToScreen(p);
        win::SetCursorPos(s.x, s.y);
    };
    pointerAt({200, 150});
    main_->pbBildDblClick(nullptr);
    EXPECT_EQ(main_->pbBild->Tag(), 200);
    main_->pbBildDblClick(nullptr);
    EXPECT_EQ(main_->pbBild->Tag(), 100);

    Options.DoubleClickIndex = true;
    pointerAt(PointMarker());
    main_->pbBildDblClick(nullptr);
    EXPECT_EQ(main_->PageIndex(), kIndexPage);
    EXPECT_EQ(main_->edReg->Text(), "Os");
    EXPECT_TRUE(IndexFromFigure);
    Options.DoubleClickIndex = false;
}

TEST_F(MainLabelsTest, TypingTheFirstLetterOfALabelSelectsItsRow)
{
    // The rows are "Os" and "Nervus": no label at "P" or later gives the
    // last row; "o" from there the first label at "O" or later.
    main_->dgRundum->SetRow(0);
    char key = 'p';
    main_->IllustrationKeyPress(key);
    EXPECT_EQ(key, 'P');
    EXPECT_EQ(main_->dgRundum->Row(), 1);
    key = 'o';
    main_->IllustrationKeyPress(key);
    EXPECT_EQ(main_->dgRundum->Row(), 0);
    key = '0';
    main_->dgRundum->SetRow(1);
    main_->IllustrationKeyPress(key);
    EXPECT_EQ(main_->dgRundum->Row(), 1) << "0 does not search";
}

} // namespace
} // namespace zafirel
