#pragma once
// The question box: one text "caption|message|first button[|second button]"
// drives it. Two buttons ask (question image, OK and Cancel); one button
// tells (exclamation image, OK alone).

#include <string>
#include <string_view>

namespace zafirel {

struct TQuestion {
    std::string Caption;
    std::string Message;
    std::string OkCaption;
    std::string CancelCaption;
    bool HasCancel = false;
};

// The parts of a question text; missing parts are empty.
TQuestion SplitQuestion(std::string_view text);

// Where the buttons go in a client area of that width: OK's left, and
// Cancel's when there is one.
struct TQuestionButtons {
    int OkLeft = 0;
    int CancelLeft = 0;
};
TQuestionButtons PlaceQuestionButtons(int clientWidth, int buttonWidth, bool hasCancel);

// Asks modally; true exactly when OK was chosen (closing the box otherwise
// is no).
bool QuestionBox(std::string_view text);

} // namespace zafirel
