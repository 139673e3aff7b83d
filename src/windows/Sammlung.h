#pragma once
// The collection window: the reader's own list of figures, one thumbnail a
// row, with Show, Add, Delete, Delete all and Close below. It stays on top,
// reorders its entries by dragging and speaks to the main window only
// through the viewer command. The collection is read when the window is
// made and written whole after every change and when it is freed, beside
// the old file and renamed over it.

#include "data/CollectionFile.h"

#include "platform/vcl/Form.h"
#include "platform/vcl/GridTypes.h"

#include <cstdint>
#include <string>

namespace vcl {
class TDrawGrid;
class TPopupMenu;
class TSpeedButton;
} // namespace vcl

namespace zafirel {

class TQVCaptionBar;
class TQVCaptionBarGlyph;
class TQVCaptionBarRollupButton;
class TQVCaptionBarSystemButton;

// The drag-start Y outside a drag.
inline constexpr int16_t kNoCollectionDrag = static_cast<int16_t>(0x8000);

class T_Sammlung : public vcl::TForm {
public:
    explicit T_Sammlung(vcl::TComponent* owner);
    ~T_Sammlung() override;

    vcl::TDrawGrid* dgSammlung = nullptr;
    vcl::TSpeedButton* sbZeigen = nullptr;
    vcl::TSpeedButton* sbHinzu = nullptr;
    vcl::TSpeedButton* sbLoeschen = nullptr;
    vcl::TSpeedButton* sbDeleteAll = nullptr;
    vcl::TSpeedButton* sbClose = nullptr;
    vcl::TPopupMenu* pmRechts = nullptr;
    TQVCaptionBar* cbSammlung = nullptr;
    TQVCaptionBarGlyph* bgSammlung = nullptr;
    TQVCaptionBarRollupButton* rbSammlung = nullptr;
    TQVCaptionBarSystemButton* sbSammlung = nullptr;

    // Adds the figure at the end; a figure collected already is selected
    // instead. A 1,401st figure is refused with a message.
    void AddFigure(int32_t figure);
    // Selects the figure's first entry; false when it is not collected.
    bool SelectFigure(int32_t figure);
    // The captions in the program's language.
    void SetCaptions();

    const TCollectionRecord& CollectionRecord() const { return record_; }

    void FormCreate(vcl::TObject* sender);
    void FormDestroy(vcl::TObject* sender);
    void FormActivate(vcl::TObject* sender);
    void FormDeactivate(vcl::TObject* sender);
    void FormKeyDown(vcl::TObject* sender, win::WORD& key, vcl::TShiftState shift);
    void dgSammlungDrawCell(vcl::TObject* sender, int col, int row, const win::RECT& rect,
                            vcl::TGridDrawState state);
    void dgSammlungDblClick(vcl::TObject* sender);
    void dgSammlungMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void dgSammlungMouseMove(vcl::TObject* sender, vcl::TShiftState shift, int x, int y);
    void dgSammlungMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void sbZeigenClick(vcl::TObject* sender);
    void sbHinzuClick(vcl::TObject* sender);
    void sbLoeschenClick(vcl::TObject* sender);
    void sbDeleteAllClick(vcl::TObject* sender);
    void sbCloseClick(vcl::TObject* sender);
    void pmRechtsPopup(vcl::TObject* sender);
    void WMGetMinMaxInfo(vcl::TMessage& msg);

private:
    int RowAt(int x, int y);
    void ShowSelected();
    // After the count changed: the buttons, the row count, the column.
    void CountChanged();
    void ApplyColumnWidth();
    // Writes the collection; the first failure of a run is told.
    void Save();

    TCollectionRecord record_;
    std::string path_;
    // A damaged file that could not be kept aside is not written over.
    bool mayWrite_ = true;
    bool saveFailureTold_ = false;
    // The bytes the file is known to hold: a save that would write the same
    // again is left out (the collection is saved at every close).
    std::string onDisk_;
    int dragRow_ = -1;
    int16_t dragStartY_ = kNoCollectionDrag;
};

// The collection window; made at start-up after the main window, freed at exit.
extern T_Sammlung* _Sammlung;

} // namespace zafirel
