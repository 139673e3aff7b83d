#pragma once
// The thumbnail chooser: one row of thumbnails to pick a figure from, for
// the history (mode 5) or for the figures with notes (mode 4, with the
// selected note's text below). OK asks the main window to show the choice.

#include "windows/History.h"

#include "platform/vcl/Form.h"
#include "platform/vcl/GridTypes.h"

#include <cstdint>

namespace vcl {
class TBitBtn;
class TDrawGrid;
class TMemo;
} // namespace vcl

namespace zafirel {

inline constexpr int kAuswahlNotes = 4;
inline constexpr int kAuswahlHistory = 5;

class T_Auswahl : public vcl::TForm {
public:
    explicit T_Auswahl(vcl::TComponent* owner);
    ~T_Auswahl() override;

    vcl::TDrawGrid* dgAuswahl = nullptr;
    vcl::TMemo* meNtz = nullptr;
    vcl::TBitBtn* bbOK = nullptr;
    vcl::TBitBtn* bbAbbruch = nullptr;

    // What the history mode offers; the window that opens the chooser sets
    // them first.
    const THistory* History = nullptr;
    int32_t CurrentFigure = -1;

    // Sets the chooser up for the mode, shows it modally and, on OK, sends
    // the viewer command for the choice to MainHandle. Nothing is shown
    // when there is nothing to choose.
    void Execute(int mode);

    void FormShow(vcl::TObject* sender);
    void dgAuswahlDrawCell(vcl::TObject* sender, int col, int row, const win::RECT& rect, vcl::TGridDrawState state);
    void dgAuswahlSelectCell(vcl::TObject* sender, int col, int row, bool& canSelect);
    void dgAuswahlDblClick(vcl::TObject* sender);

private:
    int ColumnCount() const;
    // The internal figure of a column; -1 outside.
    int32_t FigureOfColumn(int col) const;
    int PreselectedColumn() const;
    // OK and the note's text follow the selected column.
    void ShowChoice(int col);
    void PlaceGrid(int selected);
    void SendChoice();

    int mode_ = kAuswahlHistory;
};

// The chooser while it exists; made at start, and again for each use of the
// history and the notes overview, which free it afterwards.
extern T_Auswahl* _Auswahl;

} // namespace zafirel
