// The label list beside the picture and the markers it goes with: pointing
// at a marker highlights its label, pressing a row shows the label's
// markers (and plays a sequence to its frame), a double or right click looks
// the structure up in the index; and the window's hint handler, which
// places and colours every pop-up hint of the main window.

#include "pages/Main.h"

#include "controls/KSButton.h"
#include "data/LabelRecord.h"
#include "data/PictureView.h"
#include "data/Texts.h"
#include "data/FigurePictures.h"
#include "pages/ContentsPage.h"
#include "pages/LegendPanes.h"
#include "pages/MainLegends.h"
#include "viewer/LabelHover.h"
#include "viewer/LabelListCell.h"
#include "viewer/MarkerDrawing.h"
#include "viewer/OverlayDrawing.h"
#include "viewer/PictureLoading.h"
#include "windows/StartupState.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Mouse.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/SpeedButton.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zafirel {

namespace {

constexpr int32_t kNoHighlight = -32767;
constexpr int kNormalHintPause = 800;
constexpr int kQuickHintPause = 20;
constexpr int kLegendReferenceText = 300;
constexpr int kQuizQuestionHintMax = 255;
constexpr int kChapterHintAbove = 16;
constexpr int kLabelHintAbove = 20;
constexpr int32_t kZoom100 = 100;
constexpr int32_t kZoom200 = 200;
constexpr uint64_t kFrameMs = 100;
constexpr uint64_t kAfterPlayMs = 500;

void SetHintPause(int ms)
{
    vcl::Application()->SetHintPause(ms);
}

// The label refers to the legend: the index has no entry for it.
bool RefersToLegend(int16_t label)
{
    const std::string reference = LoadText(kLegendReferenceText);
    return !reference.empty() && LabelText(label).find(reference) != std::string::npos;
}

// Waits on the platform clock without handling messages.
void WaitUntil(uint64_t deadline)
{
    while (kernel::Clock::Now() < deadline)
        kernel::Clock::Wait(deadline);
}

// The texts of the side-bar controls' hints by name (German; English + 1000).
struct TNamedHint {
    std::string_view Name;
    int Text;
};
constexpr std::array kNamedHints{
    TNamedHint{"ubMenu", 240},         TNamedHint{"ubEndpunkte", 241}, TNamedHint{"ubBeschriftung", 242},
    TNamedHint{"ubBeschriftungsLeiste", 243}, TNamedHint{"ubNotiz", 246}, TNamedHint{"ubBack", 247},
    TNamedHint{"ubAbbNext", 248},      TNamedHint{"ubAbbPrev", 249},   TNamedHint{"ubHauptKapitel", 408},
    TNamedHint{"pbWindrose", 251},
};
constexpr int kTableHintText = 244;
constexpr int kLegendHintText = 245;

// A legend longer than a hint takes is cut after its last blank before the
// limit, with "..." after it; tabs become blanks.
std::string QuizQuestionHint(std::string_view legend)
{
    std::string text(legend);
    if (text.size() > kQuizQuestionHintMax) {
        const size_t blank = text.rfind(' ', kQuizQuestionHintMax - 4);
        // No blank to cut at: cut at the limit.
        text.resize(blank == std::string::npos ? kQuizQuestionHintMax - 4 : blank);
        text += "...";
    }
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

} // namespace

void T_Main::AddLabelListHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("dgRundumDrawCell", this, &T_Main::dgRundumDrawCell);
    handlers.Add("dgRundumMouseDown", this, &T_Main::dgRundumMouseDown);
    handlers.Add("dgRundumMouseUp", this, &T_Main::dgRundumMouseUp);
    handlers.Add("dgRundumDblClick", this, &T_Main::dgRundumDblClick);
    handlers.Add("pbBildDblClick", this, &T_Main::pbBildDblClick);
    handlers.Add("pmRechtsPopup", this, &T_Main::pmRechtsPopup);
}

void T_Main::dgRundumDrawCell(vcl::TObject*, int, int row, const win::RECT& rect, vcl::TGridDrawState state)
{
    DrawLabelCell(*dgRundum, static_cast<int16_t>(row + 1), rect, state);
}

