#pragma once
// Going to a figure: the current and previous figure, the history, and the
// fixed order in which the illustration page is brought up to date. The
// window supplies each step; a step it lacks is skipped.

#include "windows/History.h"

#include <cstdint>
#include <functional>

namespace zafirel {

struct TGotoFigureSteps {
    std::function<void()> QuizSummary;            // an unfinished quiz shows its result
    std::function<void(bool busy)> SetBusyCursor;  // hourglass / default
    std::function<int16_t()> TableState;           // kTabStateOpen while the table text is open
    std::function<void(bool enabled)> EnableHistory; // ubBack, pmChronik
    std::function<void()> ResetSelection;          // selected label, picture hint
    std::function<void()> UpdateCaption;
    std::function<void(int32_t figure)> LoadLabels; // labels and the figure's record
    std::function<void()> LayOutPage;
    std::function<void()> EnableTable;
    std::function<void(bool enabled)> SetPaintEnabled;
    std::function<void()> ResetZoom;
    std::function<void(bool showTable)> OpenOrCloseTable;
    std::function<void()> LoadPicture;
    std::function<void()> ShowLegend;
    std::function<void()> RepaintStrip;
    std::function<void()> UpdateNoteButton;
    std::function<void()> SelectInCollection;
    std::function<void()> UpdateWindrose;
    std::function<void()> RestartQuiz;
};

// Runs a step when it is set.
template <class F, class... A>
void RunIfSet(const F& step, A... args)
{
    if (step)
        step(args...);
}

class TFigureNavigation {
public:
    int32_t CurrentFigure() const { return current_; }
    int32_t PreviousFigure() const { return previous_; }
    const THistory& History() const { return history_; }

    // Figures from 0 to count - 1 can be shown.
    void SetFigureCount(int32_t count) { figureCount_ = count; }

    // Makes the figure current and runs the steps in order; a figure outside
    // the atlas is refused (false). Whatever a step throws, painting is
    // allowed again and the cursor is the default before the error goes on.
    // Showing the current figure again keeps the figure to step back to.
    bool GotoFigure(int32_t figure, bool addHistory, bool showTable, const TGotoFigureSteps& steps);

    // The figure stepping back goes to; -1 when there is none.
    int32_t StepBackTarget() const { return previous_; }

private:
    int32_t current_ = -1;
    int32_t previous_ = -1;
    int32_t figureCount_ = 0;
    THistory history_;
};

} // namespace zafirel
