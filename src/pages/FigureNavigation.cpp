#include "pages/FigureNavigation.h"

namespace zafirel {
namespace {

template <class F, class... A>
void Run(const F& step, A... args)
{
    if (step)
        step(args...);
}

// Painting back on and the default cursor, however going to a figure ends.
class TViewRestorer {
public:
    explicit TViewRestorer(const TGotoFigureSteps& steps) : steps_(steps) {}
    ~TViewRestorer()
    {
        try {
            Run(steps_.SetPaintEnabled, true);
            Run(steps_.SetBusyCursor, false);
        } catch (...) {
            // Already unwinding or done: a second failure must not end the run.
        }
    }
    TViewRestorer(const TViewRestorer&) = delete;
    TViewRestorer& operator=(const TViewRestorer&) = delete;

private:
    const TGotoFigureSteps& steps_;
};

} // namespace

bool TFigureNavigation::GotoFigure(int32_t figure, bool addHistory, bool showTable, const TGotoFigureSteps& steps)
{
    if (figure < 0 || figure >= figureCount_ || figure > INT16_MAX)
        return false;
    if (figure != current_)
        previous_ = current_;
    Run(steps.QuizSummary);
    TViewRestorer restorer(steps);
    Run(steps.SetBusyCursor, true);
    if (addHistory)
        history_.Add(static_cast<int16_t>(figure), steps.TableState ? steps.TableState() : int16_t{0}, current_);
    Run(steps.EnableHistory, history_.Count() > 1);
    current_ = figure;
    Run(steps.ResetSelection);
    Run(steps.UpdateCaption);
    Run(steps.LoadLabels, figure);
    Run(steps.LayOutPage);
    Run(steps.EnableTable);
    Run(steps.SetPaintEnabled, false);
    Run(steps.ResetZoom);
    Run(steps.OpenOrCloseTable, showTable);
    Run(steps.LoadPicture);
    Run(steps.ShowLegend);
    Run(steps.RepaintStrip);
    Run(steps.UpdateNoteButton);
    Run(steps.SetPaintEnabled, true);
    Run(steps.SelectInCollection);
    Run(steps.UpdateWindrose);
    Run(steps.SetBusyCursor, false);
    Run(steps.RestartQuiz);
    return true;
}

} // namespace zafirel