void T_Main::DrawMarker(bool selected, int16_t marker)
{
    zafirel::DrawMarker(*pbBild->Canvas(), selected, marker, Options.TransparentMarkers);
}

void T_Main::UnhighlightMarker(int16_t marker)
{
    zafirel::UnhighlightMarker(*pbBild->Canvas(), marker, {Options.TransparentMarkers, ubEndpunkte->Down()},
                               Illustration.PictureBmp);
}

namespace {

void DrawLabelMarkers(T_Main& main, int16_t label, bool selected)
{
    const int16_t count = LabelMarkerCount(label);
    for (int16_t k = 1; k <= count; ++k) {
        if (selected)
            main.DrawMarker(true, LabelMarker(label, k));
        else
            main.UnhighlightMarker(LabelMarker(label, k));
    }
}

// With markers hidden, putting the picture back under a marker took the
// overlay graphics there with it.
void RedrawOverlayIfHidden(T_Main& main)
{
    if (!main.ubEndpunkte->Down())
        return;
    const TPictureView& view = PictureView;
    DrawOverlay(*main.pbBild->Canvas(), static_cast<int16_t>(main.Illustration.Zoom),
                static_cast<int16_t>(view.OffsetX - view.ScrollX), static_cast<int16_t>(view.OffsetY - view.ScrollY));
}

// The frames of the figure's sequence; 0 for a still picture.
uint16_t SequenceFrames(int32_t figure)
{
    return IsSequenceOf(figure) ? SequenceFrameCount() : 0;
}

bool InLabels(int32_t label)
{
    return label >= 1 && label <= LabelCount;
}

} // namespace

void T_Main::HoverStep(int x, int y)
{
    HoverLabel = -1;
    HoverMarker = -1;
    if (LabelCount <= 0)
        return;
    int16_t hit = MarkerAtPoint(x, y);
    const int16_t hitLabel = hit > 0 ? MarkerLabel(hit) : 0;
    // A marker whose label the record does not hold has no row to go with.
    if (!InLabels(hitLabel))
        hit = 0;
    if (hit > 0) {
        HoverLabel = hitLabel;
        HoverMarker = hit;
    }
    const int32_t lit = dgRundum->Tag();
    if (hit > 0 && hit == lit)
        return;
    const bool showMarkers = !QuizActive || Quiz.Kind == qkFindMarker;
    if (lit >= 0) {
        // Leaving the highlighted marker, or going straight to another one:
        // this move only takes the highlight away.
        const int16_t label = MarkerLabel(static_cast<int16_t>(lit));
        dgRundum->SetTag(kNoHighlight);
        SetHintPause(0);
        pbBild->SetShowHint(false);
        if (showMarkers && InLabels(label))
            DrawLabelMarkers(*this, label, false);
        RedrawOverlayIfHidden(*this);
        SetHintPause(kNormalHintPause);
        return;
    }
    if (hit <= 0)
        return;
    dgRundum->SetTag(hit);
    if (!QuizActive) {
        const int row = hitLabel - 1;
        if (row < dgRundum->RowCount()) {
            // A row out of view is brought in from the top, as the list scrolls down to it.
            if (row < dgRundum->TopRow() || row >= dgRundum->TopRow() + dgRundum->VisibleRowCount())
                dgRundum->SetRow(0);
            dgRundum->SetRow(row);
        }
    }
    pbBild->SetHint(LabelText(hitLabel));
    if (showMarkers)
        DrawLabelMarkers(*this, hitLabel, true);
    pbBild->SetShowHint(!ubBeschriftung->Down());
    SetHintPause(kQuickHintPause);
}

void T_Main::LookUpLabel(int16_t label, bool pageFirst)
{
    if (!InLabels(label) || RefersToLegend(label))
        return;
    auto write = [this, label] {
        edReg->SetText(LabelText(label));
        edReg->SelectAll();
        IndexFromFigure = true;
    };
    if (!pageFirst)
        write();
    ShowPage(kIndexPage);
    if (pageFirst)
        write();
}

