// List boxes: integral height, the selection in code, by the mouse and by
// keys (with OnClick only for the user's choices), scrolling, and painting
// standard and owner-drawn items.

#include "ControlTestSupport.h"

#include "platform/vcl/ListBox.h"

#include "platform/user/VirtualKeys.h"

#include <memory>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// COLORREF keeps blue in its high byte, so 0x800000 is half-strength blue and not red.
constexpr win::COLORREF kWhite = 0xFFFFFF;
constexpr win::COLORREF kNavy = 0x800000;

// Each test starts with eight items of 16 pixels in a borderless box 64 pixels high: items 0 to 3
// show and the rest need scrolling. The expected indexes and tops below depend on these sizes and
// on the order of the items.
class ListBoxTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        host = std::make_unique<THostWindow>(nullptr);
        // The host is the list's owner, so the raw pointer is valid until TearDown resets the
        // host.
        list = new TListBox(host.get());
        list->SetBorderStyle(bsNone);
        list->SetItemHeight(16);
        list->SetBounds(10, 10, 150, 64); // four items
        list->SetParent(host.get());
        for (const char* s : {"Aorta", "Arteria", "Bursa", "Cartilago", "Costa", "Fascia", "Femur", "Tibia"})
            list->Items()->Add(s);
        // The window is created and its pending messages are handled before the events are hooked
        // up, so setting up leaves nothing in the log.
        host->HandleNeeded();
        Pump();
        // The index is read while the event runs, so the logged text also shows that the selection
        // had already changed by then.
        list->OnClick = [this](TObject*) { events.push_back("click " + std::to_string(list->ItemIndex())); };
        list->OnDblClick = [this](TObject*) { events.push_back("dblclick " + std::to_string(list->ItemIndex())); };
    }
    void TearDown() override
    {
        // The window and its list go before the base fixture is torn down, the reverse of the
        // order in SetUp.
        host.reset();
        ControlTest::TearDown();
    }
    // The mouse and pixel helpers take screen coordinates, while the tests think in the list's
    // own, where y / 16 is the row.
    win::POINT On(int x, int y) { return list->ClientToScreen({x, y}); }
    void ClickOn(int x, int y) { ClickAt(On(x, y).x, On(x, y).y); }
    uint32_t PixelOn(int x, int y) { return ScreenPixel(On(x, y).x, On(x, y).y); }

    std::unique_ptr<THostWindow> host;
    TListBox* list = nullptr;
    std::vector<std::string> events;
};

TEST_F(ListBoxTest, IntegralHeightKeepsWholeItems)
{
    list->SetIntegralHeight(true);
    struct Case {
        TBorderStyle border;
        int asked;
        int height;
    };
    // The height is rounded down to whole items plus the border's two pixels. With a border, 40
    // leaves 38 inside, which holds two items: 2 * 16 + 2 = 34. Asking for 33 leaves 31, one item,
    // so 18. Less than one item gives 0.
    const Case cases[] = {{bsNone, 34, 32}, {bsNone, 64, 64}, {bsNone, 15, 0}, {bsNone, 0, 0},
                          {bsSingle, 34, 34}, {bsSingle, 40, 34}, {bsSingle, 33, 18}};
    for (const Case& c : cases) {
        // The border comes first because the rounding of the height depends on it.
        list->SetBorderStyle(c.border);
        list->SetHeight(c.asked);
        EXPECT_EQ(list->Height(), c.height) << c.asked << (c.border == bsNone ? " without border" : " with border");
    }
    list->SetIntegralHeight(false);
    list->SetHeight(33);
    EXPECT_EQ(list->Height(), 33);
}

