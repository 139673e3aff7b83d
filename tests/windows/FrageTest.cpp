// The question box's text: caption, message and one or two buttons, and
// where the buttons go.

#include "windows/Frage.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Session.h"
#include "platform/vcl/BitBtn.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Label.h"

#include <gtest/gtest.h>

namespace zafirel {
namespace {

// The text is cut at its first three bars. The third bar alone decides HasCancel, not the text
// after it: "A|B||" has two empty button captions and still counts as two buttons.
TEST(QuestionTextTest, ThreeOrFourPartsGiveOneOrTwoButtons)
{
    struct Case {
        const char* text;
        TQuestion expected;
    } cases[] = {
        {"Beenden|Wirklich beenden?|&Ja|&Nein", {"Beenden", "Wirklich beenden?", "&Ja", "&Nein", true}},
        {"Quiz|Fertig.|OK", {"Quiz", "Fertig.", "OK", "", false}},
        // Bars after the second button belong to its caption.
        {"A|B|C|D|E", {"A", "B", "C", "D|E", true}},
        {"A|B||", {"A", "B", "", "", true}},
        // Too few parts leave the rest empty.
        {"Nur Titel", {"Nur Titel", "", "", "", false}},
        {"", {"", "", "", "", false}},
    };
    // The fields are compared one by one, so a failure names the part that differs along with the
    // text it came from.
    for (const Case& c : cases) {
        const TQuestion q = SplitQuestion(c.text);
        EXPECT_EQ(q.Caption, c.expected.Caption) << c.text;
        EXPECT_EQ(q.Message, c.expected.Message) << c.text;
        EXPECT_EQ(q.OkCaption, c.expected.OkCaption) << c.text;
        EXPECT_EQ(q.CancelCaption, c.expected.CancelCaption) << c.text;
        EXPECT_EQ(q.HasCancel, c.expected.HasCancel) << c.text;
    }
}

TEST(QuestionTextTest, ButtonsAreCentredAloneOrAsAPairTenPixelsApart)
{
    // One button: (438 - 77) / 2 is 180.5, cut to 180.
    const TQuestionButtons one = PlaceQuestionButtons(438, 77, false);
    EXPECT_EQ(one.OkLeft, 180);
    // The pair is 77 + 10 + 77 = 164 wide, so it starts at (438 - 164) / 2 = 137 and the second
    // button at 137 + 77 + 10 = 224.
    const TQuestionButtons two = PlaceQuestionButtons(438, 77, true);
    EXPECT_EQ(two.OkLeft, 137);
    EXPECT_EQ(two.CancelLeft, 224);
    EXPECT_EQ(two.CancelLeft - (two.OkLeft + 77), 10);
}

} // namespace
} // namespace zafirel

namespace zafirel {
namespace {

// Gives each test a virtual clock and an empty window manager, and resets the manager afterwards
// so that no window state reaches the next test.
class QuestionBoxTest : public ::testing::Test {
protected:
    QuestionBoxTest()
    {
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
    }
    ~QuestionBoxTest() override { zf::user::ResetWindowManager(); }
};

TEST_F(QuestionBoxTest, AQuestionShowsTwoButtonsAndTheQuestionImageANoticeOneButtonAndTheExclamation)
{
    T_Frage box(nullptr);
    box.Prepare(SplitQuestion("Beenden|Wirklich beenden?|&Ja|&Nein"));
    EXPECT_EQ(box.Caption(), "Beenden");
    EXPECT_EQ(box.laFrage->Caption(), "Wirklich beenden?");
    EXPECT_EQ(box.bbOK->Caption(), "&Ja");
    EXPECT_EQ(box.bbAbbruch->Caption(), "&Nein");
    EXPECT_TRUE(box.bbAbbruch->Visible());
    EXPECT_TRUE(box.imFrage->Visible());
    EXPECT_FALSE(box.imAusrufe->Visible());
    EXPECT_EQ(box.bbOK->Left(), 137);
    EXPECT_EQ(box.bbAbbruch->Left(), 224);
    EXPECT_EQ(box.ActiveControl(), box.bbOK);

    // The same box asked again with one button.
    box.Prepare(SplitQuestion("Quiz|Fertig.|OK"));
    EXPECT_EQ(box.bbOK->Caption(), "OK");
    EXPECT_FALSE(box.bbAbbruch->Visible());
    EXPECT_FALSE(box.imFrage->Visible());
    EXPECT_TRUE(box.imAusrufe->Visible());
    EXPECT_EQ(box.bbOK->Left(), 180);
    EXPECT_EQ(box.ClientWidth(), 438);
    EXPECT_EQ(box.ClientHeight(), 112);

    // A message of more lines than the box holds makes it taller, and the
    // next short one gives it back its size.
    box.Prepare(SplitQuestion("Quiz|Beantwortet: 12\nRichtig: 7\nIm zweiten Versuch: 2\nFalsch: 3|OK"));
    EXPECT_GT(box.laFrage->Height(), 49);
    EXPECT_EQ(box.bbOK->Top(), 76 + box.laFrage->Height() - 49);
    EXPECT_EQ(box.ClientHeight(), 112 + box.laFrage->Height() - 49);
    box.Prepare(SplitQuestion("Quiz|Fertig.|OK"));
    EXPECT_EQ(box.laFrage->Height(), 49);
    EXPECT_EQ(box.bbOK->Top(), 76);
    EXPECT_EQ(box.ClientHeight(), 112);
}

} // namespace
} // namespace zafirel
