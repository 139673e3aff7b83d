// The main window's command that shows and hides the collection window.

#include "pages/Main.h"

#include "controls/SystemButtons.h"
#include "windows/Sammlung.h"

#include "platform/vcl/MenuItem.h"

namespace zafirel {

void T_Main::AddCollectionHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("pmSammlungClick", this, &T_Main::pmSammlungClick);
}

void T_Main::pmSammlungClick(vcl::TObject*)
{
    if (!_Sammlung)
        return;
    _Sammlung->rbSammlung->SetRolledUp(false);
    if (_Sammlung->Visible())
        _Sammlung->Hide();
    else
        _Sammlung->Show();
    pmSammlung->SetChecked(_Sammlung->Visible());
}

} // namespace zafirel
