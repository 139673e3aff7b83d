/*
 * Builds each page hidden, to stay so until the notebook's ShowPage picks it.
 */
#include "platform/vcl/NotebookPage.h"

namespace vcl {

TPage::TPage(TComponent* owner)
    : TCustomControl(owner)
{
    SetControlStyle(ControlStyle() + csAcceptsControls);
    SetParentColor(true);
    SetVisible(false);
    SetAlign(alClient);
}

} // namespace vcl
