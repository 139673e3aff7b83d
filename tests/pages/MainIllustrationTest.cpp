// The illustration page of the main window on a small atlas: the composed
// box against the stored picture, the zoom knob, track and keys keeping the
// point under the pointer, panning to the limits, a sequence following the
// pointer and resting again at idle.

#include "MainWindowFixture.h"

#include "controls/KSButton.h"
#include "pages/ZoomKnob.h"
#include "viewer/PictureGeometry.h"
#include "viewer/ProgramCursors.h"

#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Shape.h"
#include "platform/vcl/Screen.h"

namespace zafirel {
namespace {

using viewertest::Grey;
using viewertest::Pattern;

// The handlers are called directly, so the state of a held left button is passed by hand.
const vcl::TShiftState kLeft{vcl::ssLeft};

class MainIllustrationTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main_->ShowPage(1);
        Idle();
    }

    vcl::TColor Box(int x, int y) { return main_->pbBild->Canvas()->Pixels(x, y); }
    // The box is a little larger than the 439 x 400 picture: at 100 % the
    // picture sits centred in it.
    int BoxWidth() { return main_->pbBild->Width(); }
    // In a box of 441 x 403 both margins are 1. The 3 spare rows divide to 1 above, which leaves 2
    // below.
    int BoxHeight() { return main_->pbBild->Height(); }
    int Margin100X() { return (BoxWidth() - 439) / 2; }
    int Margin100Y() { return (BoxHeight() - 400) / 2; }
    // A pixel of the picture shown at 100 %, in the picture's coordinates.
    vcl::TColor Pic(int x, int y) { return Box(x + Margin100X(), y + Margin100Y()); }
    // As the callers of GotoFigure do: the box is painted afresh.
    void ShowFigure(int32_t figure)
    {
        main_->GotoFigure(figure, false, false);
        main_->pbBild->Invalidate();
        Idle();
    }
    // Moves the system's cursor, which takes screen coordinates. The zoom keys and the idle
    // handler get no position as an argument, so tests of them have to place the pointer first.
    void PointerAt(int x, int y)
    {
        const win::POINT p = main_->pbBild->ClientToScreen({x, y});
        win::SetCursorPos(p.x, p.y);
    }
    // Every 5th pixel of the box against what should show there.
    template <class Expected>
    int Mismatches(Expected expected)
    {
        // Samples 88 columns by 80 rows, 7,040 pixels. The count is returned instead of stopping
        // at the first difference, so a failure tells a stray pixel from a wrong picture.
        int bad = 0;
        for (int y = 0; y < 400; y += 5)
            for (int x = 0; x < 439; x += 5)
                bad += Pic(x, y) != expected(x, y);
        return bad;
    }
    void MarkersOff()
    {
        // The button is down when the markers are hidden. The click handler is called after the
        // state is set, and comparisons with the bare pattern need this first, since a marker
        // covers the picture around (100, 100).
        main_->ubEndpunkte->SetDown(true);
        main_->ubEndpunkteClick(nullptr);
    }
};

TEST_F(MainIllustrationTest, TheBoxAt100PercentIsThePictureAsStoredAndMarkersAreDrawnOverIt)
{
    EXPECT_TRUE(main_->pbBild->Visible());
    EXPECT_EQ(main_->pbBild->Tag(), 100);
    EXPECT_EQ(main_->paZoom->Caption(), "100%");
    EXPECT_EQ(BoxWidth(), 441);
    EXPECT_EQ(BoxHeight(), 403);
    EXPECT_NE(Pic(100, 100), Grey(Pattern(100, 100))) << "the point marker";
    MarkersOff();
    EXPECT_EQ(Mismatches([](int x, int y) { return Grey(Pattern(x, y)); }), 0);
    EXPECT_EQ(Pic(100, 100), Grey(Pattern(100, 100)));
    EXPECT_EQ(Box(0, 0), vcl::clWhite) << "the margin";
    EXPECT_EQ(main_->pbBild->Cursor(), cuDefault) << "nothing to pan";
}

