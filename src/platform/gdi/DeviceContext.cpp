/*
 * Holds the state of a drawing context and turns logical points and COLORREFs into the positions
 * and pixel values of its target bitmap. FindDC leads from a handle to the context; a memory
 * context then draws on its selected bitmap, a surface context on the bitmap given to SetSurface.
 * The setters here mark the cached clip stale, and EffectiveClip rebuilds it at the next request.
 * State() hands out the attributes for direct change, so code that alters the clip there must call
 * InvalidateClip itself.
 */
#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/Colors.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/StockObjects.h"
#include "platform/gdi/SystemPalette.h"

namespace gdi {

namespace {

DcState DefaultState()
{
    DcState s;
    s.pen = StockPen(win::BLACK_PEN);
    s.brush = StockBrush(win::WHITE_BRUSH);
    s.palette = DefaultPalette();
    s.font = FindObject(win::GetStockFont(win::SYSTEM_FONT));
    return s;
}

} // namespace

// A surface context has no target until SetSurface, and its clip is empty until then.
DeviceContext::DeviceContext(Kind kind, const DeviceCaps& caps) : kind_(kind), caps_(caps), state_(DefaultState())
{
    if (kind_ == Kind::Memory)
        SelectBitmap(DefaultBitmap());
}

DeviceContext::~DeviceContext()
{
    // The bitmap is shared and may outlive this context, so its back pointer is cleared, but only
    // if it still names this context.
    if (state_.bitmap && state_.bitmap->SelectedInto() == this)
        state_.bitmap->SetSelectedInto(nullptr);
}

int DeviceContext::BitsPixel() const
{
    const Bitmap* target = Target();
    if (target && target->IsMonochrome())
        return 1;
    return caps_.IsDisplay() ? DisplayDepth() : caps_.bitsPixel;
}

Bitmap* DeviceContext::Target()
{
    if (kind_ == Kind::Surface)
        return surface_ ? &surface_->Pixels() : nullptr;
    return state_.bitmap ? &state_.bitmap->Pixels() : nullptr;
}

const Bitmap* DeviceContext::Target() const { return const_cast<DeviceContext*>(this)->Target(); }

void DeviceContext::SetSurface(std::shared_ptr<BitmapObject> surface)
{
    surface_ = std::move(surface);
    InvalidateClip();
}

void DeviceContext::SetDeviceOrigin(win::POINT origin)
{
    deviceOrigin_ = origin;
    InvalidateClip();
}

void DeviceContext::SetVisibleRegion(std::optional<Region> visible)
{
    visible_ = std::move(visible);
    InvalidateClip();
}

void DeviceContext::SelectBitmap(std::shared_ptr<BitmapObject> bitmap)
{
    // The old bitmap is released before the new one is marked; in the other order, selecting the
    // same bitmap again would leave it unmarked.
    if (state_.bitmap && state_.bitmap->SelectedInto() == this)
        state_.bitmap->SetSelectedInto(nullptr);
    state_.bitmap = std::move(bitmap);
    // Stock bitmaps carry no owner, so several contexts can hold one at once.
    if (state_.bitmap && !state_.bitmap->IsStock())
        state_.bitmap->SetSelectedInto(this);
    InvalidateClip();
}

const Region& DeviceContext::EffectiveClip() const
{
    if (clipValid_)
        return clip_;
    const Bitmap* target = Target();
    const win::RECT all = target ? win::RECT{0, 0, target->Width(), target->Height()} : win::RECT{};
    if (visible_) {
        // A window's visible part lies in its back buffer: then it is the clip.
        const win::RECT b = visible_->Bounds();
        // Shortcut: a visible region inside the target needs no intersection.
        if (visible_->IsEmpty() || (b.left >= all.left && b.top >= all.top && b.right <= all.right && b.bottom <= all.bottom))
            clip_ = target ? *visible_ : Region();
        else
            clip_ = Region::Combine(Region::FromRect(all), *visible_, RegionOp::And);
    } else {
        clip_ = Region::FromRect(all);
    }
    if (state_.clip) {
        Region appClip = *state_.clip;
        // The application's clip is in device coordinates, so a copy is shifted to target
        // coordinates; the stored one must stay unshifted for later rebuilds.
        appClip.Offset(deviceOrigin_.x, deviceOrigin_.y);
        clip_ = Region::Combine(clip_, appClip, RegionOp::And);
    }
    clipBounds_ = clip_.Bounds();
    clipValid_ = true;
    return clip_;
}

win::RECT DeviceContext::DeviceBounds() const
{
    // Called for its side effect: it brings clipBounds_ up to date.
    EffectiveClip();
    win::RECT r = clipBounds_;
    win::OffsetRect(&r, -deviceOrigin_.x, -deviceOrigin_.y);
    return r;
}

win::POINT DeviceContext::ToDevice(win::POINT p) const
{
    // With windowOrg.x 10 and viewportOrg.x 30, logical x 15 becomes 35, and ToLogical takes 35
    // back to 15.
    return {p.x - state_.windowOrg.x + state_.viewportOrg.x, p.y - state_.windowOrg.y + state_.viewportOrg.y};
}

win::RECT DeviceContext::ToDevice(const win::RECT& r) const
{
    const win::POINT a = ToDevice(win::POINT{r.left, r.top});
    const win::POINT b = ToDevice(win::POINT{r.right, r.bottom});
    return {a.x, a.y, b.x, b.y};
}

win::POINT DeviceContext::ToLogical(win::POINT p) const
{
    return {p.x + state_.windowOrg.x - state_.viewportOrg.x, p.y + state_.windowOrg.y - state_.viewportOrg.y};
}

Pixel DeviceContext::ColorToPixel(win::COLORREF color) const
{
    win::COLORREF rgb = color & 0xFFFFFF;
    if ((color >> 24) == 0x01) {
        const PaletteObject* palette = state_.palette.get();
        rgb = palette ? palette->Color(color & 0xFFFF) : 0;
    }
    const Bitmap* target = Target();
    // Tested before the display depth, so black or white is chosen from the full colour, not a
    // rounded one.
    if (target && target->IsMonochrome())
        return MonochromeFromPixel(PixelFromColorRef(rgb));
    if (caps_.IsDisplay()) {
        const int depth = DisplayDepth();
        if (depth == 8) {
            rgb = NearestSystemColor(rgb);
        } else if (depth == 16) {
            // 5-6-5, widened back to 8 bits a channel.
            const unsigned r = win::GetRValue(rgb) >> 3, g = win::GetGValue(rgb) >> 2, b = win::GetBValue(rgb) >> 3;
            // The top bits refill the low ones, so full intensity stays 255 instead of 248. Red
            // 200 becomes 25, then 200 | 6 = 206; green 200 becomes 50, then 200 | 3 = 203.
            rgb = win::RGB(static_cast<win::BYTE>((r << 3) | (r >> 2)), static_cast<win::BYTE>((g << 2) | (g >> 4)),
                           static_cast<win::BYTE>((b << 3) | (b >> 2)));
        }
    }
    return PixelFromColorRef(rgb);
}

DeviceContext* FindDC(win::HDC dc)
{
    // Every drawing call comes here, most often for the DC of the call
    // before: that one is kept until a DC is deleted anywhere.
    struct Recent {
        win::HDC handle = nullptr;
        DeviceContext* context = nullptr;
        uint64_t removedDcs = 0;
    };
    thread_local Recent recent;
    // A changed count discards the remembered pointer, which might belong to a deleted context.
    const uint64_t removedDcs = RemovedDcCount();
    if (dc && recent.handle == dc && recent.removedDcs == removedDcs)
        return recent.context;
    // The object's type says what it is (only a DeviceContext reports a DC
    // type) without a dynamic_cast.
    GdiObject* object = FindObjectRaw(dc);
    if (!object)
        return nullptr;
    const win::DWORD type = object->ObjectType();
    if (type != win::OBJ_DC && type != win::OBJ_MEMDC)
        return nullptr;
    // Only successful lookups are remembered; the type test above makes the static_cast valid.
    recent = {dc, static_cast<DeviceContext*>(object), removedDcs};
    return recent.context;
}

} // namespace gdi
