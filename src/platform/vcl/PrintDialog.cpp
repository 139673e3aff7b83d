/*
 * Runs a modal form for choosing a printer and a number of copies. Execute refreshes the printers
 * first, because the form's constructor fills its list box from them. After OK it reads the
 * choices back from the form and applies them to the shared Printer object; after any other result
 * neither that choice nor copies_ changes.
 */
#include "platform/vcl/PrintDialog.h"

#include "platform/vcl/Button.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Printer.h"
#include "platform/vcl/StringUtils.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextDraw.h"

#include <algorithm>
#include <memory>

namespace vcl {

namespace {

constexpr int kMaxCopies = 999;

class TPrintForm : public TForm {
public:
    TPrintForm(int copies) : TForm(nullptr)
    {
        SetName("PrintDialog");
        SetCaption("Print");
        SetBorderStyle(bsDialog);
        SetPosition(poScreenCenter);
        SetColor(clBtnFace);
        SetClientSize(320, 200);

        printers_ = new TListBox(this);
        printers_->SetName("lbPrinters");
        printers_->SetBounds(12, 30, 296, 90);
        printers_->SetTabStop(true);
        printers_->SetParent(this);
        for (const std::string& name : Printer()->Printers())
            printers_->Items()->Add(name);
        printers_->SetItemIndex(Printer()->PrinterIndex());
        // Setting the modal result ends ShowModal, so a double click on a printer counts as OK.
        printers_->OnDblClick = [this](TObject*) { SetModalResult(mrOk); };

        copies_ = new TEdit(this);
        copies_->SetName("edCopies");
        copies_->SetBounds(70, 130, 50, 21);
        copies_->SetMaxLength(3);
        copies_->SetTabStop(true);
        copies_->SetParent(this);
        copies_->SetText(IntToStr(std::clamp(copies, 1, kMaxCopies)));
        copies_->OnKeyPress = [](TObject*, char& key) {
            // Control characters such as Backspace (8) pass. The unsigned cast keeps bytes from
            // 0x80 up from comparing as negative and passing with them.
            if (static_cast<unsigned char>(key) >= 0x20 && (key < '0' || key > '9'))
                key = 0; // digits only
        };

        AddButton("OK", "OK", mrOk, 152)->SetDefault(true);
        AddButton("Cancel", "Cancel", mrCancel, 233)->SetCancel(true);
        SetActiveControl(printers_);
    }

    int ChosenPrinter() const { return printers_->ItemIndex(); }
    // What the box holds, held to 1 .. 999 (1 when it holds no number).
    int ChosenCopies() const
    {
        // An empty box and "0" both give 1, and "250" stays 250. Text that did not come through
        // OnKeyPress, such as a paste, is covered here as well.
        return std::clamp(StrToIntDef(Trim(copies_->Text()), 1), 1, kMaxCopies);
    }

protected:
    void Paint() override
    {
        win::HDC dc = Canvas()->Handle();
        // The previous font is kept to be selected back at the end, so that the canvas's DC is not
        // left holding this one.
        win::HGDIOBJ old = win::SelectObject(dc, Font()->Handle());
        win::SetBkMode(dc, win::TRANSPARENT);
        win::SetTextColor(dc, ColorToRGB(clWindowText));
        for (auto [text, r] : {std::pair{"Printer:", win::RECT{12, 12, 300, 28}},
                               std::pair{"Copies:", win::RECT{12, 133, 68, 149}}})
            win::DrawText(dc, text, -1, &r, win::DT_SINGLELINE | win::DT_NOPREFIX);
        win::SelectObject(dc, old);
    }

private:

    TButton* AddButton(const std::string& name, const std::string& caption, TModalResult result, int x)
    {
        auto* b = new TButton(this);
        b->SetName(name);
        b->SetCaption(caption);
        b->SetModalResult(result);
        b->SetTabStop(true);
        b->SetBounds(x, 164, 75, 25);
        b->SetParent(this);
        return b;
    }

    TListBox* printers_ = nullptr;
    TEdit* copies_ = nullptr;
};

} // namespace

bool TPrintDialog::Execute()
{
    Printer()->Refresh();
    // On the stack and without an owner: the form goes when Execute returns, and the controls it
    // owns go with it.
    TPrintForm form(copies_);
    if (form.ShowModal() != mrOk)
        return false;
    // Without a selected printer the index is -1, and the current printer stays.
    if (form.ChosenPrinter() >= 0)
        Printer()->SetPrinterIndex(form.ChosenPrinter());
    copies_ = form.ChosenCopies();
    Printer()->SetCopies(copies_);
    return true;
}

} // namespace vcl
