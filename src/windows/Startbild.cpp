/*
 * Reads the start picture when the splash form is shown, paints it from memory and frees it when
 * the form is hidden. The bitmap pointer links the three handlers: null means there is nothing to
 * paint. Errors in reading or painting are swallowed, so a bad picture does not stop the program.
 */
#include "windows/Startbild.h"

#include "windows/FormResource.h"
#include "windows/StartupState.h"

#include "data/AtlasFiles.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/PaintBox.h"

#include <algorithm>

namespace zafirel {

T_Startbild* _Startbild = nullptr;

T_Startbild::T_Startbild(vcl::TComponent* owner) : vcl::TForm(owner)
{
    vcl::TLayoutHandlers handlers;
    handlers.Add("FormShow", this, &T_Startbild::FormShow);
    handlers.Add("FormHide", this, &T_Startbild::FormHide);
    handlers.Add("pbStartPaint", this, &T_Startbild::pbStartPaint);
    LoadFormResource(*this, "Startbild.txt", handlers);
    pbStart = LayoutComponent<vcl::TPaintBox>(*this, "pbStart");
}

T_Startbild::~T_Startbild()
{
    if (_Startbild == this)
        _Startbild = nullptr;
}

std::string SplashFileName()
{
    return ExeDir + LangDir + std::string(BaseName) + ".kdk";
}

void T_Startbild::FormShow(vcl::TObject*)
{
    try {
        // The bitmap exists before the load is tried, so the handler below must drop it on
        // failure; painting tests just the pointer.
        splashBitmap_ = std::make_unique<vcl::TBitmap>();
        splashBitmap_->LoadFromFile(SplashFileName());
    } catch (const std::exception&) {
        // No picture: the window stays white.
        splashBitmap_.reset();
    }
    pbStart->Repaint();
}

void T_Startbild::pbStartPaint(vcl::TObject*)
{
    if (!splashBitmap_)
        return;
    try {
        // A picture smaller than the window leaves the rest white.
        const int w = std::min(ClientWidth(), splashBitmap_->Width());
        const int h = std::min(ClientHeight(), splashBitmap_->Height());
        // The same rectangle serves as source and target, so the picture is copied unscaled from
        // its top left corner.
        const win::RECT r{0, 0, w, h};
        pbStart->Canvas()->CopyRect(r, *splashBitmap_->Canvas(), r);
    } catch (const std::exception&) {
    }
}

void T_Startbild::FormHide(vcl::TObject*)
{
    // Frees the picture's memory while the window is hidden; another FormShow would read the file
    // again.
    splashBitmap_.reset();
}

} // namespace zafirel