void T_Main::pbBildDblClick(vcl::TObject*)
{
    win::POINT p{};
    win::GetCursorPos(&p);
    p = pbBild->ScreenToClient(p);
    const int16_t hit = LabelCount > 0 ? MarkerAtPoint(p.x, p.y) : 0;
    if (Options.DoubleClickIndex && !QuizActive && hit > 0) {
        // The lookup, or nothing for a label that refers to the legend.
        LookUpLabel(MarkerLabel(hit), false);
        return;
    }
    const int32_t zoom = pbBild->Tag();
    ZoomAtCursor(zoom < kZoom100 || zoom == kZoom200 ? kZoom100 : kZoom200);
}

void T_Main::dgRundumMouseDown(vcl::TObject* sender, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    if (LabelCount <= 0)
        return;
    LabelDrag = true;
    SetHintPause(kQuickHintPause);
    const int16_t label = static_cast<int16_t>(dgRundum->Row() + 1);
    const bool hint = !ubBeschriftung->Down() && !QuizActive;
    if (sender == dgRundum) {
        dgRundum->SetHint(LabelText(label));
        dgRundum->SetShowHint(hint);
    } else if (sender == pbLegAbb) {
        pbLegAbb->SetHint(LabelText(label));
        pbLegAbb->SetShowHint(hint);
    }
    if (PictureView.PicLarger && !QuizActive &&
        ScrollLabelIntoView(PictureView, label, pbBild->Width(), pbBild->Height()))
        ComposePicture();

    for (const TFramePlay& play : LabelFramePlays(label, SequenceFrames(CurrentFigure()))) {
        dgRundum->SetShowHint(false);
        for (int16_t f = play.From;; f = static_cast<int16_t>(f + play.Step)) {
            if (f != CurrentFrame()) {
                const uint64_t deadline = kernel::Clock::Now() + kFrameMs;
                CurrentFrame() = f;
                LoadPicture(kZoom100, true);
                WaitUntil(deadline);
            }
            if (f == play.To)
                break;
        }
        WaitUntil(kernel::Clock::Now() + kAfterPlayMs);
    }
    if (!QuizActive)
        DrawLabelMarkers(*this, label, true);
    SelectedLabelRow = static_cast<int16_t>(dgRundum->Row());
}

void T_Main::dgRundumMouseUp(vcl::TObject* sender, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    if (LabelCount <= 0 || SelectedLabelRow == -1)
        return;
    vcl::TControl* hintOwner = sender == dgRundum ? static_cast<vcl::TControl*>(dgRundum) : pbLegAbb;
    hintOwner->SetHint("");
    hintOwner->SetShowHint(false);
    SetHintPause(kNormalHintPause);
    // The label pressed, whatever the selection did meanwhile.
    const int16_t label = static_cast<int16_t>(SelectedLabelRow + 1);
    for (const TFramePlay& play : LabelFramePlays(label, SequenceFrames(CurrentFigure()))) {
        if (play.From != CurrentFrame()) {
            CurrentFrame() = play.From;
            LoadPicture(kZoom100, true);
        }
    }
    if (!QuizActive && InLabels(label))
        DrawLabelMarkers(*this, label, false);
    RedrawOverlayIfHidden(*this);
    LabelDrag = false;
}

void T_Main::dgRundumDblClick(vcl::TObject*)
{
    if (Options.DoubleClickIndex && !QuizActive)
        LookUpLabel(static_cast<int16_t>(dgRundum->Row() + 1), true);
    if (QuizActive && Quiz.Kind == qkNameMarker)
        QuizLabelAnswer(static_cast<int16_t>(dgRundum->Row() + 1));
}

void T_Main::pmRechtsPopup(vcl::TObject*)
{
    win::POINT screen{};
    win::GetCursorPos(&screen);
    if (!Options.RightButtonIndex || LabelCount <= 0 || QuizActive) {
        pmMenu->Popup(screen.x, screen.y);
        return;
    }
    const win::POINT p = pbBild->ScreenToClient(screen);
    if (p.x > pbBild->Width()) {
        // On the list: the row under the pointer, if there is one; below the
        // last row the selected row stands.
        const win::POINT q = dgRundum->ScreenToClient(screen);
        int col = -1, row = -1;
        dgRundum->MouseToCell(q.x, q.y, col, row);
        if (row >= 0 && row < dgRundum->RowCount())
            dgRundum->SetRow(row);
    } else {
        int16_t x = 0, y = 0, angle = 0;
        const int32_t lit = dgRundum->Tag();
        if (lit < 0 || !MarkerPos(static_cast<int16_t>(lit), x, y, angle)) {
            pmMenu->Popup(screen.x, screen.y);
            return;
        }
    }
    LookUpLabel(static_cast<int16_t>(dgRundum->Row() + 1), true);
}

