// The main window's windrose command: the dialog of the current figure's
// neighbours, made for the one use and freed after it, and the neighbour
// chosen shown.

#include "pages/Main.h"

#include "pages/DialogRun.h"

#include "windows/Windrose.h"

#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"

namespace zafirel {

void T_Main::AddWindroseHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("pmWindroseClick", this, &T_Main::pmWindroseClick);
}

void T_Main::pmWindroseClick(vcl::TObject*)
{
    int32_t figure = -1;
    {
        TDialogRun<T_Windrose> run(_Windrose);
        if (!_Windrose)
            _Windrose = new T_Windrose(nullptr);
        // The notebook's bottom edge, below the picture's left edge.
        const win::POINT at = nbZafirel->ClientToScreen({pbBild->Left(), nbZafirel->Height()});
        figure = _Windrose->ShowAt(static_cast<int16_t>(at.x), static_cast<int16_t>(at.y));
    }
    if (figure < 0)
        return;
    GotoFigure(figure, true, false);
    pbBild->Invalidate();
}

} // namespace zafirel
