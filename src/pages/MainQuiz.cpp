// The quiz of the main window: starting and ending it with what it locks,
// asking, taking answers, the verdict, pointing at the answer, the result
// and the summary box.

#include "pages/Main.h"

#include "controls/KSButton.h"
#include "data/AtlasStore.h"
#include "data/LabelRecord.h"
#include "data/NotesFile.h"
#include "data/PictureView.h"
#include "data/Texts.h"
#include "pages/LegendPanes.h"
#include "pages/PageBar.h"
#include "windows/Frage.h"
#include "windows/Notiz.h"

#include "platform/user/Mouse.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/Timer.h"

#include <cmath>
#include <numbers>

namespace zafirel {

namespace {

constexpr int kQuizMenuText = 222;
constexpr int kNextFigureText = 236;
constexpr int kNextQuestionText = 237;
constexpr int kEndQuizText = 238;
constexpr int kEndQuizMenuText = 239;
constexpr int kIllustrationTitleText = 402;
constexpr int kQuizTitleText = 407;
constexpr int kFindPrompt = 500;
constexpr int kAllAnsweredPrompt = 503;
constexpr int kNamePrompt = 520;
constexpr int16_t kIllustrationOnly = 2;
constexpr int16_t kAllPages = 31;
// A figure with three labels or fewer is passed over when a quiz looks for its figure.
constexpr int16_t kQuizLabels = 4;
constexpr win::UINT kVerdictMs = 1000;
// Goes in as the angle before a marker is sought; if it is still there afterwards, the pointer is
// not shifted.
constexpr int16_t kNoAngle = -32767;

bool Askable(int16_t label)
{
    // A label starting with "*" refers to the legend; one without a marker
    // can be neither clicked nor pointed at.
    const std::string_view text = LabelStoredText(label);
    return !(text.starts_with("*")) && LabelMarkerCount(label) > 0;
}

} // namespace

void T_Main::AddQuizHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("pmQuizClick", this, &T_Main::pmQuizClick);
    handlers.Add("sbQuizNextClick", this, &T_Main::sbQuizNextClick);
    handlers.Add("sbQuizBeendenClick", this, &T_Main::sbQuizBeendenClick);
}

// The panel's visibility is the only record of a verdict being shown. While it is up, answers, the
// next button and the end button are all ignored, until the verdict timer hides it.
bool T_Main::QuizVerdictShown() const
{
    return paRichtig->Visible();
}

// The figure selected on the open page, which need not be the current one. It can be -1, for
// instance on the tables page when no thumbnail has a figure, so the caller raises it to 0.
int32_t T_Main::QuizStartFigure()
{
    switch (PageIndex()) {
    case kContentsPage:
        return dgIconInh->Tag() + dgIconInh->Col();
    case kIndexPage:
        return SelectedIndexFigure();
    case kTablesPage:
        return TableThumbFigure();
    default:
        return CurrentFigure();
    }
}

// The menu item works as a switch: checked means a quiz is running, and the click then ends it.
void T_Main::pmQuizClick(vcl::TObject* sender)
{
    if (pmQuiz->Checked()) {
        sbQuizBeendenClick(sender);
        return;
    }
    // One round of all figures for one with enough labels; none: no quiz.
    const int32_t start = std::max<int32_t>(QuizStartFigure(), 0);
    int32_t figure = -1;
    // With 10 figures and a start of 8 the order is 8, 9, 0, 1 and so on up to 7. With no figures
    // the loop is not entered, so there is no division by zero and figure stays -1.
    for (int32_t i = 0; i < FigureCount && figure < 0; ++i)
        if (LabelCountOf((start + i) % FigureCount) >= kQuizLabels)
            figure = (start + i) % FigureCount;
    if (figure < 0)
        return;

    pbLaeufer->SetCursor(vcl::crDefault);
    vcl::Screen()->SetCursor(vcl::crHourGlass);
    pmQuiz->SetChecked(true);
    if (ubEndpunkte->Down()) {
        ubEndpunkte->SetDown(false);
        ComposePicture();
    }
    ubBeschriftung->SetDown(false);
    if (ubBeschriftungsLeiste->Down()) {
        ubBeschriftungsLeiste->SetDown(false);
        ubBeschriftungsLeisteClick(ubBeschriftungsLeiste);
    }
    GotoFigure(figure, true, false);
    QuizActive = true;
    // After going there, which opens the way back and the table again.
    for (TKSButton* b : {ubEndpunkte, ubBeschriftung, ubBeschriftungsLeiste, ubTab, ubBack})
        b->SetEnabled(false);
    pmChronik->SetEnabled(false);
    // ShowPage returns at once for the page already open, so in that case the picture is marked
    // for redrawing here.
    if (PageIndex() == kIllustrationPage) {
        if (ubTab->GetAktRow() == kTabStateOpen)
            ubTabClick(ubTab);
        pbBild->Invalidate();
    } else {
        ShowPage(kIllustrationPage);
    }
    if (PageBar) {
        PageBar->Captions[kIllustrationPage] = LoadText(kQuizTitleText);
        SetEnabledPages(kIllustrationOnly);
        pbLaeufer->Invalidate();
    }
    // Must come after ShowPage, whose SetMenuStates enables the items of the other pages again.
    for (vcl::TMenuItem* item : {pmInhalt, pmAbbildung, pmRegister, pmTabellen, pmT0, pmKapitel, pmAnsicht, pmOptionen}) {
        item->SetVisible(false);
        item->SetEnabled(false);
    }
    pmQuiz->SetCaption(MenuCaption(LoadText(kEndQuizMenuText)));
    sbQuizNext->SetCaption(LoadText(kNextQuestionText));
    sbQuizBeenden->SetCaption(LoadText(kEndQuizText));
    // The two buttons are enabled only after the first question has been prepared and displayed.
    QuizStep(true);
    sbQuizNext->SetEnabled(true);
    sbQuizBeenden->SetEnabled(true);
}

