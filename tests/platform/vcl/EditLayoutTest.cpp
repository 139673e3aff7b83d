// The edits, the masked edit and the memos in a form layout, with the
// properties the program's windows give them.

#include "ControlTestSupport.h"
#include "LayoutTestSupport.h"

#include "platform/vcl/MaskEdit.h"
#include "platform/vcl/Memo.h"

#include <memory>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// The event names here must match those the test registers on the form. The quoted values cover
// the special cases: an empty password character, lines of a memo, and a mask whose blanks count.
const char* const kLayout = R"(form _Edits: TLayoutTestForm
    ClientWidth = 632
    ClientHeight = 452
edReg: TEdit at 15, 32, 296, 24
    Color = clWhite
    Ctl3D = True
    MaxLength = 128
    OnChange = edRegChange
edZaf: TEdit at 15, 60, 60, 24
    CharCase = ecLowerCase
    MaxLength = 6
    PasswordChar = ""
meGlos: TMemo at 344, 166, 244, 86
    TabStop = False
    BorderStyle = bsNone
    Color = clWhite
    Ctl3D = False
    HideSelection = False
    ReadOnly = True
    ScrollBars = ssVertical
    ShowHint = False
meNtz: TMemo at 10, 200, 300, 160
    MaxLength = 4092
    ScrollBars = ssVertical
    WantTabs = True
    Alignment = taCenter
    Lines = "Erste", "Zweite"
    OnKeyPress = meNtzKeyPress
meDLeft: TMaskEdit at 30, 380, 24, 20
    EditMask = "!99;0; "
    Text = "5"
    OnExit = meDLeftExit
)";

using EditLayoutTest = ControlTest;

TEST_F(EditLayoutTest, LayoutsSetTheEditsAsTheWindowsDescribeThem)
{
    auto form = std::make_unique<TLayoutTestForm>();
    // The handlers are registered before Load, so the names in the layout can be bound to them.
    // LogSender's handlers write the sender's name into the log, while the key handler writes the
    // character.
    form->LogSender("edRegChange");
    form->LogSender("meDLeftExit");
    form->Handle("meNtzKeyPress",
                 TKeyPressEvent([&](TObject*, char& key) { form->log.push_back(std::string("key ") + key); }));
    form->Load(kLayout, "Edits.txt");
    auto* reg = form->Find<TEdit>("edReg");
    auto* zaf = form->Find<TEdit>("edZaf");
    auto* glos = form->Find<TMemo>("meGlos");
    auto* ntz = form->Find<TMemo>("meNtz");
    auto* left = form->Find<TMaskEdit>("meDLeft");
    // Asserted because the pointers are followed below; a control missing or of another class
    // would end the test here.
    ASSERT_TRUE(reg && zaf && glos && ntz && left);

    EXPECT_EQ(reg->MaxLength(), 128);
    EXPECT_EQ(reg->Color(), clWhite);
    EXPECT_EQ(zaf->CharCase(), ecLowerCase);
    EXPECT_EQ(zaf->MaxLength(), 6);
    // The empty string in the layout becomes the zero character, which means that the text is
    // shown as it is.
    EXPECT_EQ(zaf->PasswordChar(), '\0');
    EXPECT_TRUE(glos->ReadOnly());
    EXPECT_FALSE(glos->HideSelection());
    EXPECT_EQ(glos->BorderStyle(), bsNone);
    EXPECT_EQ(glos->ScrollBars(), ssVertical);
    EXPECT_FALSE(glos->TabStop());
    EXPECT_EQ(ntz->MaxLength(), 4092);
    EXPECT_TRUE(ntz->WantTabs());
    EXPECT_EQ(ntz->Alignment(), taCenter);
    // Each of the two lines gets a line end, the last one included.
    EXPECT_EQ(ntz->Text(), "Erste\r\nZweite\r\n");
    EXPECT_EQ(left->EditMask(), "!99;0; ");
    // The mask takes two digits and fills from the right, so the single 5 lands in the second
    // place behind a blank.
    EXPECT_EQ(left->EditText(), " 5");

    form->AfterConstruction();
    form->Show();
    Pump();
    // A flat memo without a border keeps its width but for the bar.
    EXPECT_EQ(glos->ClientWidth(), 244 - 16);
    // Setting the text in code runs OnChange, which makes the first log entry.
    reg->SetText("Arteria");
    ntz->SetFocus();
    // The memo has the focus, so its OnKeyPress gets the typed character and not the key code.
    Key('A', "a");
    left->SetFocus();
    // Taking the focus from the masked edit runs its OnExit. Without this move the last log entry
    // would be missing.
    reg->SetFocus();
    EXPECT_EQ(form->log, (std::vector<std::string>{"edReg", "key a", "meDLeft"}));
}

} // namespace
} // namespace zf::test
