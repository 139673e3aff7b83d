#pragma once
// A logical palette.

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiStructs.h"

#include <vector>

namespace gdi {

class PaletteObject final : public GdiObject {
public:
    static constexpr win::DWORD kObjectType = win::OBJ_PAL;
    explicit PaletteObject(std::vector<win::PALETTEENTRY> entries) : entries_(std::move(entries)) {}
    win::DWORD ObjectType() const override { return kObjectType; }
    // GetObject of a palette gives its entry count (a WORD).
    int Describe(int size, void* out) const override;

    std::vector<win::PALETTEENTRY>& Entries() { return entries_; }
    const std::vector<win::PALETTEENTRY>& Entries() const { return entries_; }
    // Entry i as a COLORREF (black past the end).
    win::COLORREF Color(unsigned i) const;

private:
    std::vector<win::PALETTEENTRY> entries_;
};

} // namespace gdi
