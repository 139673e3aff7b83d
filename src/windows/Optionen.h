#pragma once
// The options dialog: the seven switches and the four print margins, set
// from the options when it is shown and stored in the options and the
// settings file when it is confirmed. Its language group is never shown:
// confirming it turns a language other than German into 2, English.

#include "platform/vcl/Form.h"

#include <cstdint>
#include <string_view>

namespace vcl {
class TBitBtn;
class TCheckBox;
class TGroupBox;
class TLabel;
class TMaskEdit;
class TRadioButton;
class TShape;
} // namespace vcl

namespace zafirel {

class T_Optionen : public vcl::TForm {
public:
    explicit T_Optionen(vcl::TComponent* owner);
    ~T_Optionen() override;

    vcl::TGroupBox* gbRest = nullptr;
    vcl::TCheckBox* cbQuick = nullptr;
    vcl::TCheckBox* cbMax = nullptr;
    vcl::TCheckBox* cbTransparent = nullptr;
    vcl::TCheckBox* cbCursor = nullptr;
    vcl::TCheckBox* cbAskClose = nullptr;
    vcl::TGroupBox* gbRegister = nullptr;
    vcl::TCheckBox* cbRechts = nullptr;
    vcl::TCheckBox* cbDoppelt = nullptr;
    vcl::TGroupBox* gbDrucken = nullptr;
    vcl::TShape* shSeitenrand = nullptr;
    vcl::TLabel* laSeitenrand = nullptr;
    vcl::TMaskEdit* meDTop = nullptr;
    vcl::TMaskEdit* meDBottom = nullptr;
    vcl::TMaskEdit* meDLeft = nullptr;
    vcl::TMaskEdit* meDRight = nullptr;
    vcl::TGroupBox* gbSprache = nullptr;
    vcl::TRadioButton* rbDL = nullptr;
    vcl::TRadioButton* rbEL = nullptr;
    vcl::TBitBtn* buOK = nullptr;
    vcl::TBitBtn* buAbbruch = nullptr;

    void FormShow(vcl::TObject* sender);
    void buOKClick(vcl::TObject* sender);
};

// A margin edit's text without its blanks: empty gives the default, a
// number its value held to 0 .. 99 millimetres, anything else the default.
int16_t ParseMargin(std::string_view text, int16_t fallback);

// The dialog while it is open.
extern T_Optionen* _Optionen;

} // namespace zafirel
