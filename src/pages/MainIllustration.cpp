// The illustration page of the main window: the picture box with its pan,
// zoom and sequence frames, the zoom knob on its track, and the side bar's
// switches for markers, pop-up labels and the label list.

#include "pages/Main.h"

#include "controls/ButtonGlyphs.h"
#include "controls/KSButton.h"
#include "pages/PageBar.h"
#include "pages/ZoomKnob.h"
#include "windows/FormResource.h"
#include "windows/StartupState.h"

#include "data/FigurePictures.h"
#include "data/LabelRecord.h"
#include "data/PictureView.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/user/Mouse.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/Shape.h"
#include "viewer/LabelKeySearch.h"
#include "viewer/LabelList.h"
#include "viewer/LabelListLayout.h"
#include "viewer/PictureComposition.h"
#include "viewer/PictureGeometry.h"
#include "viewer/PictureLoading.h"
#include "viewer/ProgramCursors.h"
#include "viewer/SequenceFrames.h"
#include "viewer/ZoomAtCursor.h"
#include "viewer/ZoomSlider.h"

#include <algorithm>

namespace zafirel {

namespace {

// Joins the picture box, the zoom knob, the side bar and the keys to the viewer's picture
// functions. A zoom change passes the box size to Illustration, loads, copies the result into the
// controls with ApplyLoadedPicture and then draws through Redraw. The box's Tag holds the zoom of
// the loaded picture, and knob, track and keys compare with it to avoid needless loads. Panning
// changes PictureView and composes again without loading. During a knob drag the lowered bevel is
// the drag's mark and the knob's Tag is the grip point.
constexpr int kPanStep = 10;
constexpr int kFastPanStep = 25;

// Compared as a whole set, so the left button with Shift or Ctrl held does not pan.
const vcl::TShiftState kLeftOnly{vcl::ssLeft};

// Placing the knob and reading its zoom must use the same range, or the knob would jump when it is
// released.
int ZoomRange(const TKSButton& track, const vcl::TPanel& knob)
{
    return ZoomKnobRange(track.Height(), knob.Height());
}

// The figure's overview strip goes above the label list, as wide as the
// list and one pixel higher than its picture; the list takes the rest down
// to the legend area, and its rows are fitted to the new height.
void PlaceStripAndLabelList(T_Main& main)
{
    vcl::TPaintBox& strip = *main.pbStrich;
    vcl::TDrawGrid& list = *main.dgRundum;
    // The list's top doubles as the record of whether a strip is shown: it is 0 without one.
    const TStripChange change = LoadStripPicture(main.Illustration, main.CurrentFigure(), list.Top() != 0);
    if (change == TStripChange::None)
        return;
    if (change == TStripChange::Shown) {
        strip.SetTag(main.CurrentFigure());
        // A picture 40 high gives a strip of 41, and the list then starts at 41.
        strip.SetBounds(list.Left(), strip.Top(), list.Width(), main.Illustration.StripBmp.Height() + 1);
        // With the label list switched off, the strip stays hidden too.
        strip.SetVisible(list.Visible());
        list.SetTop(strip.Height());
    } else {
        strip.SetTag(-1);
        strip.SetVisible(false);
        list.SetTop(0);
    }
    // The height follows from the new top, so it is set last: a legend area at 500 and a list top
    // of 41 leave 459. A negative result becomes 0.
    list.SetHeight(std::max(main.shLegAbb->Top() - list.Top(), 0));
    RefitFigureLabels(main.CurrentFigure(), list);
}

} // namespace

void T_Main::SetUpIllustrationPage()
{
    // Capture can be lost without a mouse up, for instance when another window takes it. The drag
    // must end then as well, or the pointer would stay confined to the track.
    paZoom->OnCaptureLost = [this] { EndZoomKnobDrag(); };
}

void T_Main::ApplyLoadedPicture()
{
    // The zoom is taken from what was loaded, not from what was asked for.
    pbBild->SetTag(Illustration.Zoom);
    SetZoomSlider(Illustration.Zoom);
    const TPictureControls controls = PictureControls(Illustration);
    // Touched just when the state changes. A load during a drag must not raise the bevel, since
    // that would end the drag.
    if (controls.ZoomKnobEnabled != paZoom->Enabled()) {
        paZoom->SetEnabled(controls.ZoomKnobEnabled);
        paZoom->SetColor(controls.ZoomKnobEnabled ? vcl::clGreen : vcl::clGray);
        paZoom->Font()->SetColor(controls.ZoomKnobEnabled ? vcl::clWhite : vcl::clSilver);
        paZoom->SetBevelOuter(controls.ZoomKnobEnabled ? vcl::bvRaised : vcl::bvNone);
    }
    pbBild->SetCursor(controls.Cursor);
    pm100->SetEnabled(controls.Zoom100Enabled);
    pm200->SetEnabled(controls.Zoom200Enabled);
}

void T_Main::LoadPicture(int32_t zoom, bool compose)
{
    // Zoom 0 is the Tag of a box with no picture, so a reload at the current zoom does nothing
    // then.
    if (zoom == 0 || CurrentFigure() < 0)
        return;
    // The loader works with the box size, so it has to be current before the call.
    Illustration.BoxWidth = pbBild->Width();
    Illustration.BoxHeight = pbBild->Height();
    // The qualifier is needed because the member of the same name hides the free function. A
    // failed load returns before the controls and the Tag change, so they still fit the old
    // picture.
    if (!zafirel::LoadPicture(Illustration, CurrentFigure(), zoom))
        return;
    ApplyLoadedPicture();
    // A caller that passes false has to see to the drawing itself.
    if (compose)
        Redraw();
    PlaceStripAndLabelList(*this);
}

void T_Main::Redraw()
{
    // Below 16 bits the palette is realised by a real paint.
    if (win::GetDeviceCaps(pbBild->Canvas()->Handle(), win::BITSPIXEL) > 8)
        ComposePicture();
    else
        pbBild->Repaint();
}

void T_Main::ComposePicture()
{
    // A Tag of 0 means no picture is loaded. The tests stand here because several handlers call
    // this without checking.
    if (!Ready || pbBild->Tag() == 0 || !pbBild->Visible())
        return;
    TComposeOptions options;
    // Switch and quiz state are read afresh at each drawing, so a handler that changes them has
    // only to compose again.
    options.Markers = MarkersToCompose(ubEndpunkte->Down(), QuizActive, Quiz.Kind, Quiz.Asked());
    options.TransparentMarkers = Options.TransparentMarkers;
    options.Font = pbBild->Font();
    zafirel::ComposePicture(*pbBild->Canvas(), Illustration, options);
}

void T_Main::ZoomAtCursor(int32_t newZoom)
{
    if (CurrentFigure() < 0)
        return;
    // A key press carries no position, so the pointer is asked for and converted to the box's
    // coordinates.
    win::POINT p{};
    win::GetCursorPos(&p);
    Illustration.BoxWidth = pbBild->Width();
    Illustration.BoxHeight = pbBild->Height();
    if (!zafirel::ZoomAtCursor(Illustration, CurrentFigure(), newZoom, pbBild->ScreenToClient(p)))
        return;
    // The figure stays the same, so unlike LoadPicture this leaves the strip and the label list
    // alone.
    ApplyLoadedPicture();
    Redraw();
}

void T_Main::SetZoomSlider(int32_t zoom)
{
    // Changes just the knob's place and caption; no picture is loaded from here.
    paZoom->SetTop(ZoomKnobTop(ubZoom->Top(), ZoomRange(*ubZoom, *paZoom), zoom));
    // Repaints at once the part of the track that the knob uncovered.
    ubZoom->Update();
    paZoom->SetCaption(ZoomCaption(zoom));
}

void T_Main::pbBildPaint(vcl::TObject*)
{
    if (PaintEnabled)
        ComposePicture();
}

void T_Main::pbBildMouseDown(vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y)
{
    // The button and shift test goes in as an argument; with a false result nothing has begun, and
    // hint and cursor stay as they are.
    if (!StartPan(PictureView, button == vcl::mbLeft && shift == kLeftOnly, x, y))
        return;
    // No pop-up label while panning.
    pbBild->SetHint("");
    pbBild->SetShowHint(false);
    // The screen's cursor overrides those of the controls until pbBildMouseUp resets it.
    vcl::Screen()->SetCursor(cuGreif);
}

void T_Main::pbBildMouseMove(vcl::TObject*, vcl::TShiftState shift, int x, int y)
{
    if (shift == kLeftOnly) {
        // Composes only when the pan has really moved the picture. With the left button held, the
        // hover and frame steps below are skipped.
        if (PictureView.PicLarger && PictureView.DragX != kNoPan && PanPicture(PictureView, x, y))
            ComposePicture();
        return;
    }
    if (LabelCount > 0) {
        HoverStep(x, y);
        // In a sequence the pointer's x can select another frame. That counts as a new load, so
        // the controls are set again before drawing.
        if (FrameStep(Illustration, CurrentFigure(), x)) {
            ApplyLoadedPicture();
            Redraw();
        }
    }
    pbBild->SetCursor(Options.MoveCursor && PictureView.PicLarger ? cuMove : cuDefault);
}

void T_Main::pbBildMouseUp(vcl::TObject* sender, vcl::TMouseButton, vcl::TShiftState shift, int x, int y)
{
    // The released button is no longer in the shift state, so this takes the hover path at the
    // release point before the quiz test reads HoverLabel.
    pbBildMouseMove(sender, shift, x, y);
    EndPan(PictureView);
    vcl::Screen()->SetCursor(vcl::crDefault);
    if (QuizActive && Quiz.Kind == qkFindMarker && HoverLabel >= 0)
        QuizMarkerAnswer(HoverMarker);
}

void T_Main::paZoomMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y)
{
    if (button != vcl::mbLeft || !paZoom->Enabled())
        return;
    paZoom->SetShowHint(false);
    // The grip point: the y inside the knob where it was taken hold of.
    paZoom->SetTag(y);
    vcl::Screen()->SetCursor(cuGreif);
    paZoom->SetCursor(cuGreif);
    // ClipCursor works in screen coordinates, so the track's corner is converted first.
    const win::POINT trackTopLeft = ubZoom->ClientToScreen({0, 0});
    const win::RECT track{trackTopLeft.x, trackTopLeft.y, trackTopLeft.x + ubZoom->Width(),
                          trackTopLeft.y + ubZoom->Height()};
    const win::RECT confine = ZoomKnobClipRect(track, y, paZoom->Height());
    win::ClipCursor(&confine);
    // Marks the drag as running; paZoomMouseMove and EndZoomKnobDrag both test for it.
    paZoom->SetBevelOuter(vcl::bvLowered);
    paZoomMouseMove(sender, shift, x, y);
}