TEST_F(MainIllustrationTest, TrackZonesSetTheZoomAndTheKnobAndCentreASmallerPicture)
{
    MarkersOff();
    struct Case {
        int y;
        int32_t zoom;
    };
    // The order is mixed so that every release changes the zoom, from 100 to 200, 50, 150 and back
    // to 100. A zone that did nothing would be noticed.
    for (const Case c : {Case{2, 200}, Case{70, 50}, Case{30, 150}, Case{55, 100}}) {
        main_->ubZoomMouseUp(nullptr, vcl::mbLeft, {}, 5, c.y);
        EXPECT_EQ(main_->pbBild->Tag(), c.zoom) << c.y;
        EXPECT_EQ(main_->paZoom->Caption(), std::to_string(c.zoom) + "%");
    }
    main_->ubZoomMouseUp(nullptr, vcl::mbLeft, {}, 5, 2);
    EXPECT_EQ(main_->paZoom->Top(), main_->ubZoom->Top() + 1) << "200 % at the top";
    // 50 %: 220 x 200 in the middle, white around it.
    main_->ubZoomMouseUp(nullptr, vcl::mbLeft, {}, 5, 75);
    // The knob travels 42 pixels for 100 %: 200 % is at offset 0, 100 % at 42 and 50 % at 63.
    EXPECT_EQ(main_->paZoom->Top(), main_->ubZoom->Top() + 1 + 63) << "50 % at the bottom";
    // Half of 439 is rounded up to 220, so the left edge is (441 - 220) / 2 = 110 and the top edge
    // (403 - 200) / 2 = 101.
    const int left = (BoxWidth() - 220) / 2;
    const int top = (BoxHeight() - 200) / 2;
    EXPECT_EQ(PictureView.OffsetX, left);
    EXPECT_EQ(PictureView.OffsetY, top);
    // These four points lie just outside the edges. The picture covers columns left to left + 219,
    // so left + 220 is the first white one again.
    EXPECT_EQ(Box(left - 1, 150), vcl::clWhite);
    EXPECT_EQ(Box(left + 220, 150), vcl::clWhite);
    EXPECT_EQ(Box(200, top - 1), vcl::clWhite);
    EXPECT_EQ(Box(200, top + 200), vcl::clWhite);
    EXPECT_NE(Box(left, top), vcl::clWhite);
}

TEST_F(MainIllustrationTest, DraggingTheKnobZoomsInStepsWithThePointerHeldToTheTrackUntilRelease)
{
    MarkersOff();
    // The knob is grabbed at its row 5. The same 5 returns in the clip rectangle's top: the
    // pointer is held that much lower, because the knob's upper edge is what has to stop at the
    // end of the track.
    main_->paZoomMouseDown(nullptr, vcl::mbLeft, kLeft, 10, 5);
    win::RECT clip{};
    win::GetClipCursor(&clip);
    const win::POINT track = main_->ubZoom->ClientToScreen({0, 0});
    EXPECT_EQ(clip.left, track.x);
    EXPECT_EQ(clip.right, track.x + 14);
    EXPECT_EQ(clip.top, track.y + 2 + 5);
    EXPECT_EQ(main_->paZoom->BevelOuter(), vcl::bvLowered);
    EXPECT_EQ(vcl::Screen()->Cursor(), cuGreif);
    // 100 % sits 42 pixels below the top: 21 up is halfway to 200.
    main_->paZoomMouseMove(nullptr, kLeft, 10, 5 - 21);
    EXPECT_EQ(main_->pbBild->Tag(), 150);
    EXPECT_EQ(main_->paZoom->Caption(), "150%");
    // Positions are relative to the knob, which may have moved since it was grabbed. The way still
    // to go to 200 % is therefore taken from its present Top and not from the first position.
    const int top = main_->paZoom->Top();
    main_->paZoomMouseMove(nullptr, kLeft, 10, 5 - (top - main_->ubZoom->Top() - 1));
    EXPECT_EQ(main_->pbBild->Tag(), 200);
    // Released at the grabbed row 5, so the release itself adds no movement.
    main_->paZoomMouseUp(nullptr, vcl::mbLeft, {}, 10, 5);
    EXPECT_EQ(main_->paZoom->Top(), main_->ubZoom->Top() + 1);
    EXPECT_EQ(main_->paZoom->BevelOuter(), vcl::bvRaised);
    EXPECT_EQ(main_->paZoom->Cursor(), cuHand);
    EXPECT_EQ(vcl::Screen()->Cursor(), vcl::crDefault);
    win::GetClipCursor(&clip);
    EXPECT_GT(clip.right - clip.left, 500) << "the pointer is free again";
    // The 200 % picture, one level lighter, from its top left corner.
    EXPECT_EQ(Box(10, 10), Grey(Pattern(5, 5) + 1));
}