void T_Main::AppShowHint(std::string& hintStr, bool& canShow, vcl::THintInfo& hintInfo)
{
    if (!Ready) {
        canShow = false;
        return;
    }
    vcl::TControl* control = hintInfo.HintControl;
    if (!control)
        return;
    const std::string& name = control->Name();
    if (QuizActive && control->Hint() == "_") {
        // The quiz's question: the figure's legend as plain text.
        hintStr = QuizQuestionHint(GetLegendPlainText(FigureLegend));
        hintInfo.HintColor = LabelHintColor;
        hintInfo.HintMaxWidth = sbQuizNext->Left();
        hintInfo.HintPos = nbZafirel->ClientToScreen({paQuiz->Left(), 0});
        return;
    }
    if (control == pbInh) {
        hintInfo.HintColor = vcl::clWhite;
        // Above the chapter's region; beside the pointer when it has no anchor.
        const win::POINT pointer = pbInh->ScreenToClient(hintInfo.HintPos);
        int x = pointer.x, y = pointer.y + kChapterHintAbove;
        ChapterHintPos(RequestedChapter, x, y);
        hintInfo.HintPos = pbInh->ClientToScreen({x, y - kChapterHintAbove});
        return;
    }
    if (control == pbBild) {
        int16_t x = 0, y = 0, angle = 0;
        canShow = LabelCount > 0 && dgRundum->Tag() >= 0 && MarkerPos(static_cast<int16_t>(dgRundum->Tag()), x, y, angle);
        if (!canShow)
            return;
        if (QuizActive) {
            const int16_t label = MarkerLabel(static_cast<int16_t>(dgRundum->Tag()));
            if (Quiz.Kind == qkNameMarker)
                hintStr = label == Quiz.Asked() ? " ?" : "";
            else if (label != Quiz.Revealed || Quiz.Revealed <= 0)
                hintStr = " ?";
        }
        hintInfo.HintColor = LabelHintColor;
        hintInfo.HintPos = pbBild->ClientToScreen(MarkerHintPoint(x, y, angle));
        return;
    }
    if (control == pbLegAbb || control == dgRundum) {
        if (LabelCount <= 0) {
            canShow = false;
            return;
        }
        int16_t x = 0, y = 0, angle = 0;
        hintInfo.HintColor = LabelHintColor;
        // A label without markers has nothing to point at: the hint stays by the pointer.
        if (BestMarkerOfLabel(static_cast<int16_t>(SelectedLabelRow + 1), x, y, angle,
                              {0, 0, pbBild->Width(), pbBild->Height()}) > 0)
            hintInfo.HintPos = pbBild->ClientToScreen({x, y - kLabelHintAbove});
        return;
    }
    if (name == "dgSammlung") {
        hintInfo.HintColor = vcl::clWhite;
        if (vcl::TWinControl* window = control->Parent())
            hintInfo.HintPos = window->ClientToScreen({-1, -30});
        return;
    }
    for (const TNamedHint& named : kNamedHints)
        if (name == named.Name)
            hintStr = LoadText(named.Text);
    if (control == ubTab)
        hintStr = LoadText(ubTab->GetAktRow() == 1 ? kTableHintText : kLegendHintText);
    const bool grey = !control->Enabled() || (control == pbWindrose && pbWindrose->Tag() == 0);
    hintInfo.HintColor = grey ? vcl::clSilver : vcl::clWhite;
    // Beside the control, in its parent's coordinates.
    if (vcl::TWinControl* parent = control->Parent())
        hintInfo.HintPos = parent->ClientToScreen({control->Left() + control->Width() + 1, control->Top() + 1});
}

} // namespace zafirel
