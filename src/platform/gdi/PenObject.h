/*
 * Wraps a copy of a LOGPEN and answers questions about its style and width, so drawing code need
 * not decode the raw fields.
 */
#pragma once
// A pen: style, width and colour.

#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiStructs.h"

namespace gdi {

class PenObject final : public GdiObject {
public:
    static constexpr win::DWORD kObjectType = win::OBJ_PEN;
    explicit PenObject(const win::LOGPEN& pen) : pen_(pen) {}
    win::DWORD ObjectType() const override { return kObjectType; }
    int Describe(int size, void* out) const override;

    const win::LOGPEN& Logical() const { return pen_; }
    // Drops everything above the low four bits, so a style carrying extra flags still matches its
    // PS_ constant.
    int Style() const { return static_cast<int>(pen_.lopnStyle & 0xF); }
    // Width 0 is a one-pixel pen.
    int Width() const { return pen_.lopnWidth.x < 1 ? 1 : pen_.lopnWidth.x; }
    bool IsNull() const { return Style() == win::PS_NULL; }

private:
    win::LOGPEN pen_;
};

} // namespace gdi
