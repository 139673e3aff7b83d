#pragma once
// The quiz on the current figure's labels: which labels are asked in what
// order, the two tries of each question, what a right or wrong answer
// leads to, and the score. The main window shows it and places the pointer;
// this record only decides.
//
// The score counts a question when it closes: right at the first try,
// right at the second, or wrong (failed twice, or skipped). A question
// still open counts nowhere, so the answered questions are always the sum
// of the three.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zafirel {

inline constexpr int16_t kMaxQuizQuestions = 200;
inline constexpr int16_t kQuizNone = -32767;

enum TQuizKind : int16_t {
    qkFindMarker = 0, // a structure is named, the reader clicks its marker
    qkNameMarker = 1, // the pointer is at a marker, the reader double-clicks its label
};

enum TQuizAttempt : int16_t {
    qaFirstTry = 0,
    qaSecondTry = 1,
    qaFailed = 2,  // the answer is shown and still to be given
    qaSkipped = 3, // the reader asked for the next question
};

// The quiz's one random generator: seeded from the clock at the start of
// the program, or with a fixed seed so that a test or a scripted run sees
// the same quiz every time.
void SeedQuizRandom(uint32_t seed);
// A number from 0 to below - 1.
int QuizRandom(int below);

struct TQuizState {
    int16_t Kind = qkFindMarker;
    int16_t Count = 0;
    std::array<int16_t, kMaxQuizQuestions + 1> Questions{}; // from 1
    int16_t Current = 1;
    int16_t Attempt = qaFirstTry;
    int16_t Right = 0;
    int16_t SecondTry = 0;
    int16_t Wrong = 0;
    // The label the pop-up label may name in a quiz of kind 0.
    int16_t Revealed = kQuizNone;

    bool Finished() const { return Current > Count; }
    // The label asked; 0 when all are answered.
    int16_t Asked() const { return Finished() ? 0 : Questions[static_cast<size_t>(Current)]; }
    int16_t Answered() const { return static_cast<int16_t>(Current - 1); }
};

// Draws the kind and the questions: every label from 1 to labelCount that
// askable allows, each once, in random order, at most 200.
void PrepareQuiz(TQuizState& quiz, int16_t labelCount, const std::function<bool(int16_t label)>& askable);

enum class TQuizVerdict { None, Right, RightSecondTry, WrongSecondTry };

// What an answer leads to, for the window to show.
struct TQuizOutcome {
    TQuizVerdict Verdict = TQuizVerdict::None;
    int Prompt = 0; // the text number of the new prompt
    // Kind 0 after a second wrong answer, kind 1 for the next or the same
    // question: the pointer goes to the asked label's marker.
    bool PointAtMarker = false;
    // Kind 1 after a second wrong answer: the list shows the asked label.
    bool ShowAnswerInList = false;
};

// The answer to the current question; nothing changes once all are answered.
TQuizOutcome AnswerQuiz(TQuizState& quiz, bool right);
// The question counts as wrong and the next one is asked.
TQuizOutcome SkipQuizQuestion(TQuizState& quiz);

// The verdict's text number and colour.
int VerdictText(TQuizVerdict verdict);
int32_t VerdictColor(TQuizVerdict verdict);

// A prompt as shown: its first character, when it is a code, chooses the
// colour and is left out.
struct TQuizPrompt {
    std::string Text;
    int32_t Color = 0;
};
TQuizPrompt DecodeQuizPrompt(const std::string& prompt, int32_t currentColor);

// The summary box text of an unfinished quiz with at least one answered
// question; empty otherwise.
std::string QuizSummaryText(const TQuizState& quiz);
// The result line of a finished quiz.
std::string QuizResultText(const TQuizState& quiz);

} // namespace zafirel
