// Going to a figure, next and previous, stepping back, the history and the
// viewer command of the main window.

#include "pages/Main.h"

#include "data/LabelRecord.h"
#include "platform/vcl/PaintBox.h"

namespace zafirel {

void T_Main::AddNavigationHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("ubAbbNextClick", this, &T_Main::ubAbbNextClick);
    handlers.Add("ubAbbPrevClick", this, &T_Main::ubAbbPrevClick);
    handlers.Add("pmChronikClick", this, &T_Main::pmChronikClick);
    handlers.Add("ubBackMouseUp", this, &T_Main::ubBackMouseUp);
}

void T_Main::GotoFigure(int32_t figure, bool, bool)
{
    PaintEnabled = false;
    CurrentFigure = figure;
    LoadLabelRecord(figure);
    PlaceLabelList();
    pbBild->SetTag(100);
    LoadPicture(100, false);
    PaintEnabled = true;
    pbBild->Invalidate();
}

bool T_Main::StepBack()
{
    return false;
}

void T_Main::ubAbbNextClick(vcl::TObject*)
{
}

void T_Main::ubAbbPrevClick(vcl::TObject*)
{
}

void T_Main::pmChronikClick(vcl::TObject*)
{
}

void T_Main::ubBackMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
}

void T_Main::WMViewerCommand(vcl::TMessage&)
{
}

} // namespace zafirel
