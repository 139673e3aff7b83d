#pragma once
// The main window: the page selector bar down its left edge and the four
// pages. Its creation loads the atlas; its destruction frees it.

#include "platform/vcl/Form.h"
#include "platform/vcl/FormTypes.h"
#include "platform/vcl/Message.h"

#include "platform/user/Messages.h"

#include "viewer/Illustration.h"

#include <cstdint>

namespace vcl {
class TPaintBox;
class TPanel;
class TScrollBar;
} // namespace vcl

namespace zafirel {

class TKSButton;
class TZoomKnob;

// Sent by the legend panes while the pointer is over a link; nothing to do.
inline constexpr win::UINT WM_LINKHOVER = win::WM_USER + 2;
// Another copy of the program asks whether this one runs.
inline constexpr win::UINT WM_INSTANCEQUERY = win::WM_USER + 3;
inline constexpr win::LRESULT kInstanceAnswer = 15;

// The smallest window the user can make, and the size it opens at.
inline constexpr int kMinMainWidth = 640;
inline constexpr int kMinMainHeight = 480;

class T_Main : public vcl::TForm {
public:
    explicit T_Main(vcl::TComponent* owner);
    ~T_Main() override;

    vcl::TPaintBox* pbLaeufer = nullptr;
    vcl::TPaintBox* pbInh = nullptr;
    vcl::TPaintBox* pbLegInh = nullptr;
    vcl::TPaintBox* pbLegAbb = nullptr;
    vcl::TPaintBox* pbStrich = nullptr;
    vcl::TPaintBox* pbBild = nullptr;
    vcl::TPaintBox* pbWindrose = nullptr;
    vcl::TPaintBox* pbLegReg = nullptr;
    vcl::TPaintBox* pbLegTab = nullptr;
    vcl::TScrollBar* scVLegInh = nullptr;
    vcl::TScrollBar* scHLegInh = nullptr;
    vcl::TScrollBar* scVLegAbb = nullptr;
    vcl::TScrollBar* scHLegAbb = nullptr;
    vcl::TScrollBar* scVLegReg = nullptr;
    vcl::TScrollBar* scHLegReg = nullptr;
    vcl::TScrollBar* scVLegTab = nullptr;
    vcl::TScrollBar* scHLegTab = nullptr;

    void FormCreate(vcl::TObject* sender);
    void FormShow(vcl::TObject* sender);
    void FormCloseQuery(vcl::TObject* sender, bool& canClose);
    void FormClose(vcl::TObject* sender, vcl::TCloseAction& action);
    void FormDestroy(vcl::TObject* sender);
    void pmBeendenClick(vcl::TObject* sender);
    void pbLaeuferPaint(vcl::TObject* sender);
    void AppIdle(vcl::TObject* sender, bool& done);
    void WMInstanceQuery(vcl::TMessage& msg);
    void WMLinkHover(vcl::TMessage& msg);

    // The illustration page (MainIllustration.cpp).
    TKSButton* ubEndpunkte = nullptr;
    TKSButton* ubBeschriftung = nullptr;
    TKSButton* ubBeschriftungsLeiste = nullptr;
    TKSButton* ubZoom = nullptr;
    TZoomKnob* paZoom = nullptr;
    vcl::TPanel* paAbbildung = nullptr; // the page, until the notebook holds it
    TIllustration Illustration;
    int32_t CurrentFigure = -1;
    bool PaintEnabled = true;
    int PageIndex = 0;

    void SetUpIllustrationPage();
    void ShowPage(int page);
    void ShowFigureOnPage(int32_t figure);
    void LoadPicture(int32_t zoom, bool compose);
    void ComposePicture();
    void ZoomAtCursor(int32_t newZoom);
    void SetZoomSlider(int32_t zoom);
    void pbBildPaint(vcl::TObject* sender);
    void pbBildMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void pbBildMouseMove(vcl::TObject* sender, vcl::TShiftState shift, int x, int y);
    void pbBildMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void paZoomMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void paZoomMouseMove(vcl::TObject* sender, vcl::TShiftState shift, int x, int y);
    void paZoomMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void ubZoomMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x, int y);
    void ubEndpunkteClick(vcl::TObject* sender);
    void pmBeschriftungClick(vcl::TObject* sender);
    void ubBeschriftungsLeisteClick(vcl::TObject* sender);
    void IllustrationKeyDown(win::WORD& key, vcl::TShiftState shift);
    void IllustrationKeyPress(char& key);
    void IllustrationIdle();
    void AppActivate(vcl::TObject* sender);

private:
    void CreateIllustrationControls();
    void PlacePictureBox();
    void EndZoomKnobDrag();
    void ApplyLoadedPicture();
    void Redraw();
    void PlaceWindow(int width, int height);
    void OpenData();
};

// The window's bounds on a screen: the size held to at least the smallest
// window and at most the screen, the designed place moved onto the screen.
win::RECT MainWindowBounds(int x, int y, int width, int height, int screenWidth, int screenHeight);

// The main window while it exists.
extern T_Main* _Main;

} // namespace zafirel
