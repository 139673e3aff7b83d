// The overview strip above the label list, whose blue section lines open
// the figures they stand for, and the windrose icon in the side bar, whose
// blue arrows show the directions of the current figure's neighbours.

#include "pages/Main.h"

#include "data/AtlasStore.h"
#include "data/FigurePictures.h"
#include "viewer/OverviewStrip.h"
#include "viewer/ProgramCursors.h"
#include "viewer/Windrose.h"

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PaintBox.h"

namespace zafirel {

namespace {

// The windrose's Tag holds two things: the directions in the low eight bits and, above them,
// whether the icon is pressed. 0x105 is a pressed icon with directions 0x05.
constexpr int32_t kIconHeld = 0x100;
constexpr int32_t kDirectionBits = 0xFF;
constexpr vcl::TColor kStripFrame = 0x00008000; // green
constexpr vcl::TColor kArrowOff = 0x00808080;   // grey

} // namespace

void T_Main::AddStripHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("pbStrichPaint", this, &T_Main::pbStrichPaint);
    handlers.Add("pbStrichMouseMove", this, &T_Main::pbStrichMouseMove);
    handlers.Add("pbStrichMouseUp", this, &T_Main::pbStrichMouseUp);
    handlers.Add("pbWindrosePaint", this, &T_Main::pbWindrosePaint);
    handlers.Add("pbWindroseMouseDown", this, &T_Main::pbWindroseMouseDown);
    handlers.Add("pbWindroseMouseUp", this, &T_Main::pbWindroseMouseUp);
}

// Painting, pointer shape and clicks all ask this first, so a strip that is not drawn cannot be
// clicked either.
bool T_Main::StripActive()
{
    return HasStrip && !Illustration.StripBmp.Empty() && dgRundum->Visible();
}

// Centres the picture: a box 300 wide and a picture 240 wide give 150 - 120 = 30. A picture wider
// than the box gives a negative left edge, which cuts both sides alike.
int16_t T_Main::StripPictureLeft()
{
    return static_cast<int16_t>(pbStrich->Width() / 2 - Illustration.StripBmp.Width() / 2);
}

// The same StripLines call draws the lines when given a canvas. Without one it only tells which
// figure's line is at the point. Both uses pass the same left edge, so the lines seen and the
// lines hit agree.
int16_t T_Main::StripTargetAt(int x, int y)
{
    return StripLines(ViewOf(SectionLines.get()), nullptr, static_cast<int16_t>(CurrentFigure()),
                      static_cast<int16_t>(x), static_cast<int16_t>(y), StripPictureLeft(), 0, FigureCount);
}

void T_Main::pbStrichPaint(vcl::TObject*)
{
    if (!StripActive())
        return;
    vcl::TCanvas& canvas = *pbStrich->Canvas();
    canvas.Pen()->SetColor(kStripFrame);
    canvas.Pen()->SetWidth(1);
    canvas.Draw(StripPictureLeft(), 0, &Illustration.StripBmp);
    // The bottom row of pixels is Height - 1; a line at Height would fall outside the box.
    canvas.MoveTo(0, pbStrich->Height() - 1);
    canvas.LineTo(pbStrich->Width(), pbStrich->Height() - 1);
    // Drawn last, or the picture would cover the lines. The point -1, -1 stands for no pointer.
    StripLines(ViewOf(SectionLines.get()), &canvas, static_cast<int16_t>(CurrentFigure()), -1, -1,
               StripPictureLeft(), 0, FigureCount);
}

void T_Main::pbStrichMouseMove(vcl::TObject*, vcl::TShiftState, int x, int y)
{
    if (!StripActive())
        return;
    pbStrich->SetCursor(StripTargetAt(x, y) >= 0 ? cuHand : cuDefault);
}

void T_Main::pbStrichMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y)
{
    if (!StripActive())
        return;
    const int16_t target = StripTargetAt(x, y);
    // Figure 0 is a valid target; only a negative value means no line.
    if (target < 0)
        return;
    // The new figure may have no line under the pointer, so the hand is taken back before going
    // there.
    pbStrich->SetCursor(cuDefault);
    GotoFigure(target, true, false);
    pbBild->Repaint();
}

void T_Main::UpdateWindrose(int32_t figure)
{
    const int32_t mask = CollectNeighbors(ViewOf(WindroseData.get()), static_cast<int16_t>(figure), FigureCount);
    // Compared with the whole Tag, so a pressed icon also counts as changed and loses its pressed
    // look here. An equal mask saves the repaint.
    if (mask != pbWindrose->Tag()) {
        pbWindrose->SetTag(mask);
        pbWindrose->Repaint();
    }
    pmWindrose->SetEnabled(mask > 0);
}

void T_Main::pbWindrosePaint(vcl::TObject*)
{
    // The icon is put together in a bitmap and copied in one go, so the cleared background does
    // not flicker.
    vcl::TBitmap work;
    work.SetSize(pbWindrose->Width(), pbWindrose->Height() + 1);
    vcl::TCanvas& canvas = *work.Canvas();
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(pbWindrose->Color());
    canvas.FillRect({0, 0, work.Width(), work.Height()});
    const int32_t tag = pbWindrose->Tag();
    DrawWindrose(canvas, static_cast<uint8_t>(tag & kDirectionBits), 0, 0, kArrowOff);
    // A pressed icon is drawn one pixel lower.
    pbWindrose->Canvas()->Draw(0, (tag & kIconHeld) ? 1 : 0, &work);
    pbWindrose->SetCursor(tag != 0 ? cuHand : cuDefault);
}

void T_Main::pbWindroseMouseDown(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    // No directions, nothing to press.
    if (pbWindrose->Tag() <= 0)
        return;
    pbWindrose->SetTag(pbWindrose->Tag() | kIconHeld);
    pbWindrose->Repaint();
}

// The pressed look goes wherever the button is released, but the command runs only if that is
// inside the icon, so dragging off it cancels the click.
void T_Main::pbWindroseMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y)
{
    if (pbWindrose->Tag() > 0) {
        pbWindrose->SetTag(pbWindrose->Tag() & kDirectionBits);
        pbWindrose->Repaint();
    }
    if (x >= 0 && y >= 0 && x < pbWindrose->Width() && y < pbWindrose->Height() && WindroseCount > 0)
        pmWindroseClick(pbWindrose);
}

} // namespace zafirel
