// The quiz's decisions: the questions drawn, the two tries, the verdicts,
// the prompts and the score as questions close.

#include "viewer/Quiz.h"

#include "data/Texts.h"
#include "data/TextsFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace zafirel {
namespace {

// Drives a TQuizState through PrepareQuiz, AnswerQuiz and SkipQuizQuestion, and checks the
// returned outcome together with the counters left in the state. Quiz() builds a state without the
// random draw: Questions is filled from index 1, and question i asks label 10 + i, so a label
// cannot be mistaken for its position. Answers must be fed in order, because what one answer means
// depends on the tries already used on the current question. The text tests read the same counters
// through the string table, which their fixture loads first.
TQuizState Quiz(int16_t kind, int16_t count)
{
    TQuizState quiz;
    quiz.Kind = kind;
    quiz.Count = count;
    for (int16_t i = 1; i <= count; ++i)
        quiz.Questions[static_cast<size_t>(i)] = static_cast<int16_t>(10 + i);
    return quiz;
}

TEST(QuizTest, TwoHundredDifferentAskableLabelsAtMostAndTheSeedFixesThem)
{
    // 250 labels; every 25th is left out (a "*" label or one without markers).
    auto askable = [](int16_t label) { return label % 25 != 0; };
    // The random source lives outside the state, so a repeatable draw needs the seed set right
    // before PrepareQuiz.
    SeedQuizRandom(7);
    TQuizState quiz;
    // Labels 25, 50 and so on to 250 are refused, which leaves 240 askable ones. That is more than
    // 200, so the upper limit is really reached.
    PrepareQuiz(quiz, 250, askable);
    EXPECT_EQ(quiz.Count, 200);
    // Slot 0 is not a question; the 200 drawn labels are in slots 1 to 200. A set drops
    // duplicates, so a size of 200 proves that no label was drawn twice.
    const std::set<int16_t> asked(quiz.Questions.begin() + 1, quiz.Questions.begin() + 201);
    EXPECT_EQ(asked.size(), 200u);
    for (int16_t label : asked) {
        EXPECT_GE(label, 1);
        EXPECT_LE(label, 250);
        EXPECT_TRUE(askable(label));
    }
    SeedQuizRandom(7);
    TQuizState again;
    PrepareQuiz(again, 250, askable);
    EXPECT_EQ(again.Questions, quiz.Questions);
    EXPECT_EQ(again.Kind, quiz.Kind);
    // Both kinds come up.
    std::set<int16_t> kinds;
    // These draws go on from seed 7 without a new seed, so the run of kinds is the same each time
    // the test runs. The state is also reused, and Count must shrink from 200 to fit the five
    // labels.
    for (int i = 0; i < 40; ++i) {
        PrepareQuiz(again, 5, askable);
        kinds.insert(again.Kind);
    }
    EXPECT_EQ(kinds, (std::set<int16_t>{qkFindMarker, qkNameMarker}));
    // Nothing to ask: finished at once.
    PrepareQuiz(again, 3, [](int16_t) { return false; });
    EXPECT_EQ(again.Count, 0);
    EXPECT_TRUE(again.Finished());
}

// Three questions end in the three possible ways. The first takes four answers: two misses use up
// the tries, a third miss only shows the marker again, and the right answer then closes it as
// wrong. The second is right at the second try, the third at once, so each counter ends at 1.
TEST(QuizTest, FindingTheMarkerWithTwoTriesAndTheAnswerShown)
{
    TQuizState quiz = Quiz(qkFindMarker, 3);
    TQuizOutcome out = AnswerQuiz(quiz, false);
    EXPECT_EQ(out.Verdict, TQuizVerdict::None);
    EXPECT_EQ(out.Prompt, 501);
    EXPECT_FALSE(out.PointAtMarker);
    EXPECT_EQ(quiz.Attempt, qaSecondTry);
    out = AnswerQuiz(quiz, false);
    EXPECT_EQ(out.Verdict, TQuizVerdict::WrongSecondTry);
    EXPECT_EQ(out.Prompt, 502);
    EXPECT_TRUE(out.PointAtMarker);
    EXPECT_EQ(quiz.Current, 1) << "the shown answer is still to be given";
    out = AnswerQuiz(quiz, false); // still wrong: shown again, no verdict
    EXPECT_EQ(out.Verdict, TQuizVerdict::None);
    EXPECT_TRUE(out.PointAtMarker);
    out = AnswerQuiz(quiz, true);
    EXPECT_EQ(out.Verdict, TQuizVerdict::None);
    EXPECT_EQ(out.Prompt, 500);
    EXPECT_EQ(quiz.Current, 2);
    // Question 2 holds label 10 + 2, which shows that Asked() gives the label and not the
    // position.
    EXPECT_EQ(quiz.Asked(), 12);
    // Right at the second try.
    AnswerQuiz(quiz, false);
    out = AnswerQuiz(quiz, true);
    EXPECT_EQ(out.Verdict, TQuizVerdict::RightSecondTry);
    out = AnswerQuiz(quiz, true);
    EXPECT_EQ(out.Verdict, TQuizVerdict::Right);
    EXPECT_TRUE(quiz.Finished());
    EXPECT_EQ(quiz.Asked(), 0);
    EXPECT_EQ(std::vector<int16_t>({quiz.Right, quiz.SecondTry, quiz.Wrong}), (std::vector<int16_t>{1, 1, 1}));
    // Answers after the end change nothing.
    out = AnswerQuiz(quiz, false);
    EXPECT_EQ(out.Prompt, 0);
    EXPECT_EQ(quiz.Wrong, 1);
}

// In this kind the marker is the question and the name is the answer. A first miss therefore
// points at the marker again, while the second miss reveals the name in the list instead.
TEST(QuizTest, NamingTheMarkerPointsAgainAndShowsTheAnswerInTheList)
{
    TQuizState quiz = Quiz(qkNameMarker, 2);
    TQuizOutcome out = AnswerQuiz(quiz, false);
    EXPECT_EQ(out.Prompt, 521);
    EXPECT_TRUE(out.PointAtMarker);
    out = AnswerQuiz(quiz, false);
    EXPECT_EQ(out.Verdict, TQuizVerdict::WrongSecondTry);
    EXPECT_EQ(out.Prompt, 522);
    EXPECT_TRUE(out.ShowAnswerInList);
    EXPECT_FALSE(out.PointAtMarker);
    out = AnswerQuiz(quiz, true);
    EXPECT_EQ(out.Prompt, 520);
    EXPECT_TRUE(out.PointAtMarker) << "at the next question's marker";
}

// The "failed" case matters most: two misses have already used up the tries, and the skip must
// still leave Wrong at 1, not 2.
TEST(QuizTest, ASkippedQuestionCountsWrongOnceWithoutAVerdict)
{
    struct Case {
        const char* name;
        int wrongFirst; // wrong answers before the skip
        int16_t secondTry, wrong;
    };
    for (const Case& c : {Case{"first try", 0, 0, 1}, Case{"second try", 1, 0, 1}, Case{"failed", 2, 0, 1}}) {
        SCOPED_TRACE(c.name);
        TQuizState quiz = Quiz(qkFindMarker, 2);
        for (int i = 0; i < c.wrongFirst; ++i)
            AnswerQuiz(quiz, false);
        const TQuizOutcome out = SkipQuizQuestion(quiz);
        EXPECT_EQ(out.Verdict, TQuizVerdict::None);
        EXPECT_EQ(quiz.Current, 2);
        EXPECT_EQ(quiz.Attempt, qaFirstTry);
        EXPECT_EQ(quiz.SecondTry, c.secondTry);
        EXPECT_EQ(quiz.Wrong, c.wrong);
        EXPECT_EQ(quiz.Right, 0);
    }
}

// The result and summary sentences come from the string table, so it is loaded before each test.
// texts_ is constructed before SetUp runs and destroyed after the test body.
class QuizTextsTest : public ::testing::Test {
protected:
    void SetUp() override { SetStringTable(ParseStringTable(test::ProgramTableText())); }
    test::TextsGuard texts_;
};

TEST_F(QuizTextsTest, TheResultAndTheSummaryCountOnlyClosedQuestions)
{
    // Ten questions: seven right at once, two at the second try, one wrong.
    TQuizState quiz = Quiz(qkFindMarker, 10);
    // Each inner list is one question's answers up to the one that closes it. A failed question
    // needs three, {false, false, true}, because the shown answer must still be given.
    const std::vector<std::vector<bool>> answers = {{true},        {true},        {false, true}, {true},
                                                    {false, false, true},         {true},        {true},
                                                    {false, true}, {true},        {true}};
    for (const std::vector<bool>& q : answers)
        for (bool a : q)
            AnswerQuiz(quiz, a);
    ASSERT_TRUE(quiz.Finished());
    EXPECT_EQ(QuizResultText(quiz), "Ergebnis:    \"7\" richtig  /  \"2\" im 2. Versuch richtig  /  \"1\" falsch.");
    EXPECT_EQ(QuizSummaryText(quiz), "") << "a finished quiz shows no box";

    // Three answered, one of them wrong, the fourth in its second try.
    TQuizState open = Quiz(qkFindMarker, 10);
    // The lone miss of the fourth question leaves it open, so it appears in no counter: 2 + 0 + 1
    // gives the 3 answered questions in the text.
    for (const std::vector<bool>& q : std::vector<std::vector<bool>>{{true}, {false, false, true}, {true}, {false}})
        for (bool a : q)
            AnswerQuiz(open, a);
    EXPECT_EQ(QuizSummaryText(open), "Quiz|Sie haben 3 Frage(n) beantwortet:\n\nErgebnis:    \"2\" richtig  /  "
                                     "\"0\" im 2. Versuch richtig  /  \"1\" falsch.|&OK");
    EXPECT_EQ(QuizSummaryText(Quiz(qkFindMarker, 4)), "") << "nothing answered yet";
}

// A marking character is removed from the text, while a prompt without one keeps its first letter
// and is black. Only "!" takes the colour passed as the second argument. TColor holds red in the
// lowest byte, so 0x800000 is dark blue and 0x000080 dark red.
TEST(QuizTest, APromptsFirstCharacterChoosesItsColour)
{
    struct Case {
        std::string prompt, text;
        int32_t color;
    };
    const Case cases[] = {
        {"&Leider", "Leider", 0x800000}, {"$Sie haben", "Sie haben", 0x808000}, {"#Falsch", "Falsch", 0x000080},
        {"!Ruf", "Ruf", 0x123456},       {"Bitte", "Bitte", 0x000000},          {"", "", 0x000000},
    };
    for (const Case& c : cases) {
        const TQuizPrompt shown = DecodeQuizPrompt(c.prompt, 0x123456);
        EXPECT_EQ(shown.Text, c.text) << c.prompt;
        EXPECT_EQ(shown.Color, c.color) << c.prompt;
    }
}

TEST(QuizTest, VerdictsHaveTheirTextsAndColours)
{
    EXPECT_EQ(VerdictText(TQuizVerdict::Right), 523);
    EXPECT_EQ(VerdictColor(TQuizVerdict::Right), 0x008000);
    EXPECT_EQ(VerdictText(TQuizVerdict::RightSecondTry), 524);
    EXPECT_EQ(VerdictColor(TQuizVerdict::RightSecondTry), 0x808000);
    EXPECT_EQ(VerdictText(TQuizVerdict::WrongSecondTry), 525);
    EXPECT_EQ(VerdictColor(TQuizVerdict::WrongSecondTry), 0x000080);
}

} // namespace
} // namespace zafirel