TEST_F(ListBoxTest, ItemIndexInCodeSelectsWithoutClickAndBringsItIntoView)
{
    EXPECT_EQ(list->ItemIndex(), -1);
    // The view scrolls just far enough: item 6 becomes the last of four rows, so the top is 6 - 3
    // = 3. Item 1 then lies above the view and becomes the top row itself.
    list->SetItemIndex(6);
    EXPECT_EQ(list->ItemIndex(), 6);
    EXPECT_EQ(list->TopIndex(), 3);
    list->SetItemIndex(1);
    EXPECT_EQ(list->TopIndex(), 1);
    // An index past the end clears the selection instead of raising an error.
    list->SetItemIndex(42);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_TRUE(events.empty());

    // Eight items less the four that show leave 4 as the highest top index.
    list->SetTopIndex(100);
    EXPECT_EQ(list->TopIndex(), 4) << "the last page stays full";
    list->SetItemIndex(7);
    list->Items()->Delete(7);
    EXPECT_EQ(list->ItemIndex(), -1) << "the selected item went";
    list->Items()->Clear();
    EXPECT_EQ(list->TopIndex(), 0);
    // In an empty list even index 0 is out of range.
    list->SetItemIndex(0);
    EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(ListBoxTest, MouseSelectsAndTheReleaseClicks)
{
    // y 20 falls in the second row, pixels 16 to 31, which is item 1.
    ClickOn(20, 20);
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_TRUE(list->Focused());
    // A second press on the same spot soon after the first counts as a double click, so it logs
    // "dblclick 1" and no second "click 1".
    ClickOn(20, 20);
    EXPECT_EQ(events, (std::vector<std::string>{"click 1", "dblclick 1"}));

    // A drag carries the selection; below the box it walks on, scrolling.
    events.clear();
    // The wait lets the double-click time run out, so the next press starts afresh.
    Wait(600);
    MoveTo(On(20, 5).x, On(20, 5).y);
    Press();
    MoveTo(On(20, 40).x, On(20, 40).y);
    EXPECT_EQ(list->ItemIndex(), 2);
    MoveTo(On(20, 90).x, On(20, 90).y);
    // The selection is kept in the bottom row while the list scrolls, so item 5 goes with top 5 -
    // 3 = 2.
    Wait(60 * 3);
    EXPECT_EQ(list->ItemIndex(), 5);
    EXPECT_EQ(list->TopIndex(), 2);
    Release();
    EXPECT_EQ(events, (std::vector<std::string>{}));
    EXPECT_EQ(list->ItemIndex(), 5) << "released outside: no click";

    // Below the last item of a short list is its last item.
    list->Items()->Delete(7);
    // Deleting from the highest index down keeps the following indexes valid. Three items remain,
    // 48 pixels in all, so the click at y 60 lands in the empty part.
    list->Items()->Delete(6);
    list->Items()->Delete(5);
    list->Items()->Delete(4);
    list->Items()->Delete(3);
    Wait(600);
    ClickOn(20, 60);
    EXPECT_EQ(list->ItemIndex(), 2);
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndClickOnEveryChange)
{
    list->SetFocus();
    // Each case starts from the selection and top the one before left, so the order of the rows
    // matters.
    struct Case {
        win::UINT vk;
        const char* text;
        int index;
        int top;
    };
    // Page Down goes to the bottom row first and then a page on: 0, 3, 6. Page Up likewise goes to
    // the top row first: from 5 with top 3 to 3, then to 0. A letter searches from after the
    // selected item and wraps round: F finds Fascia (5), Femur (6), then Fascia again, which is
    // still in view, so the top stays 3. No item begins with X, so nothing moves.
    const Case cases[] = {
        {win::VK_DOWN, "", 0, 0},  {win::VK_NEXT, "", 3, 0}, {win::VK_NEXT, "", 6, 3}, {win::VK_UP, "", 5, 3},
        {win::VK_PRIOR, "", 3, 3}, {win::VK_PRIOR, "", 0, 0}, {win::VK_UP, "", 0, 0}, {win::VK_END, "", 7, 4},
        {win::VK_HOME, "", 0, 0},  {'F', "f", 5, 2},          {'F', "f", 6, 3},      {'F', "f", 5, 3},
        {'A', "a", 0, 0},          {'X', "x", 0, 0},
    };
    for (const Case& c : cases) {
        Key(c.vk, c.text);
        EXPECT_EQ(list->ItemIndex(), c.index) << c.vk;
        EXPECT_EQ(list->TopIndex(), c.top) << c.vk;
    }
    // No click where nothing changed (Up on the first item, "x").
    EXPECT_EQ(events.size(), 12u);
}

TEST_F(ListBoxTest, BarShowsWhileItemsDoNotFitAndScrollsThem)
{
    // The bar takes 16 of the 150 pixels.
    EXPECT_EQ(list->ClientWidth(), 134);
    // The bar's down arrow: 16 pixels at the bottom right.
    ClickAt(On(142, 58).x, On(142, 58).y);
    // Scrolling by the bar moves the view and leaves the selection empty.
    EXPECT_EQ(list->TopIndex(), 1);
    EXPECT_EQ(list->ItemIndex(), -1);
    // Four items fill the 64 pixels exactly, so the bar goes, its width returns to the items, and
    // the top falls back from 1 to 0.
    while (list->Items()->Count() > 4)
        list->Items()->Delete(0);
    EXPECT_EQ(list->ClientWidth(), 150);
    EXPECT_EQ(list->TopIndex(), 0);
}

TEST_F(ListBoxTest, PaintsTheSelectedItemHighlightedAndLetsOwnerDrawnItemsPaintThemselves)
{
    list->SetColor(clWhite);
    list->SetItemIndex(1);
    // x 100 lies to the right of the short text, so the pixel shows the row's background: y 24 is
    // in selected item 1, y 8 in item 0.
    EXPECT_EQ(PixelOn(100, 24), kNavy);
    EXPECT_EQ(PixelOn(100, 8), kWhite);

    list->SetStyle(lbOwnerDrawFixed);
    std::vector<std::string> drawn;
    // The handler notes each row's rectangle and state. It also notes the brush, which shows that
    // the list sets the highlight colour before it calls the handler.
    list->OnDrawItem = [&](TWinControl* control, int index, const win::RECT& r, TOwnerDrawState state) {
        TCanvas* canvas = static_cast<TListBox*>(control)->Canvas();
        drawn.push_back(std::to_string(index) + " " + std::to_string(r.top) + "-" + std::to_string(r.bottom) +
                        (state.Contains(odSelected) ? " selected" : "") +
                        (canvas->Brush()->Color() == clHighlight ? " on highlight" : ""));
        // The handler picks no colour itself; the navy checked at the end comes from the brush the
        // list prepared.
        canvas->TextRect(r, r.left + 4, r.top, list->Items()->Strings(index));
    };
    // Repaint draws before it returns, so the log can be compared at once. The four rows in view
    // are drawn, not all eight items.
    list->Repaint();
    EXPECT_EQ(drawn, (std::vector<std::string>{"0 0-16", "1 16-32 selected on highlight", "2 32-48", "3 48-64"}));
    EXPECT_EQ(PixelOn(100, 24), kNavy);
}

} // namespace
} // namespace zf::test
