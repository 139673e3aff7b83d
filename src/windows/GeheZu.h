#pragma once
// The go-to dialog: a figure chosen by its printed number, from the list of
// printed numbers or by typing it, with the chosen figure's thumbnail. It
// tells its caller the choice through its modal result and GotoIndex.

#include "platform/vcl/Form.h"
#include "platform/vcl/GridTypes.h"
#include "platform/vcl/ListBox.h"

#include <cstdint>

namespace vcl {
class TBitBtn;
class TDrawGrid;
class TEdit;
} // namespace vcl

namespace zafirel {

// The figure the dialog starts on, and the one chosen.
inline int16_t GotoIndex = 0;

class T_GeheZu : public vcl::TForm {
public:
    // The list holds the printed numbers of the figures the atlas has.
    T_GeheZu(vcl::TComponent* owner, int32_t figureCount);
    ~T_GeheZu() override;

    vcl::TEdit* edZaf = nullptr;
    vcl::TListBox* lbZaf = nullptr;
    vcl::TDrawGrid* dgVorschau = nullptr;
    vcl::TBitBtn* bbOK = nullptr;
    vcl::TBitBtn* bbAbbruch = nullptr;

    void FormShow(vcl::TObject* sender);
    void edZafChange(vcl::TObject* sender);
    void lbZafClick(vcl::TObject* sender);
    // Also the preview's double click and OK: the selected figure chosen.
    void lbZafDblClick(vcl::TObject* sender);
    void lbZafDrawItem(vcl::TWinControl* control, int index, const win::RECT& rect, vcl::TOwnerDrawState state);
    void dgVorschauDrawCell(vcl::TObject* sender, int col, int row, const win::RECT& rect, vcl::TGridDrawState state);

private:
    int shownPreview_ = -2;
};

inline T_GeheZu* _GeheZu = nullptr;

} // namespace zafirel
