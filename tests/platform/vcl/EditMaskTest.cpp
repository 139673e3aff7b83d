// The masked edit: the margin boxes' "!99;0; " filled from the right, typing
// that overwrites places and steps over literals, blanked places, literals
// kept in or left out of Text, case turning, and no mask at all.

#include "EditTestSupport.h"

#include "platform/vcl/MaskEdit.h"

#include <string>

namespace zf::test {
namespace {

using namespace vcl;

class EditMaskTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        edit = Add<TMaskEdit>(30, 38, 24, 20, "meDLeft");
    }
    TMaskEdit* edit = nullptr;
};

TEST_F(EditMaskTest, MarginMaskTakesTwoDigitsFilledFromTheRight)
{
    edit->SetEditMask("!99;0; ");
    EXPECT_EQ(edit->MaxLength(), 2);
    struct Case {
        const char* set;
        const char* shown;
    };
    const Case cases[] = {{"20", "20"}, {"5", " 5"}, {"", "  "}, {"123", "23"}, {"x7", " 7"}};
    for (const Case& c : cases) {
        edit->SetText(c.set);
        EXPECT_EQ(edit->EditText(), c.shown) << c.set;
        EXPECT_EQ(edit->Text(), c.shown) << c.set;
    }
}

TEST_F(EditMaskTest, TypingOverwritesPlacesAndRefusesWhatTheyDoNotTake)
{
    edit->SetEditMask("!99;0; ");
    edit->SetText("10");
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    ShowWith(edit); // the focus comes with the whole text selected
    Type("7");
    EXPECT_EQ(edit->Text(), "7 ");
    Type("a5");
    EXPECT_EQ(edit->Text(), "75");
    Type("3"); // no place left
    EXPECT_EQ(edit->Text(), "75");
    EXPECT_EQ(changes, 2);

    Key(win::VK_BACK, "\b");
    EXPECT_EQ(edit->EditText(), "7 ");
    EXPECT_EQ(edit->SelStart(), 1);
    Key(win::VK_HOME);
    Key(win::VK_DELETE);
    EXPECT_EQ(edit->EditText(), "  ");
    EXPECT_EQ(edit->SelStart(), 0);

    Clipboard()->SetAsText("4x2");
    Ctrl('V'); // up to the first character that does not fit
    EXPECT_EQ(edit->EditText(), "4 ");
    edit->SelectAll();
    Ctrl('X');
    EXPECT_EQ(edit->EditText(), "  ");
    EXPECT_EQ(Clipboard()->AsText(), "4 ");
}

TEST_F(EditMaskTest, LiteralsAreSteppedOverAndKeptInTheTextWhenTheMaskSaysSo)
{
    edit->SetWidth(80);
    edit->SetEditMask("00/00;1;_");
    ShowWith(edit);
    EXPECT_EQ(edit->EditText(), "__/__");
    Key(win::VK_HOME);
    Type("1231");
    EXPECT_EQ(edit->EditText(), "12/31");
    EXPECT_EQ(edit->Text(), "12/31");
    Key(win::VK_BACK, "\b");
    Key(win::VK_BACK, "\b");
    Key(win::VK_BACK, "\b"); // over the literal to the 2
    EXPECT_EQ(edit->EditText(), "1_/__");

    edit->SetEditMask("00/00;0;_");
    edit->SetText("0815");
    EXPECT_EQ(edit->EditText(), "08/15");
    EXPECT_EQ(edit->Text(), "0815");
}

TEST_F(EditMaskTest, CaseMarksAndEscapedLiterals)
{
    edit->SetWidth(80);
    edit->SetEditMask(">LL<l\\A;1;_");
    ShowWith(edit);
    Key(win::VK_HOME);
    Type("abC");
    EXPECT_EQ(edit->EditText(), "ABcA");
    Type("d"); // the A is a literal: nowhere to go
    EXPECT_EQ(edit->EditText(), "ABcA");
}

TEST_F(EditMaskTest, WithoutAMaskItIsAPlainEdit)
{
    ShowWith(edit);
    Type("frei 12");
    EXPECT_EQ(edit->Text(), "frei 12");
    Key(win::VK_BACK, "\b");
    EXPECT_EQ(edit->Text(), "frei 1");
    edit->SetEditMask("!99;0; ");
    // The last two characters go into the two places; the blank fits neither.
    EXPECT_EQ(edit->EditText(), " 1");
    edit->SetEditMask("");
    EXPECT_EQ(edit->Text(), " 1");
    Key(win::VK_END);
    Type("0");
    EXPECT_EQ(edit->Text(), " 10");
}

} // namespace
} // namespace zf::test
