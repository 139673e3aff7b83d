// A caption bar, its title and buttons declared in a form layout, as the
// tool windows declare theirs.

#include "CaptionBarFixture.h"

#include "controls/ButtonGlyphs.h"

#include "platform/vcl/LayoutHandlers.h"
#include "platform/vcl/LayoutLoader.h"
#include "platform/vcl/LayoutRegistry.h"

namespace zafirel::test {
namespace {

using namespace vcl;

// Builds a tool window from layout text instead of code and checks that the bar, its items and the
// rolled-up state come out as declared. The class adds nothing to TForm: the window's contents
// come from LoadFormLayout, which needs the layout classes registered first, and the components
// are then found by their declared names.
class TLayoutToolWindow : public TForm {
public:
    TLayoutToolWindow() : TForm(nullptr) {}
};

TEST_F(CaptionBarTest, ALayoutDeclaresTheBarItsTitleAndButtons)
{
    RegisterStandardLayoutClasses();
    RegisterControlLayoutClasses();
    TLayoutToolWindow window;
    TLayoutHandlers handlers;
    LoadFormLayout(window, R"(form _Tool: TLayoutToolWindow
    BorderStyle = bsSingle
    Left = 300
    Top = 200
    Width = 180
    Height = 100
cbTool: TQVCaptionBar
    Height = 14
    Options = [cboDesignTimeEnhancements, cboDesignTimeTips]
    TransparentColor = clActiveCaption
    Title = bgTool
sbTool: TQVCaptionBarSystemButton
    Kind = sbkSystemClose
    Style = sbsOwnerGlyph
    Glyph = CAPTIONCLOSE
    Width = 14
    Height = 12
    Margin = 0
    HorzGap = -1
rbTool: TQVCaptionBarRollupButton
    Width = 14
    Height = 12
    Margin = 0
    RolledUp = True
bgTool: TQVCaptionBarGlyph
    Caption = "Declared"
    HorzGap = 0
)",
                   "test", handlers);
    auto* bar = dynamic_cast<TQVCaptionBar*>(window.FindComponent("cbTool"));
    auto* title = dynamic_cast<TQVCaptionBarGlyph*>(window.FindComponent("bgTool"));
    auto* rollup = dynamic_cast<TQVCaptionBarRollupButton*>(window.FindComponent("rbTool"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(rollup, nullptr);
    // The text names bgTool as the title before it declares it, so the link has to work for a
    // component that comes later.
    EXPECT_EQ(bar->Title(), title);
    // The two buttons and the title; the bar does not count itself.
    EXPECT_EQ(bar->ItemCount(), 3);
    EXPECT_EQ(bar->Height(), 14);
    EXPECT_EQ(title->Caption(), "Declared");
    EXPECT_TRUE(title->AllowDragging());
    window.Show();
    Pump();
    // Stored rolled up: the window starts with its bar alone.
    EXPECT_TRUE(rollup->RolledUp());
    EXPECT_EQ(window.ClientHeight(), 0);
    Shot("layout-rolled-up", window.Handle());
    rollup->SetRolledUp(false);
    // The declared height is kept while the window is rolled up, so rolling down has 100 to go
    // back to.
    EXPECT_EQ(window.Height(), 100);
    Shot("layout", window.Handle());
}

} // namespace
} // namespace zafirel::test
