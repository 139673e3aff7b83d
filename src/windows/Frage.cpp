/*
 * Asks a question or shows a message, both described by a single text with bars between its parts.
 * QuestionBox splits the text, lets Prepare fit captions, images, sizes and button positions to
 * it, and then runs the box modally. The same box serves many questions, so Prepare sets anew
 * whatever an earlier question may have changed.
 */
#include "windows/Frage.h"

#include "windows/FormResource.h"

#include "platform/user/Cursors.h"
#include "platform/vcl/BitBtn.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Label.h"

#include <algorithm>
#include <memory>

namespace zafirel {

T_Frage* _Frage = nullptr;

namespace {

// The text up to the next "|" (all of it when there is none); that part and
// the "|" leave the text.
std::string TakePart(std::string_view& text)
{
    const size_t bar = text.find('|');
    std::string part(text.substr(0, bar));
    // Once the last bar is used up the text becomes empty, so further calls give empty parts.
    text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    return part;
}

} // namespace

// "Print|Start now?|Yes|No" gives two buttons, "Print|Done|Close" one. Further bars stay in the
// cancel caption.
TQuestion SplitQuestion(std::string_view text)
{
    TQuestion q;
    q.Caption = TakePart(text);
    q.Message = TakePart(text);
    // Looks for a bar only after caption and message are taken off; earlier, their own bars would
    // count as a second button.
    q.HasCancel = text.find('|') != std::string_view::npos;
    if (q.HasCancel) {
        q.OkCaption = TakePart(text);
        q.CancelCaption = std::string(text);
    } else {
        q.OkCaption = std::string(text);
    }
    return q;
}

// Centres the buttons as a group. In a width of 300 with buttons of 75, OK alone sits at 112; with
// Cancel they sit at 70 and 155, which leaves the gap of 10.
TQuestionButtons PlaceQuestionButtons(int clientWidth, int buttonWidth, bool hasCancel)
{
    constexpr int kGap = 10;
    if (!hasCancel)
        return {(clientWidth - buttonWidth) / 2, 0};
    return {(clientWidth - 2 * buttonWidth - kGap) / 2, (clientWidth + kGap) / 2};
}

T_Frage::T_Frage(vcl::TComponent* owner) : vcl::TForm(owner)
{
    LoadFormResource(*this, "Frage.txt", {});
    laFrage = LayoutComponent<vcl::TLabel>(*this, "laFrage");
    imFrage = LayoutComponent<vcl::TImage>(*this, "imFrage");
    imAusrufe = LayoutComponent<vcl::TImage>(*this, "imAusrufe");
    bbOK = LayoutComponent<vcl::TBitBtn>(*this, "bbOK");
    bbAbbruch = LayoutComponent<vcl::TBitBtn>(*this, "bbAbbruch");
    imFrage->Picture()->Icon()->SetHandle(win::LoadIcon(nullptr, win::IDI_QUESTION));
    imAusrufe->Picture()->Icon()->SetHandle(win::LoadIcon(nullptr, win::IDI_EXCLAMATION));
}

T_Frage::~T_Frage()
{
    if (_Frage == this)
        _Frage = nullptr;
}

void T_Frage::Prepare(const TQuestion& q)
{
    SetCaption(q.Caption);
    laFrage->SetCaption(q.Message);
    // Measures the label, so the message has to be set before.
    FitMessage();
    bbOK->SetCaption(q.OkCaption);
    const TQuestionButtons place = PlaceQuestionButtons(ClientWidth(), bbOK->Width(), q.HasCancel);
    bbOK->SetLeft(place.OkLeft);
    if (q.HasCancel) {
        bbAbbruch->SetCaption(q.CancelCaption);
        bbAbbruch->SetLeft(place.CancelLeft);
    }
    bbAbbruch->SetVisible(q.HasCancel);
    imFrage->SetVisible(q.HasCancel);
    imAusrufe->SetVisible(!q.HasCancel);
    SetActiveControl(bbOK);
}

void T_Frage::FitMessage()
{
    // The box as laid out holds two lines; a longer message makes the label
    // and the box taller instead of being cut off. The box is used again,
    // so each question starts from the laid-out size.
    constexpr int kLabelHeight = 49;
    constexpr int kButtonTop = 76;
    constexpr int kClientHeight = 112;
    // AutoSize is on just long enough to read the height the message needs. If that is 75, grow is
    // 26: the buttons move to 102 and the client height becomes 138.
    laFrage->SetAutoSize(true);
    const int needed = laFrage->Height();
    laFrage->SetAutoSize(false);
    const int grow = std::max(0, needed - kLabelHeight);
    laFrage->SetHeight(kLabelHeight + grow);
    bbOK->SetTop(kButtonTop + grow);
    bbAbbruch->SetTop(kButtonTop + grow);
    SetClientHeight(kClientHeight + grow);
}

bool QuestionBox(std::string_view text)
{
    // A box made here is destroyed on return and never stored in _Frage.
    std::unique_ptr<T_Frage> own;
    T_Frage* box = _Frage;
    if (!box) {
        own = std::make_unique<T_Frage>(nullptr);
        box = own.get();
    }
    box->Prepare(SplitQuestion(text));
    return box->ShowModal() == vcl::mrOk;
}

} // namespace zafirel
