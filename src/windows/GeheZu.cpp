/*
 * Offers the printed numbers in a list, with an edit for typing one and a preview of the selected
 * figure. The list's item index is also the figure's index, and the thumbnail, GotoIndex and the
 * start selection all rely on that. Typing moves the list's selection and a click writes the
 * number back into the edit; drawing the selected row is what refreshes the preview. GotoIndex
 * carries the start figure in and the choice out.
 */
#include "windows/GeheZu.h"

#include "windows/FormResource.h"
#include "windows/PrintedNumbers.h"

#include "data/Texts.h"
#include "data/Thumbnails.h"

#include "platform/vcl/BitBtn.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Screen.h"

#include <algorithm>

namespace zafirel {

namespace {

constexpr int kCaptionText = 606;
constexpr int kOkText = 107;
constexpr int kCancelText = 108;
constexpr int kItemTextLeft = 4;
constexpr vcl::TModalResult kChosen = 1;
constexpr vcl::TModalResult kNotChosen = 2;

} // namespace

T_GeheZu::T_GeheZu(vcl::TComponent* owner, int32_t figureCount) : vcl::TForm(owner)
{
    vcl::TLayoutHandlers handlers;
    handlers.Add("FormShow", this, &T_GeheZu::FormShow);
    handlers.Add("edZafChange", this, &T_GeheZu::edZafChange);
    handlers.Add("lbZafClick", this, &T_GeheZu::lbZafClick);
    handlers.Add("lbZafDblClick", this, &T_GeheZu::lbZafDblClick);
    handlers.Add("lbZafDrawItem", this, &T_GeheZu::lbZafDrawItem);
    handlers.Add("dgVorschauDrawCell", this, &T_GeheZu::dgVorschauDrawCell);
    LoadFormResource(*this, "GeheZu.txt", handlers);
    edZaf = LayoutComponent<vcl::TEdit>(*this, "edZaf");
    lbZaf = LayoutComponent<vcl::TListBox>(*this, "lbZaf");
    dgVorschau = LayoutComponent<vcl::TDrawGrid>(*this, "dgVorschau");
    bbOK = LayoutComponent<vcl::TBitBtn>(*this, "bbOK");
    bbAbbruch = LayoutComponent<vcl::TBitBtn>(*this, "bbAbbruch");
    // Numbers of figures the atlas does not hold are not offered.
    const std::vector<std::string>& numbers = PrintedNumbers();
    // A negative figure count gives an empty list, and a count above the number of printed numbers
    // is cut to it. Items are added from 0 without gaps, which keeps item index and figure equal.
    const size_t count = std::clamp<int32_t>(figureCount, 0, static_cast<int32_t>(numbers.size()));
    vcl::TStringList* items = lbZaf->Items();
    items->BeginUpdate();
    for (size_t i = 0; i < count; ++i)
        items->Add(numbers[i]);
    items->EndUpdate();
}

T_GeheZu::~T_GeheZu()
{
    if (_GeheZu == this)
        _GeheZu = nullptr;
}

void T_GeheZu::FormShow(vcl::TObject*)
{
    SetCaption(LoadText(kCaptionText));
    bbOK->SetCaption(LoadText(kOkText));
    bbAbbruch->SetCaption(LoadText(kCancelText));
    if (GotoIndex < 0)
        GotoIndex = 0;
    const int count = lbZaf->Items()->Count();
    if (count > 0) {
        // A start beyond the list falls on its last item: GotoIndex 500 with 300 items selects
        // 299.
        const int start = std::min<int>(GotoIndex, count - 1);
        lbZaf->SetItemIndex(start);
        edZaf->SetText(lbZaf->Items()->Strings(start));
    }
    vcl::Screen()->SetCursor(vcl::crDefault);
}

void T_GeheZu::edZafChange(vcl::TObject*)
{
    const vcl::TStringList& items = *lbZaf->Items();
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(items.Count()));
    for (int i = 0; i < items.Count(); ++i)
        texts.push_back(items.Strings(i));
    const int item = TypeAheadItem(texts, edZaf->Text());
    // Without a match the selection stays where it was. Setting the index from code raises no
    // click, so lbZafClick does not overwrite what is being typed.
    if (item >= 0)
        lbZaf->SetItemIndex(item);
}

void T_GeheZu::lbZafClick(vcl::TObject*)
{
    const int item = lbZaf->ItemIndex();
    if (item >= 0)
        edZaf->SetText(lbZaf->Items()->Strings(item));
}

void T_GeheZu::lbZafDblClick(vcl::TObject*)
{
    const int item = lbZaf->ItemIndex();
    // With nothing selected GotoIndex becomes 0, so the caller has to check the modal result
    // before using it.
    GotoIndex = static_cast<int16_t>(std::max(item, 0));
    SetModalResult(item >= 0 ? kChosen : kNotChosen);
}

void T_GeheZu::lbZafDrawItem(vcl::TWinControl*, int index, const win::RECT& rect, vcl::TOwnerDrawState state)
{
    vcl::TCanvas& canvas = *lbZaf->Canvas();
    canvas.FillRect(rect);
    if (index >= 0 && index < lbZaf->Items()->Count())
        canvas.TextRect(rect, rect.left + kItemTextLeft, rect.top, lbZaf->Items()->Strings(index));
    // The preview follows the selection; it paints itself.
    if (state.Contains(vcl::odSelected) && index != shownPreview_) {
        shownPreview_ = index;
        dgVorschau->Invalidate();
    }
}

void T_GeheZu::dgVorschauDrawCell(vcl::TObject*, int, int, const win::RECT&, vcl::TGridDrawState)
{
    vcl::TCanvas& canvas = *dgVorschau->Canvas();
    // The thumbnail has a fixed area and ignores the cell rectangle passed in. It is painted white
    // first, so it stays blank while nothing is selected.
    const win::RECT cell{0, 0, 76, 68};
    canvas.Brush()->SetColor(vcl::clWhite);
    canvas.FillRect(cell);
    if (lbZaf->ItemIndex() >= 0)
        DrawFigureThumb(canvas, lbZaf->ItemIndex(), cell, false, 0);
}

} // namespace zafirel
