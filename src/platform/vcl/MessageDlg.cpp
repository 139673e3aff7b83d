/*
 * Builds a message box as a form laid out in code from its text, type and button set. The form's
 * constructor picks the caption and icon, then Arrange measures the text once and derives the
 * window size and every position from it; Paint only reuses the rectangle stored there. Each
 * button carries a modal result, which MessageDlg hands back from ShowModal before it frees the
 * form. ShowMessage takes the same path with a single OK button.
 */
#include "platform/vcl/MessageDlg.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Form.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextDraw.h"
#include "platform/user/Cursors.h"
#include "platform/user/Painting.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace vcl {

namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;
constexpr int kIconSize = 32;

struct ButtonKind {
    TMsgDlgBtn button;
    const char* name; // the component name scripts click by
    const char* caption;
    TModalResult result;
};

// In the order they stand in the row.
constexpr ButtonKind kButtons[] = {
    {mbYes, "Yes", "&Yes", mrYes},
    {mbNo, "No", "&No", mrNo},
    {mbOK, "OK", "OK", mrOk},
    {mbCancel, "Cancel", "Cancel", mrCancel},
    {mbAbort, "Abort", "&Abort", mrAbort},
    {mbRetry, "Retry", "&Retry", mrRetry},
    {mbIgnore, "Ignore", "&Ignore", mrIgnore},
    {mbAll, "All", "&All", mrAll},
    {mbHelp, "Help", "&Help", mrNone},
};

// For mtCustom there is no fixed caption: nullptr makes the constructor take the application's
// title.
const char* CaptionOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirmation";
    default: return nullptr;
    }
}

// nullptr (mtCustom) means no icon, and the text then starts at the left margin.
const char* IconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return win::IDI_EXCLAMATION;
    case mtError: return win::IDI_HAND;
    case mtInformation: return win::IDI_ASTERISK;
    case mtConfirmation: return win::IDI_QUESTION;
    default: return nullptr;
    }
}

TMsgDlgBtn DefaultOf(TMsgDlgButtons buttons)
{
    // OK wins over Yes; without either, the first button in row order is taken, so Abort, Retry
    // and Ignore give Abort.
    for (TMsgDlgBtn b : {mbOK, mbYes})
        if (buttons.Contains(b))
            return b;
    for (const ButtonKind& k : kButtons)
        if (buttons.Contains(k.button))
            return k.button;
    return mbOK;
}

// The button Escape chooses, or none (mbHelp stands for none).
TMsgDlgBtn CancelOf(TMsgDlgButtons buttons)
{
    // Yes and No together give No; OK alone is both the default and the cancel button.
    for (TMsgDlgBtn b : {mbCancel, mbNo, mbOK})
        if (buttons.Contains(b))
            return b;
    return mbHelp;
}

class TMessageForm : public TForm {
public:
    // The form has no owner, so whoever creates it must free it.
    TMessageForm(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons)
        : TForm(nullptr), text_(text)
    {
        SetName("MessageDlg");
        SetBorderStyle(bsDialog);
        SetPosition(poScreenCenter);
        SetColor(clBtnFace);
        const char* caption = CaptionOf(type);
        SetCaption(caption ? caption : Application()->Title());
        // The icon has to be loaded before Arrange runs, because the text position and the height
        // depend on whether there is one.
        if (const char* id = IconOf(type))
            icon_ = win::LoadIcon(nullptr, id);
        // Without this an empty set would leave a box with no button to answer it.
        if (buttons.Empty())
            buttons = TMsgDlgButtons{mbOK};
        Arrange(buttons);
    }

protected:
    void Paint() override
    {
        win::HDC dc = Canvas()->Handle();
        if (icon_)
            win::DrawIcon(dc, kMargin, kMargin, icon_);
        win::HGDIOBJ old = win::SelectObject(dc, Font()->Handle());
        win::SetBkMode(dc, win::TRANSPARENT);
        win::SetTextColor(dc, ColorToRGB(clWindowText));
        // DrawText takes a pointer it may write through, so it gets a copy and textRect_ stays as
        // Arrange set it.
        win::RECT r = textRect_;
        // The break and prefix flags must match those in MeasureText, or the lines would wrap
        // differently from the space reserved. DT_NOPREFIX shows an "&" in the text as it is.
        win::DrawText(dc, text_.c_str(), static_cast<int>(text_.size()), &r, win::DT_WORDBREAK | win::DT_NOPREFIX);
        win::SelectObject(dc, old);
    }

private:
    win::SIZE MeasureText(int maxWidth)
    {
        win::HDC dc = win::CreateCompatibleDC(nullptr); // measures only
        win::HGDIOBJ old = win::SelectObject(dc, Font()->Handle());
        win::RECT r{0, 0, maxWidth, 0};
        // DT_CALCRECT draws nothing: it sets r to the size the wrapped text needs, at the form's
        // own font selected above.
        win::DrawText(dc, text_.c_str(), static_cast<int>(text_.size()), &r,
                      win::DT_CALCRECT | win::DT_WORDBREAK | win::DT_NOPREFIX);
        win::SelectObject(dc, old);
        win::DeleteDC(dc);
        return {r.right - r.left, r.bottom - r.top};
    }

