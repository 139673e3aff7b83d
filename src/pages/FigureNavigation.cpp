/*
 * Goes to a figure by running the caller's optional steps in a fixed order, while keeping the
 * current figure, the previous one and the history. A figure out of range returns false before
 * anything changes. From its construction on, TViewRestorer turns painting and the cursor back
 * even if a step throws.
 */
#include "pages/FigureNavigation.h"

namespace zafirel {
namespace {

// Painting back on and the default cursor, however going to a figure ends.
class TViewRestorer {
public:
    explicit TViewRestorer(const TGotoFigureSteps& steps) : steps_(steps) {}
    ~TViewRestorer()
    {
        try {
            RunIfSet(steps_.SetPaintEnabled, true);
            RunIfSet(steps_.SetBusyCursor, false);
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
    // The history stores figures as int16_t, hence the upper limit.
    if (figure < 0 || figure >= figureCount_ || figure > INT16_MAX)
        return false;
    // Going to the same figure again keeps the previous one.
    if (figure != current_)
        previous_ = current_;
    RunIfSet(steps.QuizSummary);
    TViewRestorer restorer(steps);
    RunIfSet(steps.SetBusyCursor, true);
    // Recorded before current_ changes and before the table is opened or closed, so the entry gets
    // the figure and table state being left.
    if (addHistory)
        history_.Add(static_cast<int16_t>(figure), steps.TableState ? steps.TableState() : int16_t{0}, current_);
    RunIfSet(steps.EnableHistory, history_.Count() > 1);
    current_ = figure;
    RunIfSet(steps.ResetSelection);
    RunIfSet(steps.UpdateCaption);
    RunIfSet(steps.LoadLabels, figure);
    RunIfSet(steps.LayOutPage);
    RunIfSet(steps.EnableTable);
    // Painting stays off while zoom, table, picture and legend change, so half-finished states are
    // not drawn.
    RunIfSet(steps.SetPaintEnabled, false);
    RunIfSet(steps.ResetZoom);
    RunIfSet(steps.OpenOrCloseTable, showTable);
    RunIfSet(steps.LoadPicture);
    RunIfSet(steps.ShowLegend);
    RunIfSet(steps.RepaintStrip);
    RunIfSet(steps.UpdateNoteButton);
    RunIfSet(steps.SetPaintEnabled, true);
    RunIfSet(steps.SelectInCollection);
    RunIfSet(steps.UpdateWindrose);
    RunIfSet(steps.SetBusyCursor, false);
    RunIfSet(steps.RestartQuiz);
    return true;
}

} // namespace zafirel
