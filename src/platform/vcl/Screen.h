#pragma once
// TScreen: the screen's size, the global cursor and the cursor slots, and
// the forms with the active one. One instance, Screen().

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlTypes.h"

#include "platform/user/UserTypes.h"

#include <map>
#include <vector>

namespace vcl {

class TForm;
class TWinControl;

class TScreen : public TComponent {
public:
    TScreen();

    int Width() const;
    int Height() const;
    int PixelsPerInch() const { return 96; }

    // Not crDefault: that cursor everywhere (crHourGlass while busy),
    // whatever the controls under the pointer ask for.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    // The cursor of an id: the standard ones for crDefault and below, the
    // program's slots above (an empty slot gives the arrow).
    win::HCURSOR Cursors(int index) const;
    // The screen owns a cursor set in a slot: the one it replaces is destroyed.
    void SetCursors(int index, win::HCURSOR cursor);

    TForm* ActiveForm() const { return activeForm_; }
    TWinControl* ActiveControl() const { return activeControl_; }
    int FormCount() const { return static_cast<int>(forms_.size()); }
    TForm* Forms(int index) const;

    // Kept by the forms themselves.
    void AddForm(TForm* form);
    void RemoveForm(TForm* form);
    void SetActiveForm(TForm* form);
    void SetActiveControl(TWinControl* control) { activeControl_ = control; }

private:
    // Asks the window under the pointer for its cursor again.
    void RefreshCursor();

    TCursor cursor_ = crDefault;
    std::map<int, win::HCURSOR> slots_;
    std::vector<TForm*> forms_;
    TForm* activeForm_ = nullptr;
    TWinControl* activeControl_ = nullptr;
};

TScreen* Screen();

} // namespace vcl
