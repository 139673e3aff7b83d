#pragma once
// The note editor: one figure's note in a memo of at most 4,092
// characters. OK hands the memo's text back in NoteText; Cancel and Esc
// leave it empty. Delete clears the selection, or all of the text.

#include "platform/vcl/Form.h"

#include <string>
#include <string_view>

namespace vcl {
class TBitBtn;
class TMemo;
class TMenuItem;
class TPopupMenu;
} // namespace vcl

namespace zafirel {

class T_Notiz : public vcl::TForm {
public:
    explicit T_Notiz(vcl::TComponent* owner);
    ~T_Notiz() override;

    vcl::TMemo* meNtz = nullptr;
    vcl::TBitBtn* buOK = nullptr;
    vcl::TBitBtn* buAbbruch = nullptr;
    vcl::TBitBtn* buLoeschen = nullptr;
    vcl::TPopupMenu* pmNtz = nullptr;
    vcl::TMenuItem* pAusschneiden = nullptr;
    vcl::TMenuItem* pKopieren = nullptr;
    vcl::TMenuItem* pEinfuegen = nullptr;
    vcl::TMenuItem* pLoeschen = nullptr;

    // The text the memo shows when the editor opens; after OK, the text
    // it held, and empty after Cancel.
    std::string NoteText;

    void FormShow(vcl::TObject* sender);
    void meNtzChange(vcl::TObject* sender);
    void meNtzKeyPress(vcl::TObject* sender, char& key);
    void buOKClick(vcl::TObject* sender);
    void buLoeschenClick(vcl::TObject* sender);
    void pmNtzPopup(vcl::TObject* sender);
    void pAusschneidenClick(vcl::TObject* sender);
    void pKopierenClick(vcl::TObject* sender);
    void pEinfuegenClick(vcl::TObject* sender);
    void pLoeschenClick(vcl::TObject* sender);

private:
    void UpdateDeleteButton();
};

// A popup item's caption from the string table: cut to 48 characters, six
// blanks after its TAB to set the shortcut apart.
std::string MenuCaption(std::string_view text);

// The editor while it is open.
extern T_Notiz* _Notiz;

} // namespace zafirel
