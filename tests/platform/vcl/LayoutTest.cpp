// Form layouts: the test layout loaded into a form, and bad layouts refused
// with the line at fault.

#include "ControlTestSupport.h"
#include "LayoutTestSupport.h"

#include "platform/vcl/Form.h"
#include "platform/vcl/LayoutLoader.h"
#include "platform/vcl/LayoutParser.h"
#include "platform/vcl/LayoutRegistry.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Timer.h"

#include "platform/user/Inspection.h"
#include "platform/user/VirtualKeys.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

std::string ReadTestLayout()
{
    // Binary, so that line ends and bytes above 127 reach the parser unchanged. If the file cannot
    // be opened the text is empty, and the load then fails with "no form line".
    std::ifstream in(std::string(ZF_TEST_DATA_DIR) + "/vcl/TestForm.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A form whose handlers the layout binds by name.
class TTestForm : public TLayoutTestForm {
public:
    // The handlers are registered before Load, because the layout binds them by name while it
    // loads and an unknown name is refused. They write to the form's log, whose order the test
    // compares.
    explicit TTestForm(const std::string& layout)
    {
        Handle("FormCreate", TNotifyEvent([this](TObject*) { log.push_back("create"); }));
        Handle("FormKeyDown", TKeyEvent([this](TObject*, win::WORD& key, TShiftState) {
                   log.push_back("key " + std::to_string(key));
               }));
        Handle("pbBildPaint", TNotifyEvent([this](TObject*) { log.push_back("paint"); }));
        Handle("pbBildMouseDown", TMouseEvent([this](TObject*, TMouseButton, TShiftState, int x, int y) {
                   log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
               }));
        Handle("tmTickTimer", TNotifyEvent([this](TObject*) { log.push_back("tick"); }));
        Load(layout, "TestForm.txt");
    }
};

class LayoutTest : public ControlTest {};

TEST_F(LayoutTest, TheTestLayoutMakesTheControlsSetsTheirPropertiesAndBindsTheEvents)
{
    auto form = std::make_unique<TTestForm>(ReadTestLayout());
    EXPECT_EQ(form->Name(), "_Test");
    EXPECT_EQ(form->ClientWidth(), 320);
    EXPECT_EQ(form->Caption(), "Gr\xF6\xDF" "e pr\xFC" "fen");
    EXPECT_EQ(form->Color(), clWhite);
    EXPECT_EQ(form->Font()->Name(), "Arial");
    EXPECT_EQ(form->Font()->Height(), -12);
    EXPECT_TRUE(form->KeyPreview());
    EXPECT_EQ(form->Position(), poScreenCenter);
    EXPECT_FALSE(form->Scaled());

    auto* bild = dynamic_cast<TPaintBox*>(form->FindComponent("pbBild"));
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Parent(), form.get());
    // The rectangle holds edges, not sizes: the box is 100 wide and 80 high.
    EXPECT_EQ(bild->BoundsRect(), (win::RECT{10, 20, 110, 100}));
    EXPECT_EQ(bild->Tag(), -32767);
    EXPECT_EQ(bild->Cursor(), 1);
    EXPECT_EQ(bild->Hint(), "Bild");
    EXPECT_TRUE(bild->ShowHint()); // from the form
    EXPECT_EQ(bild->Font()->Name(), "Arial");
    EXPECT_EQ(bild->Font()->Height(), -11);
    EXPECT_EQ(bild->Font()->Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(bild->Font()->Color(), clNavy);
    EXPECT_TRUE(bild->ControlStyle().Contains(csOpaque));
    EXPECT_FALSE(bild->ControlStyle().Contains(csDoubleClicks));
    auto* panel = dynamic_cast<TCustomControl*>(form->FindComponent("ccPanel"));
    ASSERT_NE(panel, nullptr);
    // Colours are stored as blue, green, red from the high byte down, so this is red 8A, green C1,
    // blue 8E.
    EXPECT_EQ(panel->Color(), 0x008EC18A);
    auto* inner = dynamic_cast<TPaintBox*>(form->FindComponent("pbInner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Parent(), panel);
    EXPECT_FALSE(inner->ShowHint());
    EXPECT_FALSE(inner->Visible());
    auto* timer = dynamic_cast<TTimer*>(form->FindComponent("tmTick"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Interval(), 300u);
    EXPECT_FALSE(timer->Enabled());

    // The events reach the form's methods.
    form->AfterConstruction();
    form->Show();
    Pump();
    EXPECT_TRUE(panel->Focused());
    // The click needs screen coordinates, while the handler gets them relative to the paint box:
    // client point (3, 4) must come back as "down 3,4".
    win::POINT p = bild->ClientToScreen({3, 4});
    ClickAt(p.x, p.y);
    // The panel has the focus, but KeyPreview lets the form's handler see the key. F5 is key code
    // 116.
    Key(win::VK_F5);
    // Started only now, so that no tick falls among the earlier entries. With an interval of 300 a
    // wait of 310 gives one tick; the second would be due at 600.
    timer->SetEnabled(true);
    Wait(310);
    // The whole log is compared, so a second paint or a stray event fails the test as well.
    EXPECT_EQ(form->log, (std::vector<std::string>{"create", "paint", "down 3,4", "key 116", "tick"}));

    // The dump names them.
    bool found = false;
    for (const auto& w : zf::user::InspectWindows()) {
        for (const auto& c : w.children)
            found = found || (w.name == "_Test" && c.name == "pbBild" && c.className == "TPaintBox");
    }
    EXPECT_TRUE(found);
}

TEST(Layout, BadLayoutsAreRefusedWithTheirLine)
{
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"pbBox: TPaintBox\n", 1, "starts with \"form"},
        {"form f: TForm\n  Color = clWhite\nbox: TPaintBox at 1, 2, 3\n", 3, "four numbers"},
        {"form f: TForm\nbox: TPaintBox\n    Caption = \"open\n", 3, "closing quote"},
        {"form f: TForm\nbox: TPaintBox\nBOX: TPaintBox\n", 3, "declared twice"},
        {"form f: TForm\n\n# comment\nbox: TWidget\n", 4, "unknown class TWidget"},
        {"form f: TForm\nbox: TPaintBox\n    Colour = clRed\n", 3, "no property Colour"},
        {"form f: TForm\nbox: TPaintBox\n    Visible = 1\n", 3, "True or False"},
        {"form f: TForm\nbox: TPaintBox\n    Color = clNoSuchColour\n", 3, "a colour"},
        {"form f: TForm\nbox: TPaintBox\n    OnClick = boxClick\n", 3, "no handler \"boxClick\""},
        {"form f: TForm\nbox: TPaintBox\n    OnPaint = formKey\n", 3, "does not fit"},
        {"form f: TForm\nbox: TPaintBox in other\n", 2, "no component \"other\""},
        {"form f: TForm\nouter: TPaintBox\ninner: TPaintBox in outer\n", 3, "cannot go into outer"},
        {"form f: TForm\nbox: TPaintBox\n    Cursor = 40000\n", 3, "out of range"},
        {"form f: TForm\ntm: TTimer at 0, 0, 1, 1\n", 2, "no bounds"},
        {"form f: TForm\n    Font = \"Arial\"\n", 2, "HEIGHT"},
        {"form f: TForm\n    ActiveControl = f2\n", 2, "no component \"f2\""},
        {"form f: TForm\n    BorderIcons = [biSystemMenu, bsNone2]\n", 2, "no member"},
        {"form f: TSomethingElse\n", 1, "for a TSomethingElse"},
        {"form f: TForm\n    Caption = \"x\" y\n", 2, "after the value"},
        {"", 1, "no form line"},
    };
    TLayoutHandlers handlers;
    // A handler that exists but has the wrong type: OnPaint = formKey must fail with "does not
    // fit", not with "no handler".
    handlers.Add("formKey", TKeyEvent([](TObject*, win::WORD&, TShiftState) {}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A form of its own for each case, since a load that fails half way may already have made
        // components.
        TForm form(nullptr);
        ExpectLayoutRefused([&] { LoadFormLayout(form, c.text, "bad.txt", handlers); }, "bad.txt", c.line, c.says);
    }
}

TEST(Layout, ValuesAndDeclarationsParse)
{
    // Starts with a UTF-8 byte order mark, which the parser has to skip. The literal is split
    // after it because the "f" of "form" would be read as part of the hex escape. The lines end in
    // CR LF, and a doubled quote stands for one quote inside a string.
    TLayoutDocument doc = ParseLayout("\xEF\xBB\xBF" "form f: TForm\r\n"
                                      "    Hint = \"say \"\"hi\"\"\"\r\n"
                                      "    Tag = $FF\r\n"
                                      "    Font = \"Arial\", -13, [fsBold], clNavy\r\n"
                                      "pb: TPaintBox in nb[2] at -500, -500, 71, 29\r\n",
                                      "doc");
    ASSERT_EQ(doc.form.properties.size(), 3u);
    EXPECT_EQ(doc.form.properties[0].value.String(), "say \"hi\"");
    // The $ marks a hexadecimal number: $FF is 255.
    EXPECT_EQ(doc.form.properties[1].value.Int(), 255);
    const TLayoutValue& font = doc.form.properties[2].value;
    // The kind is checked before the list is used, since the index below needs its entries.
    ASSERT_EQ(font.kind, TLayoutValue::Kind::List);
    EXPECT_EQ(font.list.size(), 4u);
    EXPECT_EQ(font.list[1].number, -13);
    ASSERT_EQ(doc.objects.size(), 1u);
    // Parsing alone does not look up names: nb is declared nowhere in this text and is still
    // accepted as the parent. LoadFormLayout is what refuses unknown ones.
    EXPECT_EQ(doc.objects[0].parent, "nb");
    EXPECT_EQ(doc.objects[0].parentIndex, 2);
    EXPECT_EQ(doc.objects[0].bounds[0], -500);
    EXPECT_EQ(doc.objects[0].line, 5);
}

} // namespace
} // namespace zf::test
