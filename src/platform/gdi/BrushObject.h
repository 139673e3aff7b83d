#pragma once
// A brush: solid, hollow, hatched, or a pattern from a bitmap.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiStructs.h"

#include <optional>

namespace gdi {

class BrushObject final : public GdiObject {
public:
    static constexpr win::DWORD kObjectType = win::OBJ_BRUSH;
    explicit BrushObject(const win::LOGBRUSH& brush, std::optional<Bitmap> pattern = std::nullopt)
        : brush_(brush), pattern_(std::move(pattern))
    {
    }
    win::DWORD ObjectType() const override { return kObjectType; }
    int Describe(int size, void* out) const override;

    const win::LOGBRUSH& Logical() const { return brush_; }
    win::UINT Style() const { return brush_.lbStyle; }
    bool IsNull() const { return brush_.lbStyle == win::BS_NULL; }
    int Hatch() const { return static_cast<int>(brush_.lbHatch); }
    // The pattern bitmap's pixels, copied when the brush was made.
    const std::optional<Bitmap>& Pattern() const { return pattern_; }

private:
    win::LOGBRUSH brush_;
    std::optional<Bitmap> pattern_;
};

// Whether the hatch has a line at pattern position (x, y), both taken mod 8.
bool HatchBit(int hatch, int x, int y);

} // namespace gdi
