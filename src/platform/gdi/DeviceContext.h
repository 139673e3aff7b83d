#pragma once
// The device context record, for the layers that build on it: the text
// calls (fonts), the window manager (window DCs on a back buffer) and the
// printer. Applications use the calls in gdi/Gdi.h.
//
// Coordinates: a logical point maps to a device point by
//   device = logical - windowOrg + viewportOrg            (MM_TEXT only)
// and a device point is the pixel deviceOrigin + device of the target bitmap.
// For a memory DC deviceOrigin is (0, 0) and the target is the selected
// bitmap; for a surface DC the target is a surface bitmap (a window's back
// buffer) and deviceOrigin is where the window or its client area lies in it.
// The clip region the application selects is in device coordinates; the
// visible region of a surface DC is in surface coordinates.

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/BrushObject.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/PaletteObject.h"
#include "platform/gdi/PenObject.h"
#include "platform/gdi/Region.h"

#include <memory>
#include <optional>
#include <vector>

namespace gdi {

// What SaveDC keeps and RestoreDC brings back.
struct DcState {
    std::shared_ptr<PenObject> pen;
    std::shared_ptr<BrushObject> brush;
    std::shared_ptr<GdiObject> font; // the text engineer's font object
    std::shared_ptr<BitmapObject> bitmap; // memory DCs
    std::shared_ptr<PaletteObject> palette;
    std::optional<Region> clip; // device coordinates; none: no clip
    win::POINT viewportOrg{};
    win::POINT windowOrg{};
    win::POINT brushOrg{};
    win::POINT currentPosition{}; // logical; MoveToEx, LineTo, TextOut with TA_UPDATECP
    win::COLORREF textColor = 0x000000;
    win::COLORREF bkColor = 0xFFFFFF;
    int bkMode = win::OPAQUE;
    win::UINT textAlign = 0;
    int rop2 = win::R2_COPYPEN;
    int stretchMode = win::BLACKONWHITE;
    int mapMode = win::MM_TEXT;
    int polyFillMode = win::ALTERNATE;
};

class DeviceContext final : public GdiObject {
public:
    enum class Kind : uint8_t {
        Memory,  // draws on its selected bitmap
        Surface, // draws on a part of a surface bitmap
    };

    DeviceContext(Kind kind, const DeviceCaps& caps);
    ~DeviceContext() override;
    win::DWORD ObjectType() const override { return kind_ == Kind::Memory ? win::OBJ_MEMDC : win::OBJ_DC; }

    Kind DcKind() const { return kind_; }
    DcState& State() { return state_; }
    const DcState& State() const { return state_; }
    std::vector<DcState>& SavedStates() { return saved_; }

    DeviceCaps& Caps() { return caps_; }
    const DeviceCaps& Caps() const { return caps_; }
    // BITSPIXEL: 1 with a monochrome bitmap selected, the display depth for
    // display DCs, else the caps' depth.
    int BitsPixel() const;

    // The bitmap drawn on (the surface, or the selected bitmap).
    Bitmap* Target();
    const Bitmap* Target() const;
    win::POINT DeviceOrigin() const { return deviceOrigin_; }

    // Surface DCs.
    void SetSurface(std::shared_ptr<BitmapObject> surface);
    void SetDeviceOrigin(win::POINT origin);
    void SetVisibleRegion(std::optional<Region> visible);

    // Selects a bitmap into a memory DC (the previous one released).
    void SelectBitmap(std::shared_ptr<BitmapObject> bitmap);

    // The pixels that may be drawn, in target coordinates: the target's
    // bounds, the visible region and the application's clip together.
    const Region& EffectiveClip() const;
    // The bounds of EffectiveClip in device coordinates: nothing outside
    // them needs to be computed.
    win::RECT DeviceBounds() const;
    // Call after changing the clip, origin, visible region or target.
    void InvalidateClip() { clipValid_ = false; }

    win::POINT ToDevice(win::POINT logical) const;
    win::RECT ToDevice(const win::RECT& logical) const;
    win::POINT ToLogical(win::POINT device) const;

    // A COLORREF as the target stores it: PALETTEINDEX through the selected
    // palette; on an 8-bit display the nearest colour of the system palette,
    // on a 16-bit display 5-6-5 precision; black or white on a monochrome target.
    Pixel ColorToPixel(win::COLORREF color) const;

    // Position in the pen's dash pattern, carried from one LineTo to the next.
    int& PenStyleStep() { return penStyleStep_; }

    // SelectPalette's forceBackground, for RealizePalette.
    bool PaletteInBackground() const { return paletteInBackground_; }
    void SetPaletteInBackground(bool background) { paletteInBackground_ = background; }

private:
    Kind kind_;
    DeviceCaps caps_;
    DcState state_;
    std::vector<DcState> saved_;
    std::shared_ptr<BitmapObject> surface_;
    win::POINT deviceOrigin_{};
    std::optional<Region> visible_;
    mutable Region clip_;
    mutable win::RECT clipBounds_{}; // of clip_, kept with it
    mutable bool clipValid_ = false;
    int penStyleStep_ = 0;
    bool paletteInBackground_ = false;
};

// The DC behind a handle, or null.
DeviceContext* FindDC(win::HDC dc);

// --- For the text calls --------------------------------------------------

// Sets the pixels of a 1-bit mask in colour: rows of pitch bytes, the most
// significant bit of each byte leftmost (FreeType's monochrome layout); the
// mask's top-left pixel at device point (x, y). Honours the DC's clip and,
// when given, clipRect (device coordinates). Text ignores the raster mode.
void FillMaskInColor(DeviceContext& dc, int x, int y, const uint8_t* bits, int pitch, int width, int height,
                     win::COLORREF color, const win::RECT* clipRect = nullptr);
// Fills a device rectangle (right and bottom excluded) in colour, honouring
// the clip and, when given, clipRect.
void FillDeviceRect(DeviceContext& dc, const win::RECT& rect, win::COLORREF color, const win::RECT* clipRect = nullptr);

// --- For the window manager -------------------------------------------------

// A DC drawing onto surface (a bitmap the window manager owns, such as a
// top-level window's back buffer): device (0, 0) is the surface pixel
// deviceOrigin, and only the pixels of visible (surface coordinates) are
// drawn. Release it with DeleteDC. Display caps unless others are given
// (a printer page, for instance).
win::HDC CreateSurfaceDC(win::HBITMAP surface, win::POINT deviceOrigin, const Region& visible);
win::HDC CreateSurfaceDC(win::HBITMAP surface, win::POINT deviceOrigin, const Region& visible, const DeviceCaps& caps);
// Moves a surface DC (the window moved in its surface) or changes what of it shows.
bool SetSurfaceDCOrigin(win::HDC dc, win::POINT deviceOrigin);
bool SetSurfaceDCVisibleRegion(win::HDC dc, const Region& visible);
// Puts every attribute of a DC back to its defaults (a window DC handed out again).
bool ResetDC(win::HDC dc);

} // namespace gdi