void T_Main::QuizStep(bool start)
{
    if (!start)
        return;
    PrepareQuiz(Quiz, LabelCount, Askable);
    // The list takes input only if the answer is a label chosen in it. When a marker is to be
    // found, the answer is a click in the picture.
    dgRundum->SetEnabled(Quiz.Kind == qkNameMarker);
    if (Quiz.Kind == qkNameMarker)
        PointAtQuizMarker();
    UpdateQuizDisplay(Quiz.Kind == qkFindMarker ? kFindPrompt : kNamePrompt);
}

// The marker is turned into its label before comparing, so if a label has several markers, each of
// them is a right answer. Zero or less means no marker was hit and does not count as a wrong try.
void T_Main::QuizMarkerAnswer(int16_t marker)
{
    if (!QuizActive || Quiz.Kind != qkFindMarker || marker <= 0)
        return;
    EvaluateQuizAnswer(MarkerLabel(marker) == Quiz.Asked());
}

void T_Main::QuizLabelAnswer(int16_t label)
{
    if (!QuizActive || Quiz.Kind != qkNameMarker)
        return;
    EvaluateQuizAnswer(label == Quiz.Asked());
}

void T_Main::EvaluateQuizAnswer(bool right)
{
    // An answer while the verdict shows would count against a question
    // already decided.
    if (QuizVerdictShown())
        return;
    // With no question left, the last prompt number is used again and the result is simply shown
    // once more.
    if (Quiz.Finished()) {
        UpdateQuizDisplay(quizPrompt_);
        return;
    }
    // Kept before AnswerQuiz is handed the quiz, since the outcome has to be shown for the label
    // that was asked, even if the quiz has moved on.
    const int16_t asked = Quiz.Asked();
    FollowQuizOutcome(AnswerQuiz(Quiz, right), asked);
}

// Shared by answered and skipped questions. The pointer and the list are set before the prompt is
// updated, and the verdict comes last so that it lies over the finished display.
void T_Main::FollowQuizOutcome(const TQuizOutcome& outcome, int16_t asked)
{
    if (outcome.PointAtMarker)
        PointAtQuizMarker();
    if (outcome.ShowAnswerInList && asked > 0)
        ShowQuizAnswerInList(asked);
    UpdateQuizDisplay(outcome.Prompt);
    if (outcome.Verdict != TQuizVerdict::None)
        ShowQuizVerdict(outcome.Verdict);
}

