/*
 * Runs a label quiz as a small state machine on a TQuizState that the caller owns. PrepareQuiz
 * fills it, then AnswerQuiz or SkipQuizQuestion moves the attempt on and returns what the window
 * has to show. The score changes only in CloseQuestion, which both reach. The random generator is
 * the one state shared between quizzes, so a fixed seed has to be set before PrepareQuiz.
 */
#include "viewer/Quiz.h"

#include "data/Texts.h"

#include "platform/kernel/Clock.h"

#include <algorithm>
#include <random>
#include <vector>

namespace zafirel {

namespace {

constexpr int kFindPrompt = 500;
constexpr int kFindSecondTry = 501;
constexpr int kFindFailed = 502;
constexpr int kResultLine = 504;
constexpr int kSummary = 505;
constexpr int kNamePrompt = 520;
constexpr int kNameSecondTry = 521;
constexpr int kNameFailed = 522;
constexpr int kRightText = 523;
constexpr int kRightSecondTryText = 524;
constexpr int kWrongSecondTryText = 525;

// Colours hold blue in the high byte and red in the low one, so 0x800000 is a dark blue.
constexpr int32_t clNavy = 0x800000;
constexpr int32_t clTeal = 0x808000;
constexpr int32_t clMaroon = 0x000080;
constexpr int32_t clGreen = 0x008000;
constexpr int32_t clBlack = 0x000000;

std::mt19937& Generator()
{
    // Created at the first call; SeedQuizRandom goes through here too and then replaces the clock
    // seed.
    static std::mt19937 generator(static_cast<uint32_t>(kernel::Clock::Now()));
    return generator;
}

// Books the closing question and moves on to the next.
void CloseQuestion(TQuizState& quiz)
{
    switch (quiz.Attempt) {
    case qaFirstTry:
        ++quiz.Right;
        break;
    case qaSecondTry:
        ++quiz.SecondTry;
        break;
    // Failed and skipped questions both end here.
    default:
        ++quiz.Wrong;
        break;
    }
    ++quiz.Current;
    quiz.Attempt = qaFirstTry;
    quiz.Revealed = 0;
}

} // namespace

void SeedQuizRandom(uint32_t seed)
{
    Generator().seed(seed);
}

int QuizRandom(int below)
{
    // A range of one value draws nothing from the generator.
    if (below <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, below - 1)(Generator());
}

void PrepareQuiz(TQuizState& quiz, int16_t labelCount, const std::function<bool(int16_t)>& askable)
{
    quiz = TQuizState{};
    // The kind is drawn before the questions. Adding or reordering draws would change the quiz
    // that a fixed seed gives.
    quiz.Kind = static_cast<int16_t>(QuizRandom(2));
    std::vector<int16_t> labels;
    // The test for a positive label ends the loop when labelCount is 32767, where the increment
    // would turn negative.
    for (int16_t label = 1; label <= labelCount && label > 0; ++label)
        if (askable(label))
            labels.push_back(label);
    // Drawn one by one from those not yet asked: each label at most once.
    const size_t count = std::min<size_t>(labels.size(), kMaxQuizQuestions);
    // Swaps each pick to the front part, which is not drawn from again. From labels 1, 2, 3 a
    // first pick of index 2 gives 3, 2, 1: question 1 is label 3, and the next draw is between 2
    // and 1.
    for (size_t i = 0; i < count; ++i) {
        const size_t pick = i + static_cast<size_t>(QuizRandom(static_cast<int>(labels.size() - i)));
        std::swap(labels[i], labels[pick]);
        quiz.Questions[i + 1] = labels[i];
    }
    quiz.Count = static_cast<int16_t>(count);
}

// A question closes only on a right answer. Wrong, wrong, right takes the attempt from 0 to 1 to 2
// and then adds one to Wrong; further wrong answers at 2 repeat the prompt without a verdict.
TQuizOutcome AnswerQuiz(TQuizState& quiz, bool right)
{
    TQuizOutcome out;
    const bool find = quiz.Kind == qkFindMarker;
    if (quiz.Finished())
        return out;
    if (right) {
        // The verdict is read before CloseQuestion resets the attempt. After a failed or skipped
        // question it stays None.
        if (quiz.Attempt == qaFirstTry)
            out.Verdict = TQuizVerdict::Right;
        else if (quiz.Attempt == qaSecondTry)
            out.Verdict = TQuizVerdict::RightSecondTry;
        // Set after the last question as well, so the caller has to ask Finished() before showing
        // it.
        out.Prompt = find ? kFindPrompt : kNamePrompt;
        CloseQuestion(quiz);
        out.PointAtMarker = !find;
        return out;
    }
    if (quiz.Attempt == qaFirstTry) {
        quiz.Attempt = qaSecondTry;
        out.Prompt = find ? kFindSecondTry : kNameSecondTry;
        out.PointAtMarker = !find;
        return out;
    }
    if (quiz.Attempt == qaSecondTry) {
        quiz.Attempt = qaFailed;
        out.Verdict = TQuizVerdict::WrongSecondTry;
    }
    out.Prompt = find ? kFindFailed : kNameFailed;
    out.PointAtMarker = find;
    out.ShowAnswerInList = !find;
    return out;
}

TQuizOutcome SkipQuizQuestion(TQuizState& quiz)
{
    if (quiz.Finished())
        return {};
    // This attempt value makes CloseQuestion count the question as wrong, even if no answer was
    // given yet.
    quiz.Attempt = qaSkipped;
    // Taken as the right answer without a verdict.
    return AnswerQuiz(quiz, true);
}

int VerdictText(TQuizVerdict verdict)
{
    switch (verdict) {
    case TQuizVerdict::Right:
        return kRightText;
    case TQuizVerdict::RightSecondTry:
        return kRightSecondTryText;
    // None lands here too, so callers must test for a verdict first.
    default:
        return kWrongSecondTryText;
    }
}

int32_t VerdictColor(TQuizVerdict verdict)
{
    switch (verdict) {
    case TQuizVerdict::Right:
        return clGreen;
    case TQuizVerdict::RightSecondTry:
        return clTeal;
    default:
        return clMaroon;
    }
}

TQuizPrompt DecodeQuizPrompt(const std::string& prompt, int32_t currentColor)
{
    if (prompt.empty())
        return {prompt, clBlack};
    // Unsigned, because accented letters above 127 could otherwise be negative and pass for codes
    // below.
    const unsigned char code = static_cast<unsigned char>(prompt[0]);
    switch (code) {
    case '&':
        return {prompt.substr(1), clNavy};
    case '$':
        return {prompt.substr(1), clTeal};
    case '#':
        return {prompt.substr(1), clMaroon};
    default:
        // Other characters up to '&' are codes without a colour of their own: "%Text" gives "Text"
        // in the current colour, while "Text" stays whole and black.
        if (code <= '&')
            return {prompt.substr(1), currentColor};
        return {prompt, clBlack};
    }
}

std::string QuizResultText(const TQuizState& quiz)
{
    std::string line = LoadText(kResultLine);
    ReplacePlaceholder(line, 1, std::to_string(quiz.Right));
    ReplacePlaceholder(line, 2, std::to_string(quiz.SecondTry));
    ReplacePlaceholder(line, 3, std::to_string(quiz.Wrong));
    return line;
}

std::string QuizSummaryText(const TQuizState& quiz)
{
    if (quiz.Finished() || quiz.Answered() < 1)
        return {};
    std::string text = LoadText(kSummary);
    // The numbering is shifted against the result line, since placeholder 1 is the total: 5
    // answered, then for example 3, 1 and 1.
    ReplacePlaceholder(text, 1, std::to_string(quiz.Answered()));
    ReplacePlaceholder(text, 2, std::to_string(quiz.Right));
    ReplacePlaceholder(text, 3, std::to_string(quiz.SecondTry));
    ReplacePlaceholder(text, 4, std::to_string(quiz.Wrong));
    return text;
}

} // namespace zafirel
