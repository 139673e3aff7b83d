#pragma once
// The question box: one text "caption|message|first button[|second button]"
// drives it. Two buttons ask (question image, OK and Cancel); one button
// tells (exclamation image, OK alone).

#include "platform/vcl/Form.h"

#include <string>
#include <string_view>

namespace vcl {
class TBitBtn;
class TImage;
class TLabel;
} // namespace vcl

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

class T_Frage : public vcl::TForm {
public:
    explicit T_Frage(vcl::TComponent* owner);
    ~T_Frage() override;

    vcl::TLabel* laFrage = nullptr;
    vcl::TImage* imFrage = nullptr;
    vcl::TImage* imAusrufe = nullptr;
    vcl::TBitBtn* bbOK = nullptr;
    vcl::TBitBtn* bbAbbruch = nullptr;

    // Sets the box up for the question; ShowModal then asks it.
    void Prepare(const TQuestion& question);

private:
    void FitMessage();
};

// The question box, made at start and kept until the end.
extern T_Frage* _Frage;

// Asks modally on _Frage (on a box of its own while there is none); true
// exactly when OK was chosen: Cancel, Escape and the close box say no.
bool QuestionBox(std::string_view text);

} // namespace zafirel
