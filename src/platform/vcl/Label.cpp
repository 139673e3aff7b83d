#include "platform/vcl/Label.h"

#include "platform/vcl/ButtonAccelerator.h"
#include "platform/vcl/ButtonDrawing.h"
#include "platform/vcl/ButtonPropertySetter.h"
#include "platform/vcl/WinControl.h"

#include "platform/gdi/Objects.h"
#include "platform/gdi/TextDraw.h"
#include "platform/user/Painting.h"

namespace vcl {

TLabel::TLabel(TComponent* owner)
    : TGraphicControl(owner)
{
    SetControlStyle(ControlStyle() + csOpaque);
    SetParentColor(true);
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetAlignment(TAlignment alignment)
{
    if (SetIfChanged(alignment_, alignment))
        Invalidate();
}

void TLabel::SetAutoSize(bool autoSize)
{
    // Switching off leaves the current bounds alone, as AdjustBounds then returns at once.
    if (SetIfChanged(autoSize_, autoSize))
        AdjustBounds();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    if (!SetIfChanged(wordWrap_, wordWrap))
        return;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetLayout(TTextLayout layout)
{
    if (SetIfChanged(layout_, layout))
        Invalidate();
}

void TLabel::SetTransparent(bool transparent)
{
    if (!SetIfChanged(transparent_, transparent))
        return;
    // csOpaque has to follow the flag, since an opaque control promises to cover its whole
    // background.
    TControlStyle style = ControlStyle();
    if (transparent)
        style.Exclude(csOpaque);
    else
        style.Include(csOpaque);
    SetControlStyle(style);
    Invalidate();
}

void TLabel::SetShowAccelChar(bool show)
{
    if (!SetIfChanged(showAccelChar_, show))
        return;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetFocusControl(TWinControl* control)
{
    focusControl_ = control;
    // The weak pointer expires with the control, so FocusControl can answer null instead of a
    // dangling pointer.
    focusControlAlive_ = control ? control->Lifetime() : std::weak_ptr<void>();
}

win::UINT TLabel::TextFormat() const
{
    win::UINT format = win::DT_EXPANDTABS;
    if (wordWrap_)
        format |= win::DT_WORDBREAK;
    if (alignment_ == taCenter)
        format |= win::DT_CENTER;
    else if (alignment_ == taRightJustify)
        format |= win::DT_RIGHT;
    if (!showAccelChar_)
        format |= win::DT_NOPREFIX;
    return format;
}

win::SIZE TLabel::TextSize(int width)
{
    // An empty caption still takes the height of a line.
    std::string text = Caption();
    if (text.empty() || (showAccelChar_ && text == "&"))
        text += ' ';
    win::HDC dc = win::CreateCompatibleDC(nullptr); // measures only
    win::HGDIOBJ old = win::SelectObject(dc, Font()->Handle());
    win::RECT r{0, 0, width, 0};
    win::DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, TextFormat() | win::DT_CALCRECT);
    win::SelectObject(dc, old);
    win::DeleteDC(dc);
    return {r.right - r.left, r.bottom - r.top};
}

void TLabel::AdjustBounds()
{
    if (!autoSize_ || ComponentState().Contains(csLoading))
        return;
    win::SIZE size = TextSize(Width());
    int width = wordWrap_ ? Width() : size.cx;
    int left = Left();
    // With Left 100, Width 65 and text 40 wide, the label moves to 125 and its right edge stays at
    // 165.
    if (alignment_ == taRightJustify)
        left += Width() - width;
    SetBounds(left, Top(), width, size.cy);
}

void TLabel::TextChanged()
{
    AdjustBounds();
    Invalidate();
}

void TLabel::FontChanged()
{
    AdjustBounds();
    Invalidate();
}

void TLabel::Loaded()
{
    TGraphicControl::Loaded();
    AdjustBounds();
}

bool TLabel::DialogChar(char key)
{
    TWinControl* target = FocusControl();
    if (!target || !showAccelChar_ || !Enabled() || !Showing() || !IsAccelerator(key, Caption()) || !target->CanFocus())
        return false;
    target->SetFocus();
    return true;
}

void TLabel::Paint()
{
    TCanvas* canvas = Canvas();
    win::RECT r = ClientRect();
    if (!transparent_) {
        canvas->Brush()->SetColor(Color());
        canvas->Brush()->SetStyle(bsSolid);
        canvas->FillRect(r);
    }
    std::string text = Caption();
    if (text.empty())
        return;
    if (layout_ != tlTop) {
        const int height = TextSize(r.right).cy;
        // A label 50 high with text 13 high has 37 free: the text starts at 18 when centred and at
        // 37 at the bottom. Taller text makes this negative and starts above the label.
        const int free = r.bottom - height;
        r.top += layout_ == tlCenter ? free / 2 : free;
    }
    if (Enabled())
        DrawCaption(*canvas, *Font(), Font()->Color(), text, r, TextFormat());
    else
        DrawDisabledCaption(*canvas, *Font(), text, r, TextFormat());
}

} // namespace vcl
