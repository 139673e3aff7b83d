// Window manager DCs on surface bitmaps.
#include "platform/gdi/DeviceContext.h"

namespace gdi {

win::HDC CreateSurfaceDC(win::HBITMAP surface, win::POINT deviceOrigin, const Region& visible)
{
    return CreateSurfaceDC(surface, deviceOrigin, visible, DisplayCaps());
}

win::HDC CreateSurfaceDC(win::HBITMAP surface, win::POINT deviceOrigin, const Region& visible, const DeviceCaps& caps)
{
    // The DC is given shared ownership of the bitmap, so the object lives at least as long as the
    // DC holds it.
    auto bitmap = FindShared<BitmapObject>(surface);
    if (!bitmap)
        return nullptr;
    auto dc = std::make_shared<DeviceContext>(DeviceContext::Kind::Surface, caps);
    dc->SetSurface(std::move(bitmap));
    dc->SetDeviceOrigin(deviceOrigin);
    dc->SetVisibleRegion(visible);
    return static_cast<win::HDC>(AddObject(std::move(dc)));
}

bool SetSurfaceDCOrigin(win::HDC hdc, win::POINT deviceOrigin)
{
    DeviceContext* dc = FindDC(hdc);
    // Memory DCs and other kinds are refused; only a DC made by CreateSurfaceDC has its origin
    // moved here.
    if (!dc || dc->DcKind() != DeviceContext::Kind::Surface)
        return false;
    dc->SetDeviceOrigin(deviceOrigin);
    return true;
}

bool SetSurfaceDCVisibleRegion(win::HDC hdc, const Region& visible)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || dc->DcKind() != DeviceContext::Kind::Surface)
        return false;
    dc->SetVisibleRegion(visible);
    return true;
}

bool ResetDC(win::HDC hdc)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return false;
    // Kept aside because the next line replaces the entire state, the selected bitmap included.
    // The defaults come from a temporary DC of the same kind and caps.
    std::shared_ptr<BitmapObject> bitmap = dc->State().bitmap;
    dc->State() = DeviceContext(dc->DcKind(), dc->Caps()).State();
    dc->State().bitmap = bitmap;
    // Dropped so that a later restore can't bring back settings from before the reset.
    dc->SavedStates().clear();
    dc->InvalidateClip();
    return true;
}

} // namespace gdi
