// The main window's go-to command: the go-to dialog, made for the one use
// and freed after it, and the figure it chose shown.

#include "pages/Main.h"

#include "pages/DialogRun.h"

#include "windows/GeheZu.h"

#include "data/AtlasStore.h"
#include "platform/vcl/PaintBox.h"

namespace zafirel {

namespace {

constexpr vcl::TModalResult kChosen = 1;

} // namespace

void T_Main::pmGeheZuClick(vcl::TObject*)
{
    TDialogRun<T_GeheZu> run(_GeheZu);
    GotoIndex = static_cast<int16_t>(CurrentFigure());
    if (!_GeheZu)
        _GeheZu = new T_GeheZu(nullptr, FigureCount);
    if (_GeheZu->ShowModal() != kChosen)
        return;
    GotoFigure(GotoIndex, true, false);
    if (PageIndex() == kIllustrationPage)
        pbBild->Invalidate();
    else
        ShowPage(kIllustrationPage);
}

} // namespace zafirel
