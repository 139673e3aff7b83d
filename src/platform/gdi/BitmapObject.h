#pragma once
// A bitmap object: pixels that a memory DC can draw on.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiObject.h"

namespace gdi {

class DeviceContext;

class BitmapObject final : public GdiObject {
public:
    static constexpr win::DWORD kObjectType = win::OBJ_BITMAP;
    explicit BitmapObject(Bitmap pixels) : pixels_(std::move(pixels)) {}
    win::DWORD ObjectType() const override { return kObjectType; }
    int Describe(int size, void* out) const override;

    Bitmap& Pixels() { return pixels_; }
    const Bitmap& Pixels() const { return pixels_; }

    // The memory DC it is selected into (a bitmap is in at most one).
    DeviceContext* SelectedInto() const { return selectedInto_; }
    void SetSelectedInto(DeviceContext* dc) { selectedInto_ = dc; }

private:
    Bitmap pixels_;
    DeviceContext* selectedInto_ = nullptr;
};

// The pixels of a bitmap handle (for the window manager's back buffers and
// the backends); null for anything else.
Bitmap* BitmapPixels(win::HBITMAP bitmap);
// A bitmap handle that takes over pixels made elsewhere (a decoded file),
// without a blank picture made first; null for an empty one.
win::HBITMAP BitmapOfPixels(Bitmap pixels);

} // namespace gdi