void T_Main::paZoomMouseMove(vcl::TObject*, vcl::TShiftState, int, int y)
{
    if (paZoom->BevelOuter() != vcl::bvLowered || y == paZoom->Tag())
        return;
    // y is relative to the knob, which moves along. Gripped at 5 and now at 8, it moves down 3,
    // after which the same pointer position reads 5 again and nothing more happens.
    paZoom->SetTop(paZoom->Top() + y - paZoom->Tag());
    const int32_t newZoom = ZoomOfKnob(paZoom->Top(), ubZoom->Top(), ZoomRange(*ubZoom, *paZoom));
    paZoom->SetCaption(ZoomCaption(newZoom));
    ubZoom->Update();
    // Many knob positions can give one zoom, so a load happens just when the value changes.
    if (newZoom != pbBild->Tag())
        LoadPicture(newZoom, true);
}

void T_Main::paZoomMouseUp(vcl::TObject* sender, vcl::TMouseButton, vcl::TShiftState shift, int x, int y)
{
    // Takes in the last stretch of movement before the drag is closed.
    paZoomMouseMove(sender, shift, x, y);
    EndZoomKnobDrag();
}

void T_Main::EndZoomKnobDrag()
{
    // Mouse up and a lost capture both end the drag; the second does nothing.
    if (paZoom->BevelOuter() != vcl::bvLowered)
        return;
    // Puts the knob where the loaded zoom belongs, which also corrects it after a failed load.
    SetZoomSlider(pbBild->Tag());
    // Gives the pointer the whole screen back.
    win::ClipCursor(nullptr);
    paZoom->SetBevelOuter(vcl::bvRaised);
    paZoom->SetCursor(cuHand);
    paZoom->SetShowHint(true);
    vcl::Screen()->SetCursor(vcl::crDefault);
}