TEST_F(MainIllustrationTest, LosingTheMouseCaptureMidDragFreesThePointer)
{
    main_->paZoomMouseDown(nullptr, vcl::mbLeft, kLeft, 10, 5);
    // Windows sends this when the capture goes elsewhere, and then no button release reaches the
    // knob. The drag has to end here, or the pointer would stay confined to the 14 pixel wide
    // track.
    win::SendMessage(main_->paZoom->Handle(), win::WM_CAPTURECHANGED, 0, 0);
    win::RECT clip{};
    win::GetClipCursor(&clip);
    EXPECT_GT(clip.right - clip.left, 500);
    EXPECT_EQ(main_->paZoom->BevelOuter(), vcl::bvRaised);
    EXPECT_EQ(vcl::Screen()->Cursor(), vcl::crDefault);
    // The left button still counts as held, so the handler has to know by itself that the drag is
    // over. Within a drag, 35 pixels up would have raised the zoom.
    main_->paZoomMouseMove(nullptr, kLeft, 10, -30);
    EXPECT_EQ(main_->pbBild->Tag(), 100) << "a move after the drag does nothing";
}

TEST_F(MainIllustrationTest, PlusAndMinusKeepThePicturePointUnderThePointer)
{
    MarkersOff();
    PointerAt(100, 50);
    char key = '+';
    main_->IllustrationKeyPress(key);
    EXPECT_EQ(main_->pbBild->Tag(), 200);
    // The picture point under the pointer, twice as far from the corner.
    const int px = 100 - Margin100X();
    const int py = 50 - Margin100Y();
    // The point px lies at 2 * px in the doubled picture and has to appear at column 100 again, so
    // the scroll is the difference. With margins of 1, px is 99 and py 49, which gives 98 and 48.
    EXPECT_EQ(PictureView.ScrollX, 2 * px - 100);
    EXPECT_EQ(PictureView.ScrollY, 2 * py - 50);
    EXPECT_EQ(Box(100, 50), Grey(Pattern(px, py) + 1));
    EXPECT_EQ(main_->pbBild->Cursor(), cuMove);
    key = '-';
    main_->IllustrationKeyPress(key);
    EXPECT_EQ(main_->pbBild->Tag(), 100);
    EXPECT_EQ(Box(100, 50), Grey(Pattern(px, py)));
    // The key is passed as a variable the handler can clear, as it does for the space bar, so it
    // is set anew before each press. Minus stops at 100 %, although the track goes down to 50 %.
    key = '-';
    main_->IllustrationKeyPress(key);
    EXPECT_EQ(main_->pbBild->Tag(), 100) << "already 100 %";
}

