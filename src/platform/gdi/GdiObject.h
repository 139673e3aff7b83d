#pragma once
// The base of every GDI object (pens, brushes, bitmaps, regions, palettes,
// fonts, device contexts) and the table that hands out their handles.
// Handles are pointer-sized and never reused within a run.

#include "platform/kernel/WinTypes.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace win {

// GetObjectType values.
constexpr DWORD OBJ_PEN = 1;
constexpr DWORD OBJ_BRUSH = 2;
constexpr DWORD OBJ_DC = 3;
constexpr DWORD OBJ_PAL = 5;
constexpr DWORD OBJ_FONT = 6;
constexpr DWORD OBJ_BITMAP = 7;
constexpr DWORD OBJ_REGION = 8;
constexpr DWORD OBJ_MEMDC = 10;

} // namespace win

namespace gdi {

class GdiObject {
public:
    virtual ~GdiObject() = default;
    // One of the OBJ_* values.
    virtual win::DWORD ObjectType() const = 0;
    // GetObject: copies at most size bytes of the object's description
    // (LOGPEN, LOGBRUSH, BITMAP, LOGFONT, palette entry count) to out, or,
    // when out is null, says how many bytes there are; 0 when it has none.
    virtual int Describe(int size, void* out) const { return 0; }

    bool IsStock() const { return stock_; }
    void MarkStock() { stock_ = true; }

private:
    friend win::HGDIOBJ AddObject(std::shared_ptr<GdiObject> object);
    friend bool TakeOut(win::HGDIOBJ handle, bool deletion);
    friend win::HGDIOBJ HandleOf(const GdiObject* object);

    bool stock_ = false;
    // Its handle while it is in the table, 0 after: selecting an object
    // asks for the handle of the one it replaces, and that needs no lock.
    std::atomic<uintptr_t> handle_{0};
};

// Puts the object in the table under a fresh handle.
win::HGDIOBJ AddObject(std::shared_ptr<GdiObject> object);
// The object behind a handle, or null for a handle never given or deleted.
std::shared_ptr<GdiObject> FindObject(win::HGDIOBJ handle);
GdiObject* FindObjectRaw(win::HGDIOBJ handle);
// Drops the handle; the object lives on while a DC still has it selected.
// False for an unknown handle.
bool RemoveObject(win::HGDIOBJ handle);
// DeleteObject with one look-up: false for an unknown handle or a DC's; a
// stock object stays in the table and counts as deleted.
bool DeleteFromTable(win::HGDIOBJ handle);
// The handle of an object in the table (null when it is not there).
win::HGDIOBJ HandleOf(const GdiObject* object);
// How many DCs have been removed so far: a DC found under a handle while the
// count stays the same is still that handle's (handles are never reused).
uint64_t RemovedDcCount();

template <class T>
T* FindAs(win::HGDIOBJ handle)
{
    GdiObject* object = FindObjectRaw(handle);
    return object && object->ObjectType() == T::kObjectType ? static_cast<T*>(object) : nullptr;
}

template <class T>
std::shared_ptr<T> FindShared(win::HGDIOBJ handle)
{
    std::shared_ptr<GdiObject> object = FindObject(handle);
    if (!object || object->ObjectType() != T::kObjectType)
        return nullptr;
    return std::static_pointer_cast<T>(object);
}

} // namespace gdi
