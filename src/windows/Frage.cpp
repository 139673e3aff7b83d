#include "windows/Frage.h"

#include "platform/user/MessageBox.h"

namespace zafirel {

namespace {

// The text up to the next "|" (all of it when there is none); that part and
// the "|" leave the text.
std::string TakePart(std::string_view& text)
{
    const size_t bar = text.find('|');
    std::string part(text.substr(0, bar));
    text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    return part;
}

} // namespace

TQuestion SplitQuestion(std::string_view text)
{
    TQuestion q;
    q.Caption = TakePart(text);
    q.Message = TakePart(text);
    q.HasCancel = text.find('|') != std::string_view::npos;
    if (q.HasCancel) {
        q.OkCaption = TakePart(text);
        q.CancelCaption = std::string(text);
    } else {
        q.OkCaption = std::string(text);
    }
    return q;
}

TQuestionButtons PlaceQuestionButtons(int clientWidth, int buttonWidth, bool hasCancel)
{
    constexpr int kGap = 10;
    if (!hasCancel)
        return {(clientWidth - buttonWidth) / 2, 0};
    return {(clientWidth - 2 * buttonWidth - kGap) / 2, (clientWidth + kGap) / 2};
}

bool QuestionBox(std::string_view text)
{
    const TQuestion q = SplitQuestion(text);
    const win::UINT type = q.HasCancel ? win::MB_OKCANCEL | win::MB_ICONQUESTION : win::MB_OK | win::MB_ICONEXCLAMATION;
    return win::MessageBox(nullptr, q.Message.c_str(), q.Caption.c_str(), type) == win::IDOK;
}

} // namespace zafirel
