// Notebooks: switching pages shows one page's controls and hides the
// others', runs OnPageChanged once per change and moves the focus off a
// hidden page; pages follow their names; a layout's page index.

#include "ButtonTestSupport.h"

#include "platform/vcl/Button.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"

#include <memory>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// Switches the pages of a four-page notebook and checks what is visible, clickable and focused
// afterwards. SetUp puts a button on page 0 and a red paint box at the same place on page 1, so a
// pixel or a click at that spot tells which page is in front. The events and clicks collect in the
// fixture's fields, which the tests compare after each switch. The last test builds a second
// notebook in the order in which a stored layout would fill it.
class NotebookTest : public HostedControlTest {
protected:
    void SetUp() override
    {
        HostedControlTest::SetUp();
        book = Put<TNotebook>(10, 10, 300, 200);
        // Setting the names creates the pages, so this must come before Page(0) and Page(1) are
        // used as parents.
        book->Pages()->SetText("Inhalt\nAbbildung\nRegister\nTabellen\n");
        // Attached only after the pages exist, so that setting up leaves no entry in changes.
        book->OnPageChanged = [this](TObject*) { changes.push_back(book->PageIndex()); };
        button = Put<TButton>(10, 10, 80, 24, book->Page(0));
        picture = Put<TPaintBox>(10, 10, 80, 24, book->Page(1));
        picture->OnPaint = [this](TObject*) {
            picture->Canvas()->Brush()->SetColor(clRed);
            picture->Canvas()->FillRect({0, 0, 80, 24});
        };
        picture->OnClick = [this](TObject*) { ++pictureClicks; };
    }

    TNotebook* book = nullptr;
    TButton* button = nullptr;
    TPaintBox* picture = nullptr;
    std::vector<int> changes;
    int pictureClicks = 0;
};

TEST_F(NotebookTest, SwitchingShowsOnePagesControlsAndHidesTheOthers)
{
    EXPECT_EQ(book->PageCount(), 4);
    EXPECT_EQ(book->PageIndex(), 0);
    EXPECT_EQ(book->ActivePage(), "Inhalt");
    EXPECT_TRUE(button->Showing());
    EXPECT_FALSE(picture->Showing());
    // Red here would mean that the hidden page's paint box shows through.
    EXPECT_NE(PixelOf(button, 40, 12), Rgb(clRed));
    ClickIn(button, 40, 12);
    EXPECT_EQ(pictureClicks, 0) << "the hidden page's control gets no click";

    book->SetPageIndex(1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_FALSE(button->Showing());
    EXPECT_TRUE(picture->Showing());
    EXPECT_EQ(PixelOf(picture, 40, 12), Rgb(clRed));
    ClickIn(picture, 40, 12);
    EXPECT_EQ(pictureClicks, 1);

    // The page shown again, an index outside the pages: no change.
    book->SetPageIndex(1);
    // Valid indexes run from 0 to 3, so 4 is the first one past the end.
    book->SetPageIndex(4);
    book->SetPageIndex(-1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    book->SetActivePage("Tabellen");
    // No page has this name, so the notebook stays on "Tabellen" and adds no entry.
    book->SetActivePage("Glossar");
    EXPECT_EQ(changes, (std::vector<int>{1, 3}));
    EXPECT_FALSE(picture->Showing());
    // The pages fill the notebook.
    EXPECT_EQ(book->Page(3)->BoundsRect(), book->ClientRect());
}

TEST_F(NotebookTest, FocusLeavesAHiddenPage)
{
    // The paint box comes first on this page but has no window and cannot take the focus, so this
    // button is the first candidate.
    auto* second = Put<TButton>(10, 40, 80, 24, book->Page(1));
    button->SetFocus();
    ASSERT_TRUE(button->Focused());
    book->SetPageIndex(1);
    EXPECT_TRUE(second->Focused()) << "the new page's first control";
    book->SetPageIndex(2);
    EXPECT_TRUE(book->Focused()) << "a page without controls: the notebook itself";
    // OnPageChanged may place the focus itself.
    book->OnPageChanged = [this](TObject*) { button->SetFocus(); };
    // The handler can focus the button only if page 0 is already showing when the event runs, so
    // the event has to follow the switch. This handler replaces the recording one, and changes
    // gets no entry here.
    book->SetPageIndex(0);
    EXPECT_TRUE(button->Focused());
}

TEST_F(NotebookTest, PagesFollowTheirNames)
{
    // Watches the paint box without keeping it alive. The plain picture pointer must not be used
    // once its page has been deleted.
    std::weak_ptr<void> pictureAlive = picture->Lifetime();
    book->SetPageIndex(3);
    book->Pages()->Add("Glossar");
    EXPECT_EQ(book->PageCount(), 5);
    EXPECT_EQ(book->Page(4)->Caption(), "Glossar");
    book->Pages()->SetStrings(1, "Bilder");
    EXPECT_EQ(book->Page(1)->Caption(), "Bilder");

    // Names taken away take the last pages with their controls.
    book->Pages()->Delete(4);
    // Removes the page that is current, so the index has to move down with the pages that remain.
    book->Pages()->Delete(3);
    book->Pages()->Delete(2);
    EXPECT_EQ(book->PageCount(), 2);
    EXPECT_EQ(book->PageIndex(), 1) << "the current page went: the last one left";
    // Page 1 held the paint box, which must be destroyed along with it.
    book->Pages()->Delete(1);
    EXPECT_TRUE(pictureAlive.expired());
    EXPECT_EQ(book->PageIndex(), 0);
    EXPECT_TRUE(button->Showing());
}

TEST_F(NotebookTest, ALayoutsPageIndexIsTakenOnceLoadedWithoutAnEvent)
{
    auto* loaded = new TNotebook(host.get());
    // The -1 marks an event from this notebook, since changes is shared with the fixture's own.
    loaded->OnPageChanged = [this](TObject*) { changes.push_back(-1); };
    loaded->BeginLoading();
    loaded->SetParent(host.get());
    // While loading, an index without a page is remembered; outside loading it is ignored, as the
    // first test shows with 4.
    loaded->SetPageIndex(2); // before the pages exist
    // Creates all pages up to the index asked for, here 0, 1 and 2.
    TPage* page = loaded->EnsurePage(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(loaded->PageCount(), 3);
    loaded->Pages()->SetCommaText("Abk,Praefixe,Suffixe");
    // Naming the pages must keep those that already exist, or controls placed on them would be
    // lost.
    EXPECT_EQ(loaded->Page(2), page);
    loaded->EndReading();
    loaded->Loaded();
    EXPECT_EQ(loaded->PageIndex(), 2);
    EXPECT_EQ(loaded->ActivePage(), "Suffixe");
    EXPECT_TRUE(changes.empty());
}

} // namespace
} // namespace zf::test
