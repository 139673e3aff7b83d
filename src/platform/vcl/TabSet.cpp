#include "platform/vcl/TabSet.h"

#include "platform/vcl/ButtonDrawing.h"

#include "platform/gdi/TextDraw.h"

#include <algorithm>

namespace vcl {

namespace {

// The run of each slanted end, and the room beside a caption.
constexpr int kSlant = 9;
constexpr int kPad = 3;
constexpr win::UINT kCaptionFormat = win::DT_SINGLELINE | win::DT_CENTER | win::DT_VCENTER | win::DT_NOCLIP;

} // namespace

TTabSet::TTabSet(TComponent* owner)
    : TCustomControl(owner)
{
    // A press chooses a tab: OnClick comes from the choice, not the release.
    SetControlStyle({csCaptureMouse, csDoubleClicks, csOpaque});
    SetBounds(0, 0, 185, 21);
    tabs_.OnChange = [this](TObject*) { TabsChanged(); };
}

TTabSet::~TTabSet()
{
    tabs_.OnChange = nullptr;
}

void TTabSet::TabsChanged()
{
    if (tabIndex_ >= tabs_.Count())
        tabIndex_ = tabs_.Count() - 1;
    Invalidate();
}

void TTabSet::SetTabIndex(int index)
{
    if (ComponentState().Contains(csLoading)) {
        loadedTabIndex_ = index;
        return;
    }
    if (index == tabIndex_ || index < -1 || index >= tabs_.Count())
        return;
    std::weak_ptr<void> alive = Lifetime();
    bool allow = true;
    if (TTabChangeEvent handler = OnChange)
        handler(this, index, allow);
    if (alive.expired() || !allow)
        return;
    tabIndex_ = index;
    Invalidate();
    Click();
}

void TTabSet::Loaded()
{
    TCustomControl::Loaded();
    if (loadedTabIndex_ >= -1 && loadedTabIndex_ < tabs_.Count())
        tabIndex_ = loadedTabIndex_;
    loadedTabIndex_ = -2;
    Invalidate();
}

std::vector<int> TTabSet::TabStarts()
{
    // Neighbours share a slant: each tab begins where the one before it
    // begins to slant. The last entry is where the last tab would.
    std::vector<int> starts;
    int x = startMargin_;
    const int limit = Width() - endMargin_;
    for (int i = 0; i < tabs_.Count(); ++i) {
        const int text = MeasureCaption(*Canvas(), *Font(), tabs_.Strings(i), 0, kCaptionFormat).cx;
        const int right = x + 2 * (kSlant + kPad) + text;
        if (right > limit)
            break;
        starts.push_back(x);
        x = right - kSlant;
    }
    starts.push_back(x);
    return starts;
}

int TTabSet::VisibleTabs()
{
    return static_cast<int>(TabStarts().size()) - 1;
}

win::RECT TTabSet::TabRect(int index)
{
    std::vector<int> starts = TabStarts();
    if (index < 0 || index + 1 >= static_cast<int>(starts.size()))
        return {0, 0, 0, 0};
    const size_t i = static_cast<size_t>(index);
    return {starts[i], 0, starts[i + 1] + kSlant, tabHeight_};
}

int TTabSet::TabAt(int x, int y)
{
    if (y < 0 || y >= std::min(tabHeight_, Height()))
        return -1;
    std::vector<int> starts = TabStarts();
    // Between two tabs the middle of their shared slant divides them.
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        const int left = starts[i] + (i == 0 ? 0 : kSlant / 2);
        const int right = starts[i + 1] + (i + 2 == starts.size() ? kSlant : kSlant / 2);
        if (x >= left && x < right)
            return static_cast<int>(i);
    }
    return -1;
}

void TTabSet::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    std::weak_ptr<void> alive = Lifetime();
    if (button == mbLeft) {
        const int tab = TabAt(x, y);
        if (tab >= 0)
            SetTabIndex(tab);
    }
    if (!alive.expired())
        TCustomControl::MouseDown(button, shift, x, y);
}

void TTabSet::PaintTab(TCanvas& canvas, int index, const win::RECT& r, bool selected)
{
    const int bottom = r.bottom - 1;
    const win::POINT outline[] = {{r.left, 0}, {r.left + kSlant, bottom}, {r.right - kSlant, bottom}, {r.right, 0}};
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(selected ? selectedColor_ : unselectedColor_);
    canvas.Pen()->SetStyle(psSolid);
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetColor(clWindowFrame);
    canvas.Polygon(outline);
    // The selected tab is open to the page above it.
    if (selected) {
        canvas.Pen()->SetColor(selectedColor_);
        canvas.MoveTo(r.left + 1, 0);
        canvas.LineTo(r.right, 0);
    }
    win::RECT text{r.left + kSlant, 0, r.right - kSlant, r.bottom};
    DrawCaption(canvas, *Font(), Font()->Color(), tabs_.Strings(index), text, kCaptionFormat);
}

void TTabSet::Paint()
{
    TCanvas& canvas = *Canvas();
    const win::RECT client = ClientRect();
    if (ditherBackground_) {
        FillDithered(canvas, client, backgroundColor_, clWhite);
    } else {
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(backgroundColor_);
        canvas.FillRect(client);
    }
    canvas.Pen()->SetStyle(psSolid);
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetColor(clWindowFrame);
    canvas.MoveTo(0, 0);
    canvas.LineTo(client.right, 0);
    const int visible = VisibleTabs();
    // From the right, so that each tab's right slant lies over its right
    // neighbour's left one; the selected one over all.
    for (int i = visible - 1; i >= 0; --i) {
        if (i != tabIndex_)
            PaintTab(canvas, i, TabRect(i), false);
    }
    if (tabIndex_ >= 0 && tabIndex_ < visible)
        PaintTab(canvas, tabIndex_, TabRect(tabIndex_), true);
}

} // namespace vcl
