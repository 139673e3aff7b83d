// Popup menus, their items and the print dialog in form layouts.

#include "ControlTestSupport.h"
#include "LayoutTestSupport.h"

#include "platform/vcl/LayoutRegistry.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/PrintDialog.h"

#include "platform/user/VirtualKeys.h"

#include <memory>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// "in" names the item or menu that holds an item, and the order of the entries becomes the order
// in the menu. The form and pbBild name menus that are declared further down, so such references
// can be settled only once those menus exist. The first caption holds a real TAB character between
// label and shortcut.
constexpr const char* kLayout = R"(form _Main: T_Main
    PopupMenu = pmMenu
pbBild: TPaintBox at 0, 0, 100, 100
    PopupMenu = pmRechts
pmMenu: TPopupMenu
    Alignment = paRight
    OnPopup = pmMenuPopup
pmInhalt: TMenuItem in pmMenu
    Caption = "&Inhalt	Strg+I"
    Tag = 0
    Checked = True
    Enabled = False
    OnClick = pmInhaltClick
pmT0: TMenuItem in pmMenu
    Caption = "-"
pmNotiz: TMenuItem in pmMenu
    Caption = "&Notiz"
pmNotizBearbeiten: TMenuItem in pmNotiz
    Caption = "Bearbeiten..."
    ShortCut = "Strg+N"
    Visible = False
pmNotizUebersicht: TMenuItem in pmNotiz
    Caption = "&Übersicht..."
    ShortCut = "Shift+Ctrl+N"
    RadioItem = True
    GroupIndex = 2
    Default = True
pmRechts: TPopupMenu
    AutoPopup = False
PrintDialog: TPrintDialog
    Copies = 2
)";

// The main window's menus: their events log "popup" and "inhalt".
class T_Main : public TLayoutTestForm {
public:
    // The handlers are registered by name before Load, because loading ties the layout's OnPopup
    // and OnClick to those names.
    explicit T_Main(const std::string& layout, const std::string& source = "Main.txt")
    {
        Handle("pmMenuPopup", TNotifyEvent([this](TObject*) { log.push_back("popup"); }));
        Handle("pmInhaltClick", TNotifyEvent([this](TObject*) { log.push_back("inhalt"); }));
        Load(layout, source);
    }
};

class MenuRegistrationTest : public ControlTest {};

TEST_F(MenuRegistrationTest, ALayoutBuildsTheItemTreeWithItsPropertiesAndEvents)
{
    T_Main form(kLayout);
    auto* menu = form.Find<TPopupMenu>("pmMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(form.PopupMenu(), menu);
    EXPECT_EQ(menu->Alignment(), paRight);
    // Three items stand directly in the menu; the two declared in pmNotiz count as its own.
    ASSERT_EQ(menu->Items()->Count(), 3);
    TMenuItem* inhalt = menu->Items()->Items(0);
    EXPECT_EQ(inhalt->Name(), "pmInhalt");
    EXPECT_EQ(inhalt->Caption(), "&Inhalt\tStrg+I");
    EXPECT_TRUE(inhalt->Checked());
    EXPECT_FALSE(inhalt->Enabled());
    EXPECT_TRUE(menu->Items()->Items(1)->IsLine());

    TMenuItem* notiz = menu->Items()->Items(2);
    ASSERT_EQ(notiz->Count(), 2);
    TMenuItem* edit = notiz->Items(0);
    TMenuItem* overview = notiz->Items(1);
    // "Strg" here and "Ctrl" in the next item stand for the same modifier.
    EXPECT_EQ(edit->ShortCut(), scCtrl | 'N');
    EXPECT_FALSE(edit->Visible());
    // The layout's capital U with dots arrives as the single byte 0xDC. The literal is split
    // because "b" would continue the hex number.
    EXPECT_EQ(overview->Caption(), "&\xDC" "bersicht...");
    EXPECT_EQ(overview->ShortCut(), scShift | scCtrl | 'N');
    EXPECT_TRUE(overview->RadioItem());
    EXPECT_EQ(overview->GroupIndex(), 2);
    EXPECT_TRUE(overview->Default());
    // A nested item finds its menu through the item that holds it.
    EXPECT_EQ(overview->GetParentMenu(), menu);

    // The event is called directly, so no menu has to open to show that the layout's handler is
    // attached.
    menu->OnPopup(menu);
    // The layout disabled this item, and a disabled item's Click runs no handler.
    inhalt->SetEnabled(true);
    inhalt->Click();
    EXPECT_EQ(form.log, (std::vector<std::string>{"popup", "inhalt"}));

    auto* rechts = form.Find<TPopupMenu>("pmRechts");
    ASSERT_NE(rechts, nullptr);
    EXPECT_FALSE(rechts->AutoPopup());
    EXPECT_EQ(form.Find<TPaintBox>("pbBild")->PopupMenu(), rechts);
    EXPECT_EQ(form.Find<TPrintDialog>("PrintDialog")->Copies(), 2);
}

TEST_F(MenuRegistrationTest, BadMenuLayoutsAreRefusedWithTheirLine)
{
    struct Case {
        const char* layout;
        int line;
    };
    const Case cases[] = {
        {"form _F: T_Main\npm: TPopupMenu\nmi: TMenuItem in pm\n    ShortCut = \"Strg+Foo\"\n", 4},
        {"form _F: T_Main\npm: TPopupMenu\nbox: TPaintBox in pm at 0, 0, 1, 1\n", 3},
        {"form _F: T_Main\npm: TPopupMenu\n    Alignment = paMiddle\n", 3},
        {"form _F: T_Main\npm: TPopupMenu\nmi: TMenuItem in pm[1]\n", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // The form is built inside the lambda because its constructor does the loading, so the
        // error is raised where the helper can catch it.
        ExpectLayoutRefused([&] { T_Main form(c.layout, "Bad.txt"); }, "Bad.txt", c.line, "");
    }
}

} // namespace
} // namespace zf::test