void T_Main::ShowQuizAnswerInList(int16_t asked)
{
    // Runs twice, now and from the timer. The quiz may have ended or the list become shorter in
    // between, so both are tested on each run.
    auto show = [this, asked] {
        if (!QuizActive || asked - 1 >= dgRundum->RowCount())
            return;
        // Labels count from 1 and rows from 0: label 5 is in row 4.
        dgRundum->SetRow(asked - 1);
        const win::RECT cell = dgRundum->CellRect(0, asked - 1);
        const win::POINT at = dgRundum->ClientToScreen({cell.left + 20, cell.bottom - 7});
        win::SetCursorPos(at.x, at.y);
    };
    show();
    // The double click that gave the answer goes on to press the row it was
    // made on; the answer's row is chosen again once that is over.
    if (!quizAnswerTimer_)
        quizAnswerTimer_ = new vcl::TTimer(this);
    // Set anew on every call, because the handler carries the label asked this time. The timer
    // itself is made once and belongs to the form.
    quizAnswerTimer_->OnTimer = [this, show](vcl::TObject*) {
        quizAnswerTimer_->SetEnabled(false);
        show();
    };
    quizAnswerTimer_->SetEnabled(false);
    // Windows delivers timer messages only when no other input is waiting, so even one millisecond
    // lets the rest of the double click go first.
    quizAnswerTimer_->SetInterval(1);
    quizAnswerTimer_->SetEnabled(true);
}

void T_Main::UpdateQuizDisplay(int prompt)
{
    // Kept so that an answer given after the last question can show the same display again.
    quizPrompt_ = prompt;
    paQuiz->SetVisible(true);
    vcl::Screen()->SetCursor(vcl::crDefault);
    std::string text = LoadText(prompt);
    std::string second;
    // Once all questions are answered, the prompt passed in gives way to the closing text with the
    // number of questions, and the second line holds the result.
    if (Quiz.Finished()) {
        sbQuizNext->SetCaption(LoadText(kNextFigureText));
        text = LoadText(kAllAnsweredPrompt);
        ReplacePlaceholder(text, 1, std::to_string(Quiz.Count));
        second = QuizResultText(Quiz);
        Quiz.Revealed = kQuizNone;
    } else {
        const int16_t asked = Quiz.Asked();
        if (Quiz.Kind == qkFindMarker) {
            const int row = dgRundum->Row();
            // With a top row of 10 and 8 visible rows, rows 10 to 17 count as visible. A selection
            // in row 18 first goes back to row 0 before the asked row is chosen.
            if (row < dgRundum->TopRow() || row >= dgRundum->TopRow() + dgRundum->VisibleRowCount())
                dgRundum->SetRow(0);
            dgRundum->SetRow(asked - 1);
            // The label's name is given only up to the second try; after that the second line
            // stays empty.
            if (Quiz.Attempt <= qaSecondTry)
                second = LabelText(asked);
        } else {
            // When a label is to be named, the list is left alone, as its row would give the
            // answer away; the picture is composed anew instead.
            ComposePicture();
        }
        laQuizAnz->SetCaption(std::to_string(Quiz.Current) + " / " + std::to_string(Quiz.Count));
    }
    const TQuizPrompt shown = DecodeQuizPrompt(text, laQuiz1->Font()->Color());
    laQuiz1->Font()->SetColor(shown.Color);
    laQuiz1->Font()->SetStyle({});
    laQuiz1->SetCaption(shown.Text);
    laQuiz2->SetCaption(second);
}

void T_Main::ShowQuizVerdict(TQuizVerdict verdict)
{
    paRichtig->SetCaption(LoadText(VerdictText(verdict)));
    paRichtig->Font()->SetColor(VerdictColor(verdict));
    // Centred over the picture: a box 600 wide at left 10 and a panel 200 wide give (600 - 200) /
    // 2 + 10 = 210.
    paRichtig->SetLeft((pbBild->Width() - paRichtig->Width()) / 2 + pbBild->Left());
    paRichtig->SetTop((pbBild->Height() - paRichtig->Height()) / 2 + pbBild->Top());
    paRichtig->BringToFront();
    paRichtig->SetVisible(true);
    // Paints the panel now rather than when the message loop next gets to it.
    paRichtig->Update();
    // The answer is evaluated already; input goes on while the verdict shows.
    if (!quizVerdictTimer_) {
        quizVerdictTimer_ = new vcl::TTimer(this);
        quizVerdictTimer_->OnTimer = [this](vcl::TObject*) {
            quizVerdictTimer_->SetEnabled(false);
            paRichtig->SetVisible(false);
        };
    }
    // Switched off and on again, so that each verdict has its full second.
    quizVerdictTimer_->SetEnabled(false);
    quizVerdictTimer_->SetInterval(kVerdictMs);
    quizVerdictTimer_->SetEnabled(true);
}

