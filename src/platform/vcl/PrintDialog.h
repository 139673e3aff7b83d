#pragma once
// TPrintDialog: the modal dialog that chooses the printer and the number
// of copies. It lists the system's printers and "PDF file", the printer
// now chosen selected; OK (or Return, or a double click on a printer) makes
// the selection Printer()'s printer and answers true, Cancel (or Escape, or
// the close box) changes nothing and answers false.

#include "platform/vcl/Component.h"

namespace vcl {

class TPrintDialog : public TComponent {
public:
    explicit TPrintDialog(TComponent* owner) : TComponent(owner) {}

    bool Execute();
    // Shown in the dialog, and the printer's after OK.
    int Copies() const { return copies_; }
    void SetCopies(int copies) { copies_ = copies; }

private:
    int copies_ = 1;
};

} // namespace vcl
