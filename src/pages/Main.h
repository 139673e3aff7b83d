#pragma once
// The main window: the page selector bar down its left edge and the four
// pages. Its creation loads the atlas; its destruction frees it.

#include "platform/vcl/Form.h"
#include "platform/vcl/FormTypes.h"
#include "platform/vcl/Message.h"

#include "platform/user/Messages.h"

namespace vcl {
class TPaintBox;
class TScrollBar;
} // namespace vcl

namespace zafirel {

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

private:
    void PlaceWindow(int width, int height);
    void OpenData();
};

// The window's bounds on a screen: the size held to at least the smallest
// window and at most the screen, the designed place moved onto the screen.
win::RECT MainWindowBounds(int x, int y, int width, int height, int screenWidth, int screenHeight);

// The main window while it exists.
extern T_Main* _Main;

} // namespace zafirel