void T_Main::ubZoomMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int y)
{
    if (!paZoom->Enabled())
        return;
    const int32_t newZoom = ZoomOfTrackClick(ubZoom->Height(), y);
    if (newZoom != pbBild->Tag())
        LoadPicture(newZoom, true);
}

void T_Main::ubEndpunkteClick(vcl::TObject*)
{
    // Composing reads the switch's new state itself, and no reload is needed.
    ComposePicture();
}

void T_Main::pmBeschriftungClick(vcl::TObject*)
{
    ubBeschriftung->SetDown(!ubBeschriftung->Down());
}

bool T_Main::LabelListShown() const
{
    // Being switched on is not enough: the list counts as shown only with labels, a strip or a
    // running quiz to fill it.
    return dgRundum->Visible() && (LabelCount > 0 || HasStrip || QuizActive);
}

void T_Main::PlaceLabelList()
{
    // Set first, because the layout is worked out from the box's left edge.
    pbBild->SetLeft(shAbbBildL->Left() + shAbbBildL->Width());
    const TLabelListLayout layout =
        LayOutLabelList(nbZafirel->Width(), pbBild->Left(), dgRundum->Width(), LabelListShown());
    dgRundum->SetLeft(layout.ListLeft);
    shAbbBildR->SetLeft(dgRundum->Left() - 1);
    pbBild->SetWidth(layout.PictureWidth);
}