    void Arrange(TMsgDlgButtons buttons)
    {
        int screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
        // Wraps at five eighths of the screen width, within 200 to 480 pixels: a screen 640 wide
        // gives 400, one 1024 wide gives 640, cut to 480.
        win::SIZE text = MeasureText(std::clamp(screenWidth * 5 / 8, 200, 480));
        int textLeft = kMargin + (icon_ ? kIconSize + kMargin : 0);
        // Text lower than the icon is centred beside it: 16 pixels high, it starts at 12 + 8 = 20.
        // Taller text starts at the margin.
        int textTop = kMargin + (icon_ && text.cy < kIconSize ? (kIconSize - text.cy) / 2 : 0);
        textRect_ = {textLeft, textTop, textLeft + text.cx, textTop + text.cy};

        std::vector<const ButtonKind*> kinds;
        for (const ButtonKind& k : kButtons)
            if (buttons.Contains(k.button))
                kinds.push_back(&k);
        int count = static_cast<int>(kinds.size());
        // One gap fewer than buttons: three take 3 * 75 + 2 * 8 = 241 pixels.
        int rowWidth = count * kButtonWidth + (count - 1) * kButtonGap;
        // The text counts with its downward shift. For 16 pixels of text beside an icon this is
        // max(32, 8 + 16) = 32, which makes the client height 93.
        int contentHeight = std::max<int>(icon_ ? kIconSize : 0, textTop - kMargin + text.cy);
        int width = std::max<int>(textLeft + text.cx + kMargin, rowWidth + 2 * kMargin);
        int height = kMargin + contentHeight + kMargin + kButtonHeight + kMargin;
        SetClientSize(width, height);

        TMsgDlgBtn defaultButton = DefaultOf(buttons);
        TMsgDlgBtn cancelButton = CancelOf(buttons);
        int x = (width - rowWidth) / 2;
        int y = height - kMargin - kButtonHeight;
        for (const ButtonKind* k : kinds) {
            // The form owns the button, so freeing the dialog frees it too.
            auto* b = new TButton(this);
            b->SetName(k->name);
            b->SetCaption(k->caption);
            b->SetModalResult(k->result);
            b->SetDefault(k->button == defaultButton);
            b->SetCancel(k->button == cancelButton);
            b->SetTabStop(true);
            b->SetBounds(x, y, kButtonWidth, kButtonHeight);
            b->SetParent(this);
            if (k->button == defaultButton)
                SetActiveControl(b);
            x += kButtonWidth + kButtonGap;
        }
    }

    std::string text_;
    win::HICON icon_ = nullptr;
    // In client coordinates; written by Arrange, read by Paint.
    win::RECT textRect_{};
};

} // namespace

TForm* CreateMessageDialog(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return new TMessageForm(msg, type, buttons);
}

int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int /*helpContext*/)
{
    // Holding the form here frees it even when ShowModal throws.
    std::unique_ptr<TForm> dialog(CreateMessageDialog(msg, type, buttons));
    return dialog->ShowModal();
}

void ShowMessage(const std::string& msg)
{
    MessageDlg(msg, mtCustom, TMsgDlgButtons{mbOK}, 0);
}

} // namespace vcl
