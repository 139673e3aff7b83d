#pragma once
// The windrose dialog: the neighbouring views of the current figure, one
// row each with a compass of its direction and its thumbnail, the chosen
// one given back to the main window. A small tool window with its own
// caption bar, made for one use and freed after it.

#include "platform/vcl/Form.h"
#include "platform/vcl/GridTypes.h"

#include <cstdint>
#include <memory>

namespace vcl {
class TBitmap;
class TDrawGrid;
class TSpeedButton;
} // namespace vcl

namespace zafirel {

class TQVCaptionBar;
class TQVCaptionBarGlyph;
class TQVCaptionBarSystemButton;

class T_Windrose : public vcl::TForm {
public:
    explicit T_Windrose(vcl::TComponent* owner);
    ~T_Windrose() override;

    vcl::TDrawGrid* dgWindrose = nullptr;
    vcl::TSpeedButton* sbClose = nullptr;
    TQVCaptionBar* cbWindrose = nullptr;
    TQVCaptionBarGlyph* bgWindrose = nullptr;
    TQVCaptionBarSystemButton* sbWindrose = nullptr;

    // Sizes the dialog to the rows of WindroseTable, puts its bottom-left
    // corner at the screen point (x, y) as far as the screen allows, shows
    // it modally and gives the chosen neighbour's figure, or -1.
    int32_t ShowAt(int16_t x, int16_t y);

    // The compass of column 0 while the dialog is shown; none otherwise.
    const vcl::TBitmap* IconBitmap() const { return icon_.get(); }

    void FormShow(vcl::TObject* sender);
    void FormKeyDown(vcl::TObject* sender, win::WORD& key, vcl::TShiftState shift);
    void FormKeyUp(vcl::TObject* sender, win::WORD& key, vcl::TShiftState shift);
    void sbCloseClick(vcl::TObject* sender);
    void dgWindroseDrawCell(vcl::TObject* sender, int col, int row, const win::RECT& rect,
                            vcl::TGridDrawState state);
    void dgWindroseDblClick(vcl::TObject* sender);

private:
    void SizeToRows();
    void PlaceAt(int x, int y);
    void DrawCompass(uint8_t directions, const win::RECT& rect);

    std::unique_ptr<vcl::TBitmap> icon_;
    // The key whose key-down the dialog saw: a key-up alone (the Enter that
    // chose the menu item that opened the dialog) does nothing.
    win::WORD keyDown_ = 0;
};

// The dialog while the windrose command runs.
extern T_Windrose* _Windrose;

} // namespace zafirel
