/*
 * Puts a Region behind a GDI handle: it holds the pixel set by value, and callers read, change or
 * replace it in place through Shape().
 */
#pragma once
// A region object.

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Region.h"

namespace gdi {

class RegionObject final : public GdiObject {
public:
    static constexpr win::DWORD kObjectType = win::OBJ_REGION;
    explicit RegionObject(Region region) : region_(std::move(region)) {}
    win::DWORD ObjectType() const override { return kObjectType; }

    Region& Shape() { return region_; }
    const Region& Shape() const { return region_; }

private:
    Region region_;
};

} // namespace gdi
