/*
 * Edits the note of a figure in a memo with its own popup menu. NoteText carries the text both
 * ways: FormShow moves it into the memo and empties it, and buOKClick writes the edited text back.
 * After a cancel NoteText is therefore empty, just as after OK on an empty memo, and only the
 * modal result tells the two apart.
 */
#include "windows/Notiz.h"

#include "windows/FormResource.h"

#include "data/NotesFile.h"
#include "data/Texts.h"

#include "platform/user/Clipboard.h"
#include "platform/vcl/BitBtn.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/Screen.h"

namespace zafirel {

T_Notiz* _Notiz = nullptr;

namespace {

constexpr int kCaptionText = 605;
constexpr int kOkText = 107;
constexpr int kCancelText = 108;
constexpr int kDeleteText = 110;
constexpr int kFirstPopupText = 228; // cut, copy, paste, delete
constexpr size_t kMaxMenuCaption = 48;
constexpr char kEscape = 27;

} // namespace

// Cuts first and then widens the gap after the first tab by six spaces, so a caption with a tab
// can reach 54 characters.
std::string MenuCaption(std::string_view text)
{
    std::string caption(text.substr(0, kMaxMenuCaption));
    if (const size_t tab = caption.find('\t'); tab != std::string::npos)
        caption.insert(tab + 1, 6, ' ');
    return caption;
}

T_Notiz::T_Notiz(vcl::TComponent* owner) : vcl::TForm(owner)
{
    vcl::TLayoutHandlers handlers;
    handlers.Add("FormShow", this, &T_Notiz::FormShow);
    handlers.Add("meNtzChange", this, &T_Notiz::meNtzChange);
    handlers.Add("meNtzKeyPress", this, &T_Notiz::meNtzKeyPress);
    handlers.Add("buOKClick", this, &T_Notiz::buOKClick);
    handlers.Add("buLoeschenClick", this, &T_Notiz::buLoeschenClick);
    handlers.Add("pmNtzPopup", this, &T_Notiz::pmNtzPopup);
    handlers.Add("pAusschneidenClick", this, &T_Notiz::pAusschneidenClick);
    handlers.Add("pKopierenClick", this, &T_Notiz::pKopierenClick);
    handlers.Add("pEinfuegenClick", this, &T_Notiz::pEinfuegenClick);
    handlers.Add("pLoeschenClick", this, &T_Notiz::pLoeschenClick);
    LoadFormResource(*this, "Notiz.txt", handlers);
    meNtz = LayoutComponent<vcl::TMemo>(*this, "meNtz");
    buOK = LayoutComponent<vcl::TBitBtn>(*this, "buOK");
    buAbbruch = LayoutComponent<vcl::TBitBtn>(*this, "buAbbruch");
    buLoeschen = LayoutComponent<vcl::TBitBtn>(*this, "buLoeschen");
    pmNtz = LayoutComponent<vcl::TPopupMenu>(*this, "pmNtz");
    pAusschneiden = LayoutComponent<vcl::TMenuItem>(*this, "pAusschneiden");
    pKopieren = LayoutComponent<vcl::TMenuItem>(*this, "pKopieren");
    pEinfuegen = LayoutComponent<vcl::TMenuItem>(*this, "pEinfuegen");
    pLoeschen = LayoutComponent<vcl::TMenuItem>(*this, "pLoeschen");
    // The form registers itself, so the newest one made is the one _Notiz points to.
    _Notiz = this;
}

T_Notiz::~T_Notiz()
{
    if (_Notiz == this)
        _Notiz = nullptr;
}

void T_Notiz::FormShow(vcl::TObject*)
{
    SetCaption(LoadText(kCaptionText));
    buOK->SetCaption(LoadText(kOkText));
    buAbbruch->SetCaption(LoadText(kCancelText));
    buLoeschen->SetCaption(LoadText(kDeleteText));
    meNtz->SetText(NoteText);
    UpdateDeleteButton();
    meNtz->SetFocus();
    // Must follow the SetText above, or the note would be lost before the memo has it.
    NoteText.clear();
    vcl::Screen()->SetCursor(vcl::crDefault);
    // The order has to match the consecutive texts: item 2, pEinfuegen, gets text 228 + 2 = 230.
    vcl::TMenuItem* items[] = {pAusschneiden, pKopieren, pEinfuegen, pLoeschen};
    for (int i = 0; i < 4; ++i)
        items[i]->SetCaption(MenuCaption(LoadText(kFirstPopupText + i)));
}

void T_Notiz::UpdateDeleteButton()
{
    buLoeschen->SetEnabled(meNtz->GetTextLen() > 0);
}

void T_Notiz::meNtzChange(vcl::TObject*)
{
    UpdateDeleteButton();
}

void T_Notiz::meNtzKeyPress(vcl::TObject*, char& key)
{
    if (key == kEscape)
        SetModalResult(vcl::mrCancel);
}

void T_Notiz::buOKClick(vcl::TObject*)
{
    std::string text = meNtz->Text();
    // Only ever shortens: text beyond kMaxNoteLength bytes is dropped without a message.
    text.resize(std::min(text.size(), kMaxNoteLength));
    NoteText = std::move(text);
    SetModalResult(vcl::mrOk);
}

// Deletes the selection, or the whole text when nothing is selected. The dialog stays open, and
// the stored note is not touched here.
void T_Notiz::buLoeschenClick(vcl::TObject*)
{
    if (meNtz->SelLength() > 0)
        meNtz->ClearSelection();
    else
        meNtz->Clear();
    UpdateDeleteButton();
    meNtz->SetFocus();
}

// Works out the states each time the menu opens, as selection and clipboard may have changed
// since. Copy needs only some text, not a selection, because pKopierenClick then takes everything.
void T_Notiz::pmNtzPopup(vcl::TObject*)
{
    const bool selection = meNtz->SelLength() > 0;
    pAusschneiden->SetEnabled(selection);
    pKopieren->SetEnabled(meNtz->GetTextLen() > 0);
    pEinfuegen->SetEnabled(vcl::Clipboard()->HasFormat(win::CF_TEXT));
    pLoeschen->SetEnabled(selection);
}

void T_Notiz::pAusschneidenClick(vcl::TObject*)
{
    // The delete button is not refreshed here or after pasting; that is left to meNtzChange.
    meNtz->CutToClipboard();
    meNtz->SetFocus();
}

void T_Notiz::pKopierenClick(vcl::TObject*)
{
    // The whole text stays selected after the copy, so the next key typed would replace it.
    if (meNtz->SelLength() == 0)
        meNtz->SelectAll();
    meNtz->CopyToClipboard();
    meNtz->SetFocus();
}

void T_Notiz::pEinfuegenClick(vcl::TObject*)
{
    meNtz->PasteFromClipboard();
    meNtz->SetFocus();
}

void T_Notiz::pLoeschenClick(vcl::TObject*)
{
    // Without a selection nothing is deleted, unlike buLoeschenClick, which would clear the whole
    // memo.
    if (meNtz->SelLength() > 0)
        meNtz->ClearSelection();
    UpdateDeleteButton();
    meNtz->SetFocus();
}

} // namespace zafirel
