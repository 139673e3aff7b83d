// The four legend panes of the main window: painting, hover, drag-scrolling
// and links, their scroll bars, and the illustration pane's switch between
// legend and table text.

#include "pages/Main.h"

namespace zafirel {

void T_Main::AddLegendPaneHandlers(vcl::TLayoutHandlers& handlers)
{
    handlers.Add("scVLegInhChange", this, &T_Main::scVLegInhChange);
    handlers.Add("scHLegInhChange", this, &T_Main::scHLegInhChange);
    handlers.Add("pbLegInhPaint", this, &T_Main::pbLegInhPaint);
    handlers.Add("pbLegInhMouseMove", this, &T_Main::pbLegInhMouseMove);
    handlers.Add("pbLegInhMouseDown", this, &T_Main::pbLegInhMouseDown);
    handlers.Add("pbLegInhMouseUp", this, &T_Main::pbLegInhMouseUp);
    handlers.Add("scVLegAbbChange", this, &T_Main::scVLegAbbChange);
    handlers.Add("scHLegAbbChange", this, &T_Main::scHLegAbbChange);
    handlers.Add("pbLegAbbPaint", this, &T_Main::pbLegAbbPaint);
    handlers.Add("pbLegAbbMouseMove", this, &T_Main::pbLegAbbMouseMove);
    handlers.Add("pbLegAbbMouseDown", this, &T_Main::pbLegAbbMouseDown);
    handlers.Add("pbLegAbbMouseUp", this, &T_Main::pbLegAbbMouseUp);
    handlers.Add("scVLegRegChange", this, &T_Main::scVLegRegChange);
    handlers.Add("scHLegRegChange", this, &T_Main::scHLegRegChange);
    handlers.Add("pbLegRegPaint", this, &T_Main::pbLegRegPaint);
    handlers.Add("pbLegRegMouseMove", this, &T_Main::pbLegRegMouseMove);
    handlers.Add("pbLegRegMouseDown", this, &T_Main::pbLegRegMouseDown);
    handlers.Add("pbLegRegMouseUp", this, &T_Main::pbLegRegMouseUp);
    handlers.Add("scVLegTabChange", this, &T_Main::scVLegTabChange);
    handlers.Add("scHLegTabChange", this, &T_Main::scHLegTabChange);
    handlers.Add("pbLegTabPaint", this, &T_Main::pbLegTabPaint);
    handlers.Add("pbLegTabMouseMove", this, &T_Main::pbLegTabMouseMove);
    handlers.Add("pbLegTabMouseDown", this, &T_Main::pbLegTabMouseDown);
    handlers.Add("pbLegTabMouseUp", this, &T_Main::pbLegTabMouseUp);
    handlers.Add("ubTabClick", this, &T_Main::ubTabClick);
}

void T_Main::scVLegInhChange(vcl::TObject*)
{
}

void T_Main::scVLegAbbChange(vcl::TObject*)
{
}

void T_Main::scVLegRegChange(vcl::TObject*)
{
}

void T_Main::scVLegTabChange(vcl::TObject*)
{
}

void T_Main::scHLegInhChange(vcl::TObject*)
{
}

void T_Main::scHLegAbbChange(vcl::TObject*)
{
}

void T_Main::scHLegRegChange(vcl::TObject*)
{
}

void T_Main::scHLegTabChange(vcl::TObject*)
{
}

void T_Main::pbLegInhPaint(vcl::TObject*)
{
}

void T_Main::pbLegAbbPaint(vcl::TObject*)
{
}

void T_Main::pbLegRegPaint(vcl::TObject*)
{
}

void T_Main::pbLegTabPaint(vcl::TObject*)
{
}

void T_Main::pbLegInhMouseMove(vcl::TObject*, vcl::TShiftState, int, int)
{
}

void T_Main::pbLegAbbMouseMove(vcl::TObject*, vcl::TShiftState, int, int)
{
}

void T_Main::pbLegRegMouseMove(vcl::TObject*, vcl::TShiftState, int, int)
{
}

void T_Main::pbLegTabMouseMove(vcl::TObject*, vcl::TShiftState, int, int)
{
}

void T_Main::pbLegInhMouseDown(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
}

void T_Main::pbLegAbbMouseDown(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
}

void T_Main::pbLegRegMouseDown(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
}

void T_Main::pbLegTabMouseDown(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
}

void T_Main::pbLegInhMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
}

void T_Main::pbLegAbbMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
}

void T_Main::pbLegRegMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
}

void T_Main::pbLegTabMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
}

void T_Main::SetLegendHeight(bool)
{
}

void T_Main::ubTabClick(vcl::TObject*)
{
}

} // namespace zafirel