void T_Main::ubBeschriftungsLeisteClick(vcl::TObject*)
{
    // The moves below can cause paints while picture and box do not match; pbBildPaint skips them
    // until the flag is set again.
    PaintEnabled = false;
    const bool hidden = ubBeschriftungsLeiste->Down();
    // dgFocus stands in for the hidden list as the holder of the keyboard focus. Visibility is set
    // before the focus moves, since a hidden control cannot take it.
    dgFocus->SetVisible(hidden);
    dgRundum->SetVisible(!hidden);
    if (dgRundum->Visible())
        FocusIfShowing(*dgRundum);
    else
        FocusIfShowing(*dgFocus);
    pbStrich->SetVisible(dgRundum->Visible() && HasStrip);
    PlaceLabelList();
    pbStrich->SetLeft(dgRundum->Left());
    // Same zoom, but the box has a new width, so the picture is loaded again to suit it.
    LoadPicture(pbBild->Tag(), true);
    PaintEnabled = true;
}

void T_Main::IllustrationKeyDown(win::WORD& key, vcl::TShiftState shift)
{
    if (PageIndex() != kIllustrationPage)
        return;
    const bool shiftArrow = shift == vcl::TShiftState{vcl::ssShift};
    const bool fastArrow = shift == vcl::TShiftState{vcl::ssShift, vcl::ssCtrl};
    const bool plain = shift == vcl::TShiftState{};
    int dx = 0;
    int dy = 0;
    // The four arrow codes are consecutive, so a range test covers them. Shift and Left give dx
    // -10, with Ctrl added -25.
    if ((shiftArrow || fastArrow) && key >= win::VK_LEFT && key <= win::VK_DOWN) {
        const int step = fastArrow ? kFastPanStep : kPanStep;
        dx = key == win::VK_LEFT ? -step : key == win::VK_RIGHT ? step : 0;
        dy = key == win::VK_UP ? -step : key == win::VK_DOWN ? step : 0;
    } else if (plain && (key == win::VK_NUMPAD4 || key == win::VK_NUMPAD6 || key == win::VK_NUMPAD8 ||
                         key == win::VK_NUMPAD2)) {
        dx = key == win::VK_NUMPAD4 ? -kPanStep : key == win::VK_NUMPAD6 ? kPanStep : 0;
        dy = key == win::VK_NUMPAD8 ? -kPanStep : key == win::VK_NUMPAD2 ? kPanStep : 0;
    } else {
        return;
    }
    if (PictureView.PicLarger && ScrollPicture(PictureView, dx, dy))
        ComposePicture();
    // Used up even if the picture fits its box and nothing moved; other keys have returned above
    // untouched.
    key = 0;
}

void T_Main::IllustrationKeyPress(char& key)
{
    if (PageIndex() != kIllustrationPage)
        return;
    // At zoom 200 already, '+' drops through to the last branch, where it matches no label key.
    if (key == '+' && pbBild->Tag() != 200) {
        ZoomAtCursor(200);
    } else if (key == '-' && pbBild->Tag() != 100) {
        ZoomAtCursor(100);
    } else if (key == ' ') {
        Options.TransparentMarkers = !Options.TransparentMarkers;
        ComposePicture();
        key = 0;
    } else if (dgRundum->Enabled()) {
        // 'e' becomes 'E', and the changed letter is also passed on in key. The digit 0 starts no
        // search.
        const char upper = key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
        key = upper;
        if ((upper >= 'A' && upper <= 'Z') || (upper >= '1' && upper <= '9'))
            LabelKeySearch(*dgRundum, upper);
    }
}

void T_Main::AppActivate(vcl::TObject*)
{
    // Coming back from another program: pending paints are done at once.
    if (PageIndex() == kContentsPage)
        pbInh->Update();
    else if (PageIndex() == kIllustrationPage)
        ComposePicture();
}

void T_Main::IllustrationIdle()
{
    if (CurrentFigure() < 0)
        return;
    win::POINT p{};
    // Once the pointer has left the box no more moves arrive there, so its position is polled when
    // the program is idle.
    win::GetCursorPos(&p);
    p = pbBild->ScreenToClient(p);
    // The right and bottom edges are outside: a box 400 wide takes x from 0 to 399.
    const bool inBox = p.x >= 0 && p.y >= 0 && p.x < pbBild->Width() && p.y < pbBild->Height();
    if (ReturnToStartFrame(Illustration, CurrentFigure(), inBox, LabelDrag)) {
        ApplyLoadedPicture();
        Redraw();
    }
}

} // namespace zafirel
