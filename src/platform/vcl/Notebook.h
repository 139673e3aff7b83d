#pragma once
// TNotebook: a stack of pages of which one shows at a time. Pages holds
// their names; the pages follow it by position (adding a name adds a page
// at the end, taking one away removes the last page with its controls).
// Setting PageIndex (or ActivePage by name) shows that page, hides the
// others with their controls, moves the focus off a hidden page, then runs
// OnPageChanged. A notebook starts with one page, "Default". A page index
// given while a layout loads is applied when it has loaded, without
// OnPageChanged.

#include "platform/vcl/CustomControl.h"
#include "platform/vcl/NotebookPage.h"
#include "platform/vcl/StringList.h"

#include <vector>

namespace vcl {

class TNotebook : public TCustomControl {
public:
    explicit TNotebook(TComponent* owner);
    ~TNotebook() override;

    TStringList* Pages() { return &names_; }
    void SetPages(const TStringList& names) { names_.Assign(names); }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // nullptr outside 0 .. PageCount - 1.
    TPage* Page(int index) const;
    // Page index, adding unnamed pages up to it (for layouts that name the
    // page a control goes on before naming the pages).
    TPage* EnsurePage(int index);

    // -1 only without pages; an index outside the pages is ignored.
    int PageIndex() const { return pageIndex_; }
    void SetPageIndex(int index);
    // The current page's name; a name no page has is ignored.
    std::string ActivePage() const;
    void SetActivePage(const std::string& name);

    void Loaded() override;

    TNotifyEvent OnPageChanged;

private:
    void SyncPages();
    void ShowPage(int index);

    TStringList names_;
    std::vector<TPage*> pages_;
    int pageIndex_ = -1;
    int loadedPageIndex_ = -1;
    bool syncing_ = false;
};

} // namespace vcl