TEST_F(MainIllustrationTest, PanningFollowsThePointerAndStopsAtTheLimits)
{
    MarkersOff();
    main_->ubZoomMouseUp(nullptr, vcl::mbLeft, {}, 5, 2); // 200 %: 878 x 800
    main_->pbBildMouseDown(nullptr, vcl::mbLeft, kLeft, 200, 200);
    EXPECT_EQ(vcl::Screen()->Cursor(), cuGreif);
    main_->pbBildMouseMove(nullptr, kLeft, 150, 180);
    EXPECT_EQ(PictureView.ScrollX, 50);
    EXPECT_EQ(PictureView.ScrollY, 20);
    // Column (150 + 50) / 2 and row (180 + 20) / 2 both give 100, the point that was under the
    // pointer when the button went down.
    EXPECT_EQ(Box(150, 180), Grey(Pattern(100, 100) + 1)) << "the grabbed pixel";
    // Far beyond both limits, so the scroll is cut to 878 - 441 = 437 and 800 - 403 = 397.
    main_->pbBildMouseMove(nullptr, kLeft, -1000, -1000);
    const int maxX = 878 - BoxWidth();
    EXPECT_EQ(PictureView.ScrollX, maxX);
    EXPECT_EQ(PictureView.ScrollY, 800 - BoxHeight());
    EXPECT_EQ(Box(BoxWidth() - 1, BoxHeight() - 1), Grey(Pattern(438, 399) + 1)) << "the picture's bottom right corner";
    // The anchor moved only by what was applied: from 150 by maxX - 50.
    const int anchor = 150 - (maxX - 50);
    // The anchor is now 150 - 387 = -237, and a move to -227 scrolls back by 10. Had the anchor
    // gone along to -1000, the same move would count as 773 pixels to the right and throw the
    // scroll back to 0.
    main_->pbBildMouseMove(nullptr, kLeft, anchor + 10, -1000);
    EXPECT_EQ(PictureView.ScrollX, maxX - 10) << "moving back scrolls at once";
    main_->pbBildMouseUp(nullptr, vcl::mbLeft, {}, anchor + 10, -1000);
    EXPECT_EQ(PictureView.DragX, kNoPan);
    EXPECT_EQ(vcl::Screen()->Cursor(), vcl::crDefault);

    // Shift+arrows: 10 pixels; Ctrl+Shift: 25; never past 0.
    win::WORD key = win::VK_LEFT;
    main_->IllustrationKeyDown(key, vcl::TShiftState{vcl::ssShift});
    // A handled key is set to 0, so it is not processed further.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(PictureView.ScrollX, maxX - 20);
    // Thirty steps of 25 are 750 pixels, well over the 397 there are, so the last presses run
    // against the limit.
    for (int i = 0; i < 30; ++i) {
        key = win::VK_UP;
        main_->IllustrationKeyDown(key, vcl::TShiftState{vcl::ssShift, vcl::ssCtrl});
    }
    EXPECT_EQ(PictureView.ScrollY, 0);
    EXPECT_EQ(Box(150, 0), Grey(Pattern((150 + maxX - 20) / 2, 0) + 1));
}

TEST_F(MainIllustrationTest, ARightButtonOrAModifierStartsNoPan)
{
    // Zoomed in first, because at 100 % the picture fits the box and no button could pan it
    // anyway.
    main_->ubZoomMouseUp(nullptr, vcl::mbLeft, {}, 5, 2);
    main_->pbBildMouseDown(nullptr, vcl::mbRight, vcl::TShiftState{vcl::ssRight}, 200, 200);
    main_->pbBildMouseDown(nullptr, vcl::mbLeft, vcl::TShiftState{vcl::ssLeft, vcl::ssShift}, 200, 200);
    EXPECT_EQ(PictureView.DragX, kNoPan);
    // A held left button alone must not pan: without an accepted press, DragX still holds kNoPan
    // and the move has no anchor.
    main_->pbBildMouseMove(nullptr, kLeft, 100, 100);
    EXPECT_EQ(PictureView.ScrollX, 0);
}

TEST_F(MainIllustrationTest, ASequenceFollowsThePointerAndReturnsToItsStartFrameAtIdle)
{
    // The probe lies a few pixels inside the small frame's corner, so a pixel more or less in the
    // centring does not matter.
    ShowFigure(1);
    // 40 x 20 frames centred; frame k is grey 10 k; the record rests on frame 3.
    const int x = 219 - 20 + 5;
    const int y = 200 - 10 + 5;
    EXPECT_EQ(Box(x, y), Grey(30));
    EXPECT_FALSE(main_->paZoom->Enabled());
    EXPECT_EQ(main_->paZoom->Color(), vcl::clGray);
    main_->ubZoomMouseUp(nullptr, vcl::mbLeft, {}, 5, 2);
    EXPECT_EQ(main_->pbBild->Tag(), 100) << "a sequence is not zoomed";

    // Four bands of 109 pixels.
    PointerAt(10, 10);
    main_->pbBildMouseMove(nullptr, {}, 10, 10);
    EXPECT_EQ(Box(x, y), Grey(10));
    // 436 / 109 is 4, one past the last band's index of 3, so the frame number has to be limited.
    main_->pbBildMouseMove(nullptr, {}, 436, 10);
    EXPECT_EQ(Box(x, y), Grey(40)) << "beyond the last band: the last frame";
    // The idle handler goes by the system's cursor, which PointerAt left at (10, 10), and not by
    // the position last passed to the move handler. The frame returns to the resting one only
    // after the cursor has left the box.
    main_->IllustrationIdle();
    EXPECT_EQ(Box(x, y), Grey(40)) << "the pointer is still in the box";
    PointerAt(-5, 10);
    main_->IllustrationIdle();
    EXPECT_EQ(Box(x, y), Grey(30));

    ShowFigure(0);
    EXPECT_TRUE(main_->paZoom->Enabled()) << "a still picture can be zoomed again";
    EXPECT_EQ(main_->paZoom->Color(), vcl::clGreen);
}

