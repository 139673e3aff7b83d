/*
 * Shows a help text in a form filled by one THelpView, which does the wrapping, painting and
 * scrolling. ShowText passes the text to the view, whose keys move a pixel offset, top_, that
 * Paint subtracts from the text's position. The form itself handles only Escape.
 */
#include "platform/vcl/HelpWindow.h"

#include "platform/vcl/CustomControl.h"
#include "platform/vcl/Screen.h"

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/TextDraw.h"
#include "platform/user/VirtualKeys.h"

#include <algorithm>

namespace vcl {

// The text area: draws the text from a top offset, which the keys move.
class THelpView : public TCustomControl {
public:
    explicit THelpView(TComponent* owner) : TCustomControl(owner)
    {
        // The view needs the focus to receive the scrolling keys.
        SetTabStop(true);
        SetColor(clWindow);
        SetParentFont(false);
        Font()->SetName("Arial");
        // A negative height asks for the height of the characters, without the internal leading.
        Font()->SetHeight(-13);
        Font()->SetColor(clWindowText);
    }

    void SetHelpText(const std::string& text)
    {
        text_ = text;
        // An offset from the previous text could lie beyond the end of this one.
        top_ = 0;
        Invalidate();
    }
    const std::string& HelpText() const { return text_; }
    int Top() const { return top_; }

protected:
    void Paint() override
    {
        TCanvas* canvas = Canvas();
        win::RECT client = ClientRect();
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(client);
        win::HDC dc = canvas->Handle();
        win::HGDIOBJ old = win::SelectObject(dc, Font()->Handle());
        win::SetTextColor(dc, ColorToGdi(Font()->Color()));
        int mode = win::SetBkMode(dc, win::TRANSPARENT);
        // Scrolling moves the rectangle's top above the window: with top_ at 100 it is -94, and
        // the part outside is clipped.
        win::RECT r{kMargin, kMargin - top_, client.right - kMargin, client.bottom};
        win::DrawText(dc, text_.c_str(), static_cast<int>(text_.size()), &r, win::DT_WORDBREAK | win::DT_NOPREFIX);
        win::SetBkMode(dc, mode);
        win::SelectObject(dc, old);
    }

    void KeyDown(win::WORD& key, TShiftState shift) override
    {
        TCustomControl::KeyDown(key, shift);
        int line = Canvas()->TextHeight("A");
        // A page is one line short of the window, so a line of the old view remains: 400 pixels
        // and a line of 16 give 384.
        int page = std::max(line, ClientHeight() - line);
        switch (key) {
        case win::VK_UP: ScrollTo(top_ - line); break;
        case win::VK_DOWN: ScrollTo(top_ + line); break;
        case win::VK_PRIOR: ScrollTo(top_ - page); break;
        case win::VK_NEXT: ScrollTo(top_ + page); break;
        case win::VK_HOME: ScrollTo(0); break;
        // The full height is more than can be scrolled; ScrollTo cuts it to the last valid offset.
        case win::VK_END: ScrollTo(TextHeight()); break;
        default: return;
        }
        // Marks the key as used. Other keys have returned above and keep their value.
        key = 0;
    }

private:
    static constexpr int kMargin = 6;

    // Measures with the same width, font and wrapping flags as Paint; if they differed, the scroll
    // limit would not match the drawn lines. DT_CALCRECT only sets r.bottom and draws nothing.
    int TextHeight()
    {
        win::HDC dc = Canvas()->Handle();
        win::HGDIOBJ old = win::SelectObject(dc, Font()->Handle());
        win::RECT r{0, 0, std::max(1, ClientWidth() - 2 * kMargin), 0};
        win::DrawText(dc, text_.c_str(), static_cast<int>(text_.size()), &r,
                      win::DT_CALCRECT | win::DT_WORDBREAK | win::DT_NOPREFIX);
        win::SelectObject(dc, old);
        return r.bottom + 2 * kMargin;
    }

    void ScrollTo(int top)
    {
        // A text of 1000 pixels in a window of 400 scrolls to 600 at most, and one that fits stays
        // at 0. The limit is worked out for each move because wrapping depends on the current
        // width.
        int limit = std::max(0, TextHeight() - ClientHeight());
        top = std::clamp(top, 0, limit);
        if (top == top_)
            return;
        top_ = top;
        Invalidate();
    }

    std::string text_;
    int top_ = 0;
};

THelpWindow::THelpWindow(TComponent* owner)
    : TForm(owner)
{
    SetBorderStyle(bsSizeable);
    SetPosition(poScreenCenter);
    SetBounds(0, 0, std::min(560, Screen()->Width()), std::min(440, Screen()->Height()));
    // The form is the view's owner as well as its parent; view_ is just a plain pointer to it.
    view_ = new THelpView(this);
    view_->SetName("HelpText");
    view_->SetAlign(alClient);
    view_->SetParent(this);
    SetActiveControl(view_);
    // Lets the form see Escape although the view has the focus.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, win::WORD& key, TShiftState) {
        if (key == win::VK_ESCAPE) {
            key = 0;
            Close();
        }
    };
}

void THelpWindow::ShowText(const std::string& title, const std::string& text)
{
    SetCaption(title);
    // Set before Show, so that the window opens with the new text.
    view_->SetHelpText(text);
    Show();
}

const std::string& THelpWindow::Text() const
{
    return view_->HelpText();
}

int THelpWindow::TopOffset() const
{
    return view_->Top();
}

} // namespace vcl
