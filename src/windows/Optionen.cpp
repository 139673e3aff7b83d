/*
 * Carries the program options into the controls each time the dialog is shown, and back out when
 * OK is clicked. The constructor must run its layout load before its lookups, because both
 * handlers use the control pointers directly. Nothing is stored while the user edits: Options and
 * Language change in the OK handler alone, which then writes the same values to the settings file.
 * Margins pass through a parser on the way back, so free text in an edit still ends as a number.
 */
#include "windows/Optionen.h"

#include "windows/FormResource.h"
#include "windows/StartupState.h"

#include "data/AtlasLanguage.h"
#include "data/Texts.h"
#include "platform/vcl/BitBtn.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/GroupBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/MaskEdit.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/Shape.h"

#include <algorithm>
#include <type_traits>
#include <string>

namespace zafirel {

T_Optionen* _Optionen = nullptr;

namespace {

// FormShow puts these over the layout's own height and button positions in the same step that
// hides the language group.
constexpr int kDialogHeight = 420;
constexpr int kButtonTop = 352;

// The dialog's texts by control.
constexpr int kCaptionText = 607;
constexpr int kViewGroupText = 506;
constexpr int kIndexGroupText = 507;
constexpr int kLanguageGroupText = 508;
constexpr int kPrintGroupText = 509;
constexpr int kQuickHelpText = 510;
constexpr int kMaxSizeText = 511;
constexpr int kTransparentText = 512;
constexpr int kCursorText = 513;
constexpr int kRightButtonText = 514;
constexpr int kDoubleClickText = 515;
constexpr int kGermanText = 516;
constexpr int kEnglishText = 517;
constexpr int kMarginsText = 519;
constexpr int kAskOnCloseText = 526;
constexpr int kOkText = 107;
constexpr int kCancelText = 108;

// A default-constructed option set; only its four margins are used, as the values that unusable
// margin text falls back to.
constexpr TOptions kDefaults{};

} // namespace

// Blanks are dropped wherever they stand, so " 7" gives 7 and "1 5" gives 15. A sign or a letter
// gives the fallback, and so does a third digit: "123" is not cut to 99.
int16_t ParseMargin(std::string_view text, int16_t fallback)
{
    std::string digits;
    for (char c : text)
        if (c != ' ')
            digits += c;
    if (digits.empty())
        return fallback;
    // This test has to come before std::stoi, which throws on text without a number and on values
    // too large for an int. One or two plain digits can do neither.
    if (digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return fallback;
    return static_cast<int16_t>(std::min(std::stoi(digits), static_cast<int>(kMaxMargin)));
}

T_Optionen::T_Optionen(vcl::TComponent* owner) : vcl::TForm(owner)
{
    // Handler names must match those in the layout text, and the table has to be filled before
    // LoadFormResource receives it.
    vcl::TLayoutHandlers handlers;
    handlers.Add("FormShow", this, &T_Optionen::FormShow);
    handlers.Add("buOKClick", this, &T_Optionen::buOKClick);
    LoadFormResource(*this, "Optionen.txt", handlers);
    // The component type is deduced from the pointer member itself, so a member's declaration in
    // the header also decides which type is asked for.
    auto find = [this](auto*& field, const char* name) {
        field = LayoutComponent<std::remove_reference_t<decltype(*field)>>(*this, name);
    };
// The member's name doubles as the component name in the layout; renaming one without the other
// breaks the lookup.
#define ZF_FIND(name) find(name, #name)
    ZF_FIND(gbRest);
    ZF_FIND(cbQuick);
    ZF_FIND(cbMax);
    ZF_FIND(cbTransparent);
    ZF_FIND(cbCursor);
    ZF_FIND(cbAskClose);
    ZF_FIND(gbRegister);
    ZF_FIND(cbRechts);
    ZF_FIND(cbDoppelt);
    ZF_FIND(gbDrucken);
    ZF_FIND(shSeitenrand);
    ZF_FIND(laSeitenrand);
    ZF_FIND(meDTop);
    ZF_FIND(meDBottom);
    ZF_FIND(meDLeft);
    ZF_FIND(meDRight);
    ZF_FIND(gbSprache);
    ZF_FIND(rbDL);
    ZF_FIND(rbEL);
    ZF_FIND(buOK);
    ZF_FIND(buAbbruch);
#undef ZF_FIND
}

T_Optionen::~T_Optionen()
{
    // Clears the global only if it still points here, so destroying one dialog cannot drop the
    // pointer to another.
    if (_Optionen == this)
        _Optionen = nullptr;
}

void T_Optionen::FormShow(vcl::TObject*)
{
    // Hiding the group does not take its radio buttons out of use: they are still set below and
    // read again on OK, which is how the language survives the dialog.
    gbSprache->SetVisible(false);
    SetHeight(kDialogHeight);
    buOK->SetTop(kButtonTop);
    buAbbruch->SetTop(kButtonTop);

    // Texts are loaded at each showing, not once in the constructor, so a dialog that is shown
    // again picks up the current ones.
    SetCaption(LoadText(kCaptionText));
    gbRest->SetCaption(LoadText(kViewGroupText));
    cbQuick->SetCaption(LoadText(kQuickHelpText));
    cbMax->SetCaption(LoadText(kMaxSizeText));
    cbTransparent->SetCaption(LoadText(kTransparentText));
    cbCursor->SetCaption(LoadText(kCursorText));
    cbAskClose->SetCaption(LoadText(kAskOnCloseText));
    gbRegister->SetCaption(LoadText(kIndexGroupText));
    cbRechts->SetCaption(LoadText(kRightButtonText));
    cbDoppelt->SetCaption(LoadText(kDoubleClickText));
    gbDrucken->SetCaption(LoadText(kPrintGroupText));
    laSeitenrand->SetCaption(LoadText(kMarginsText));
    gbSprache->SetCaption(LoadText(kLanguageGroupText));
    rbDL->SetCaption(LoadText(kGermanText));
    rbEL->SetCaption(LoadText(kEnglishText));
    buOK->SetCaption(LoadText(kOkText));
    buAbbruch->SetCaption(LoadText(kCancelText));

    cbQuick->SetChecked(Options.ShowQuickHelp);
    cbMax->SetChecked(Options.MaxSize);
    cbTransparent->SetChecked(Options.TransparentMarkers);
    cbCursor->SetChecked(Options.MoveCursor);
    cbAskClose->SetChecked(Options.AskOnClose);
    cbRechts->SetChecked(Options.RightButtonIndex);
    cbDoppelt->SetChecked(Options.DoubleClickIndex);
    meDTop->SetText(std::to_string(Options.MarginTop));
    meDBottom->SetText(std::to_string(Options.MarginBottom));
    meDLeft->SetText(std::to_string(Options.MarginLeft));
    meDRight->SetText(std::to_string(Options.MarginRight));

    // Exactly one of the two is checked for any value of Language; a 3, for example, checks rbEL.
    rbDL->SetChecked(Language == 1);
    rbEL->SetChecked(Language != 1);
    vcl::Screen()->SetCursor(vcl::crDefault);
}

void T_Optionen::buOKClick(vcl::TObject*)
{
    Options.TransparentMarkers = cbTransparent->Checked();
    Options.MaxSize = cbMax->Checked();
    Options.ShowQuickHelp = cbQuick->Checked();
    Options.MoveCursor = cbCursor->Checked();
    Options.AskOnClose = cbAskClose->Checked();
    Options.RightButtonIndex = cbRechts->Checked();
    Options.DoubleClickIndex = cbDoppelt->Checked();
    // An emptied or unreadable edit returns to the built-in default, not to the margin that was in
    // force before the dialog opened.
    Options.MarginLeft = ParseMargin(meDLeft->Text(), kDefaults.MarginLeft);
    Options.MarginTop = ParseMargin(meDTop->Text(), kDefaults.MarginTop);
    Options.MarginRight = ParseMargin(meDRight->Text(), kDefaults.MarginRight);
    Options.MarginBottom = ParseMargin(meDBottom->Text(), kDefaults.MarginBottom);
    Language = rbEL->Checked() ? 2 : 1;
    // Without a settings file the new options still hold in memory; they are just not stored.
    if (!IniFile)
        return;
    // Each key on its own: one that cannot be written leaves the others.
    vcl::TIniFile& ini = *IniFile;
    // The values written are those already parsed into Options, so the file never receives an
    // edit's raw text.
    ini.WriteBool(kSettingsSection, key::ShowQuickHelp, Options.ShowQuickHelp);
    ini.WriteBool(kSettingsSection, key::MaxSize, Options.MaxSize);
    ini.WriteBool(kSettingsSection, key::TransparentMarkers, Options.TransparentMarkers);
    ini.WriteBool(kSettingsSection, key::MoveCursor, Options.MoveCursor);
    ini.WriteBool(kSettingsSection, key::AskOnClose, Options.AskOnClose);
    ini.WriteBool(kSettingsSection, key::RightButtonIndex, Options.RightButtonIndex);
    ini.WriteBool(kSettingsSection, key::DoubleClickIndex, Options.DoubleClickIndex);
    ini.WriteInteger(kSettingsSection, key::MarginLeft, Options.MarginLeft);
    ini.WriteInteger(kSettingsSection, key::MarginTop, Options.MarginTop);
    ini.WriteInteger(kSettingsSection, key::MarginRight, Options.MarginRight);
    ini.WriteInteger(kSettingsSection, key::MarginBottom, Options.MarginBottom);
    ini.WriteInteger(kSettingsSection, key::Sprache, Language);
}

} // namespace zafirel
