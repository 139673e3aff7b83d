// The main window's go-to command: the go-to dialog, made for the one use
// and freed after it, and the figure it chose shown.

#include "pages/Main.h"

#include "windows/GeheZu.h"

#include "data/AtlasStore.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Screen.h"

namespace zafirel {

namespace {

constexpr vcl::TModalResult kChosen = 1;

// The dialog freed and its reference cleared however the command ends.
class TGoToRun {
public:
    TGoToRun() { vcl::Screen()->SetCursor(vcl::crHourGlass); }
    ~TGoToRun()
    {
        if (_GeheZu)
            _GeheZu->Free();
        _GeheZu = nullptr;
        vcl::Screen()->SetCursor(vcl::crDefault);
    }
    TGoToRun(const TGoToRun&) = delete;
    TGoToRun& operator=(const TGoToRun&) = delete;
};

} // namespace

void T_Main::pmGeheZuClick(vcl::TObject*)
{
    TGoToRun run;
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