// Moves the real mouse pointer to a marker of the asked label and records that label as revealed.
void T_Main::PointAtQuizMarker()
{
    const int16_t asked = Quiz.Asked();
    if (asked <= 0)
        return;
    // The enlarged picture is left first, as the marker is then looked for within the box of the
    // normal size.
    if (PictureView.PicLarger)
        ZoomAtCursor(100);
    dgRundumMouseDown(nullptr, vcl::mbLeft, {}, 0, 0);
    int16_t x = 0;
    int16_t y = 0;
    int16_t angle = kNoAngle;
    BestMarkerOfLabel(asked, x, y, angle, {0, 0, pbBild->Width(), pbBild->Height()});
    Quiz.Revealed = asked;
    win::POINT at = pbBild->ClientToScreen({x, y});
    // The pointer goes five pixels along the given angle. Screen y grows downwards, hence the
    // minus: at 90 degrees it moves 5 up, at 0 degrees 5 to the right.
    if (angle != kNoAngle) {
        const double radians = angle * std::numbers::pi / 180.0;
        at.x = static_cast<int>(std::nearbyint(at.x + 5 * std::cos(radians)));
        at.y = static_cast<int>(std::nearbyint(at.y - 5 * std::sin(radians)));
    }
    win::SetCursorPos(at.x, at.y);
    // The marker is highlighted and its pop-up label shown at once.
    const win::POINT inBox = pbBild->ScreenToClient(at);
    HoverStep(inBox.x, inBox.y);
}

void T_Main::sbQuizNextClick(vcl::TObject*)
{
    if (!QuizActive || QuizVerdictShown())
        return;
    // After the last question the same button leads to the next figure, and its caption is put
    // back first.
    if (Quiz.Finished()) {
        sbQuizNext->SetCaption(LoadText(kNextQuestionText));
        ubAbbNextClick(sbQuizNext);
        return;
    }
    const int16_t asked = Quiz.Asked();
    // A skipped naming question shows its answer by choosing the label's row. This comes before
    // the skip, using the label noted above.
    if (Quiz.Kind == qkNameMarker)
        dgRundum->SetRow(asked - 1);
    FollowQuizOutcome(SkipQuizQuestion(Quiz), asked);
}

void T_Main::sbQuizBeendenClick(vcl::TObject*)
{
    if (!QuizActive || QuizVerdictShown())
        return;
    sbQuizNext->SetEnabled(false);
    sbQuizBeenden->SetEnabled(false);
    if (PageBar) {
        PageBar->Captions[kIllustrationPage] = LoadText(kIllustrationTitleText);
        SetEnabledPages(kAllPages);
        pbLaeufer->Invalidate();
    }
    // The chapter item, hidden at the start, is not in this list: it belongs to the contents page,
    // and SetMenuStates shows it when that page opens.
    for (vcl::TMenuItem* item : {pmInhalt, pmAbbildung, pmRegister, pmTabellen, pmT0, pmAnsicht, pmOptionen}) {
        item->SetVisible(true);
        item->SetEnabled(true);
    }
    // The illustration page is shown: its own item stays off, as the page switch has it.
    pmAbbildung->SetEnabled(false);
    pmQuiz->SetCaption(MenuCaption(LoadText(kQuizMenuText)));
    pmQuiz->SetChecked(false);
    for (TKSButton* b : {ubEndpunkte, ubBeschriftung, ubBeschriftungsLeiste})
        b->SetEnabled(true);
    // These two depend on the figure, and the quiz may have moved on to another since it began, so
    // they are worked out afresh.
    ubNotiz->SetEnabled(FigureCanHaveNote(static_cast<uint32_t>(CurrentFigure() + 1)));
    ubTab->SetEnabled(HasTableText(static_cast<uint16_t>(CurrentFigure() + 1)));
    // A single history entry leaves nothing to go back to; the history menu follows the same rule.
    ubBack->SetEnabled(Navigation.History().Count() > 1);
    pmChronik->SetEnabled(ubBack->Enabled());
    QuizActive = false;
    paQuiz->SetVisible(false);
    // Must precede the focus call: a search for markers leaves the list disabled, and
    // FocusIfShowing passes over a disabled control.
    dgRundum->SetEnabled(true);
    FocusIfShowing(*dgRundum);
    ShowQuizSummary();
    ComposePicture();
}

// An empty summary means that no box appears.
void T_Main::ShowQuizSummary()
{
    const std::string summary = QuizSummaryText(Quiz);
    if (!summary.empty())
        QuestionBox(summary);
}

} // namespace zafirel
