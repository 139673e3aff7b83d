#pragma once
// MessageDlg: a modal box with the icon of its type, a text and a row of
// buttons, answering the modal result of the button chosen (mrCancel when
// it is closed by its close box). Return chooses the focused button (at
// first the OK, else the Yes button), Escape the Cancel button (else No,
// else OK), a button's underlined letter that button. The help context is
// not used, and the Help button closes nothing.

#include "platform/vcl/FormTypes.h"
#include "platform/vcl/Set.h"

#include <string>

namespace vcl {

class TForm;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbHelp };
using TMsgDlgButtons = Set<TMsgDlgBtn>;

inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// The dialog, not yet shown; the caller frees it. Its caption names the
// type ("Information", ...), or is the application's title for mtCustom.
TForm* CreateMessageDialog(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons);
int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
// The text with an OK button, under the application's title.
void ShowMessage(const std::string& msg);

} // namespace vcl
