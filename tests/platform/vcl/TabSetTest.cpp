// Tab sets: presses on tabs choose them through OnChange and OnClick,
// TabIndex in code does the same, and the tabs' colours by pixel.

#include "ButtonTestSupport.h"

#include "platform/vcl/TabSet.h"

#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

class TabSetTest : public HostedControlTest {
protected:
    void SetUp() override
    {
        HostedControlTest::SetUp();
        tabs = Put<TTabSet>(10, 10, 250, 21);
        tabs->Font()->SetName("Arial");
        tabs->Font()->SetHeight(-11);
        tabs->Tabs()->SetCommaText("Abk.,Pr\xE4" "fixe,Suffixe");
        tabs->OnChange = [this](TObject*, int tab, bool& allow) {
            log.push_back("change " + std::to_string(tab));
            allow = tab != refused;
        };
        tabs->OnClick = [this](TObject*) { log.push_back("click " + std::to_string(tabs->TabIndex())); };
    }
    win::POINT Middle(int tab)
    {
        win::RECT r = tabs->TabRect(tab);
        return {(r.left + r.right) / 2, 8};
    }
    void ClickTab(int tab) { ClickIn(tabs, Middle(tab).x, Middle(tab).y); }

    TTabSet* tabs = nullptr;
    std::vector<std::string> log;
    int refused = -2;
};

TEST_F(TabSetTest, PressOnATabChoosesItThroughOnChangeAndOnClick)
{
    EXPECT_EQ(tabs->TabIndex(), -1);
    ASSERT_EQ(tabs->VisibleTabs(), 3);
    ClickTab(1);
    EXPECT_EQ(tabs->TabIndex(), 1);
    ClickTab(1); // already chosen
    ClickTab(0);
    refused = 2;
    ClickTab(2);
    EXPECT_EQ(tabs->TabIndex(), 0);
    // Beyond the last tab, or below the tabs, nothing.
    ClickIn(tabs, 245, 8);
    EXPECT_EQ(log, (std::vector<std::string>{"change 1", "click 1", "change 0", "click 0", "change 2"}));

    // In code, the same events; an index outside the tabs is ignored.
    log.clear();
    tabs->SetTabIndex(3);
    tabs->SetTabIndex(1);
    tabs->SetTabIndex(-1);
    EXPECT_EQ(log, (std::vector<std::string>{"change 1", "click 1", "change -1", "click -1"}));
}

TEST_F(TabSetTest, NeighboursMeetInTheMiddleOfTheirSharedSlant)
{
    const win::RECT first = tabs->TabRect(0);
    const win::RECT second = tabs->TabRect(1);
    EXPECT_EQ(first.left, 5) << "StartMargin";
    EXPECT_LT(second.left, first.right) << "they overlap by a slant";
    const int shared = (second.left + first.right) / 2;
    EXPECT_EQ(tabs->TabAt(shared - 1, 5), 0);
    EXPECT_EQ(tabs->TabAt(shared + 1, 5), 1);
    EXPECT_EQ(tabs->TabAt(shared, 25), -1);

    // Empty captions still make tabs to press.
    tabs->Tabs()->Clear();
    for (int i = 0; i < 3; ++i)
        tabs->Tabs()->Add("");
    ASSERT_EQ(tabs->VisibleTabs(), 3);
    ClickTab(2);
    EXPECT_EQ(tabs->TabIndex(), 2);
    // What does not fit before EndMargin is not shown.
    tabs->SetWidth(36);
    EXPECT_EQ(tabs->VisibleTabs(), 1);
}

TEST_F(TabSetTest, SelectedTabJoinsTheTopLineInItsColour)
{
    tabs->SetSelectedColor(clYellow);
    tabs->SetUnselectedColor(clAqua);
    tabs->SetBackgroundColor(clGreen);
    tabs->SetTabIndex(1);
    const win::RECT selected = tabs->TabRect(1);
    const int mid = (selected.left + selected.right) / 2;
    EXPECT_EQ(PixelOf(tabs, mid, 14), Rgb(clYellow));
    EXPECT_EQ(PixelOf(tabs, mid, 0), Rgb(clYellow)) << "open to the page above";
    EXPECT_EQ(PixelOf(tabs, Middle(0).x, 14), Rgb(clAqua));
    EXPECT_EQ(PixelOf(tabs, Middle(0).x, 0), Rgb(clWindowFrame));
    // Past the tabs: the line, and the background checkered with white.
    EXPECT_EQ(PixelOf(tabs, 240, 0), Rgb(clWindowFrame));
    const win::COLORREF a = PixelOf(tabs, 240, 10);
    const win::COLORREF b = PixelOf(tabs, 241, 10);
    EXPECT_TRUE((a == Rgb(clGreen) && b == Rgb(clWhite)) || (a == Rgb(clWhite) && b == Rgb(clGreen)));
    tabs->SetDitherBackground(false);
    EXPECT_EQ(PixelOf(tabs, 240, 10), Rgb(clGreen));
    EXPECT_EQ(PixelOf(tabs, 241, 10), Rgb(clGreen));
}

} // namespace
} // namespace zf::test