TEST_F(MainIllustrationTest, TheSpaceBarSwitchesTransparentMarkers)
{
    // Copies the 16 x 16 pixels around the marker at (100, 100), so a change anywhere in it is
    // found, not just at its centre.
    auto marker = [this] {
        std::vector<vcl::TColor> pixels;
        for (int y = 92; y < 108; ++y)
            for (int x = 92; x < 108; ++x)
                pixels.push_back(Pic(x, y));
        return pixels;
    };
    const auto solid = marker();
    char key = ' ';
    main_->IllustrationKeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(Options.TransparentMarkers);
    EXPECT_NE(marker(), solid);
    key = ' ';
    main_->IllustrationKeyPress(key);
    EXPECT_EQ(marker(), solid);
}

TEST_F(MainIllustrationTest, OnAnEightBitDisplayTheBoxIsComposedByItsPaint)
{
    MarkersOff();
    // The depth changes after the window was built, so the box must look at the display when it
    // paints. If the switch failed, the checks below would only repeat the full-colour case.
    ASSERT_TRUE(gdi::SetDisplayDepth(8));
    main_->ubZoomMouseUp(nullptr, vcl::mbLeft, {}, 5, 2);
    EXPECT_EQ(main_->pbBild->Tag(), 200);
    EXPECT_EQ(Box(10, 10), Grey(Pattern(5, 5) + 1));
}

TEST_F(MainIllustrationTest, ADamagedPictureShowsWhite)
{
    // Figure 3 is the one with the damaged picture. Each sample has to be white, so neither a
    // partly decoded picture nor the previous figure may show through.
    ShowFigure(3);
    EXPECT_EQ(Mismatches([](int, int) { return vcl::clWhite; }), 0);
}

TEST_F(MainIllustrationTest, TheStripTakesTheTopOfTheLabelListOnlyForAFigureThatHasOne)
{
    // Figure 0's strip is 3 pixels high: the list starts below it.
    ShowFigure(0);
    // The tag is 0 for this strip and -1 for none. The box is one row higher than the strip's 3,
    // and the list gives up those 4 rows at its top while its lower edge stays on the legend area.
    EXPECT_EQ(main_->pbStrich->Tag(), 0);
    EXPECT_EQ(main_->pbStrich->Height(), 4);
    EXPECT_EQ(main_->dgRundum->Top(), 4);
    EXPECT_EQ(main_->dgRundum->Top() + main_->dgRundum->Height(), main_->shLegAbb->Top());
    // Figure 2 has none: the list goes back to the top and the strip away.
    ShowFigure(2);
    EXPECT_EQ(main_->pbStrich->Tag(), -1);
    EXPECT_FALSE(main_->pbStrich->Visible());
    EXPECT_EQ(main_->dgRundum->Top(), 0);
    EXPECT_EQ(main_->dgRundum->Height(), main_->shLegAbb->Top());
}

TEST_F(MainIllustrationTest, ThePageBarOpensOtherPagesAndHidesThePicture)
{
    // In the VCL a control's own Visible does not follow its parent's, so the page that holds the
    // box is asked and not the box.
    vcl::TWinControl* page = main_->pbBild->Parent();
    main_->ShowPage(0);
    EXPECT_FALSE(page->Visible());
    main_->ShowPage(1);
    EXPECT_TRUE(page->Visible());
}

} // namespace
} // namespace zafirel
