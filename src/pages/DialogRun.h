#pragma once
// A dialog of the main window made for one use: the hourglass while the
// command runs, and the dialog freed and its reference cleared however the
// command ends.

#include "platform/vcl/Screen.h"

namespace zafirel {

template <class Dialog>
class TDialogRun {
public:
    explicit TDialogRun(Dialog*& dialog) : dialog_(dialog) { vcl::Screen()->SetCursor(vcl::crHourGlass); }
    ~TDialogRun()
    {
        if (dialog_)
            dialog_->Free();
        dialog_ = nullptr;
        vcl::Screen()->SetCursor(vcl::crDefault);
    }
    TDialogRun(const TDialogRun&) = delete;
    TDialogRun& operator=(const TDialogRun&) = delete;

private:
    Dialog*& dialog_;
};

} // namespace zafirel
