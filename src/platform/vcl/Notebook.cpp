/*
 * Keeps a vector of pages matched to a list of names: a change of the list runs SyncPages, which
 * adds or deletes pages at the end, copies the names to the captions and corrects the current
 * index. ShowPage does the switching for SyncPages, SetPageIndex and Loaded. Of these only
 * SetPageIndex runs OnPageChanged, and while csLoading is set it just stores the index for Loaded
 * to apply.
 */
#include "platform/vcl/Notebook.h"

#include "platform/user/Keyboard.h"

namespace vcl {

TNotebook::TNotebook(TComponent* owner)
    : TCustomControl(owner)
{
    SetParentColor(true);
    SetBounds(0, 0, 150, 150);
    // Set before the first Add, so that "Default" gets its page and becomes page 0 through
    // SyncPages.
    names_.OnChange = [this](TObject*) { SyncPages(); };
    names_.Add("Default");
}

TNotebook::~TNotebook()
{
    // Cut off first, so that no late change of the list can run SyncPages on a half-destroyed
    // notebook.
    names_.OnChange = nullptr;
}

TPage* TNotebook::Page(int index) const
{
    if (index < 0 || index >= PageCount())
        return nullptr;
    return pages_[static_cast<size_t>(index)];
}

TPage* TNotebook::EnsurePage(int index)
{
    if (index < 0)
        return nullptr;
    if (index >= names_.Count()) {
        names_.BeginUpdate();
        while (names_.Count() <= index)
            names_.Add("");
        names_.EndUpdate();
    }
    return Page(index);
}

void TNotebook::SyncPages()
{
    if (syncing_)
        return;
    syncing_ = true;
    while (PageCount() < names_.Count()) {
        auto* page = new TPage(this);
        page->SetParent(this);
        pages_.push_back(page);
    }
    while (PageCount() > names_.Count()) {
        TPage* last = pages_.back();
        // Out of the vector before the delete, so that code run by the delete cannot reach the
        // dying page through Page.
        pages_.pop_back();
        delete last;
    }
    for (int i = 0; i < PageCount(); ++i)
        pages_[static_cast<size_t>(i)]->SetCaption(names_.Strings(i));
    syncing_ = false;
    // With page 2 of three current, taking a name away leads to ShowPage(1); the first page ever
    // added leads to ShowPage(0).
    if (pageIndex_ >= PageCount() || (pageIndex_ < 0 && PageCount() > 0))
        ShowPage(pageIndex_ < 0 ? 0 : PageCount() - 1);
    else if (PageCount() == 0)
        pageIndex_ = -1;
}

void TNotebook::ShowPage(int index)
{
    TPage* old = Page(pageIndex_);
    TPage* page = Page(index);
    pageIndex_ = page ? index : -1;
    if (page) {
        page->BringToFront();
        page->SetVisible(true);
    }
    if (old && old != page) {
        // Keys must not go on to a control nobody sees.
        TWinControl* focused = FindControl(win::GetFocus());
        const bool focusOnOld = focused && old->ContainsControl(focused);
        old->SetVisible(false);
        if (focusOnOld) {
            TWinControl* next = page ? page->FindNextControl(nullptr, true, true) : nullptr;
            TWinControl* target = next ? next : this;
            if (target->CanFocus())
                target->SetFocus();
        }
    }
}

void TNotebook::SetPageIndex(int index)
{
    if (ComponentState().Contains(csLoading)) {
        loadedPageIndex_ = index;
        return;
    }
    if (index == pageIndex_ || !Page(index))
        return;
    // Showing a page and moving the focus can run program code that frees the notebook, so this is
    // asked before a member is touched again.
    std::weak_ptr<void> alive = Lifetime();
    ShowPage(index);
    if (alive.expired())
        return;
    if (TNotifyEvent handler = OnPageChanged)
        handler(this);
}

std::string TNotebook::ActivePage() const
{
    TPage* page = Page(pageIndex_);
    return page ? names_.Strings(pageIndex_) : std::string();
}

void TNotebook::SetActivePage(const std::string& name)
{
    int index = names_.IndexOf(name);
    if (index >= 0)
        SetPageIndex(index);
}

void TNotebook::Loaded()
{
    TCustomControl::Loaded();
    if (loadedPageIndex_ >= 0 && Page(loadedPageIndex_))
        ShowPage(loadedPageIndex_);
    loadedPageIndex_ = -1;
}

} // namespace vcl
