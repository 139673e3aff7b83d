/*
 * Keeps cursors and icons in one table of pictures, each an image with a mask and a hot spot,
 * behind numeric handles. Standard pictures are made on first load and cached by id, named ones
 * are found through registration, and the create calls add pictures that can be destroyed again.
 * Changing the current cursor or the show count passes the resulting shape to the backend, which
 * gets pointers into the table's own records. Icons take the same path but are painted pixel by
 * pixel into a device context.
 */
#include "platform/user/Cursors.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/user/Backend.h"
#include "platform/user/internal/CursorArt.h"
#include "platform/user/internal/State.h"

#include <algorithm>
#include <map>
#include <memory>

namespace zf::user::detail {
namespace {

struct CursorRecord {
    Picture picture;
    bool shared = false; // standard ones live for the whole run
};

struct CursorTable {
    // The records sit behind unique_ptr, so the bitmap addresses given out by Announce and Pixels
    // hold until that record is destroyed, however many others are added.
    std::map<uintptr_t, std::unique_ptr<CursorRecord>> records;
    std::map<uintptr_t, uintptr_t> standardCursors; // id -> handle
    std::map<uintptr_t, uintptr_t> standardIcons;
    std::map<std::string, uintptr_t> namedCursors;
    std::map<std::string, uintptr_t> namedIcons;
    uintptr_t next = 0x20000;
};

CursorTable& Table()
{
    static CursorTable table;
    return table;
}

// Shared marks a picture that Destroy refuses to delete. Handles rise by 4 and are not reused, so
// a stale one fails Lookup instead of finding a newer picture.
uintptr_t Add(Picture picture, bool shared)
{
    CursorTable& t = Table();
    uintptr_t handle = t.next;
    t.next += 4;
    t.records[handle] = std::make_unique<CursorRecord>(CursorRecord{std::move(picture), shared});
    return handle;
}

CursorRecord* Lookup(const void* handle)
{
    auto& records = Table().records;
    auto it = records.find(reinterpret_cast<uintptr_t>(handle));
    return it == records.end() ? nullptr : it->second.get();
}

bool Destroy(const void* handle)
{
    CursorRecord* r = Lookup(handle);
    if (!r || r->shared)
        return false;
    // Deselecting first makes Announce send an empty shape, so the backend is told to drop the
    // bitmaps before they are freed.
    if (S().cursor == handle)
        win::SetCursor(nullptr);
    Table().records.erase(reinterpret_cast<uintptr_t>(handle));
    return true;
}

bool GetBit(const uint8_t* plane, int rowBytes, int x, int y)
{
    // The leftmost pixel is the highest bit: x = 10 reads byte 1 of the row, shifted right by 5.
    return (plane[y * rowBytes + x / 8] >> (7 - x % 8)) & 1;
}

// Combines two one-bit planes. AND 1 with XOR 0 is transparent, AND 0 shows white or black
// according to XOR. A null AND plane makes the whole picture opaque, and a null XOR plane makes
// its opaque pixels black.
Picture FromPlanes(int width, int height, const void* andPlane, const void* xorPlane, win::POINT hot)
{
    Picture p;
    p.image = gdi::Bitmap(width, height);
    p.mask = gdi::Bitmap(width, height, gdi::BitmapFormat::Monochrome, gdi::kWhitePixel);
    // Rows are padded to 16 bits: a width of 17 takes 4 bytes, a width of 16 takes 2.
    int rowBytes = (width + 15) / 16 * 2;
    auto* a = static_cast<const uint8_t*>(andPlane);
    auto* x = static_cast<const uint8_t*>(xorPlane);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            bool transparent = a && GetBit(a, rowBytes, col, row);
            bool white = x && GetBit(x, rowBytes, col, row);
            if (transparent && white) // inverting pixels show black
                transparent = white = false;
            // The mask starts out white, which means transparent, so these pixels need no writing.
            if (transparent)
                continue;
            p.mask.Set(col, row, gdi::kBlackPixel);
            p.image.Set(col, row, white ? gdi::kWhitePixel : gdi::kBlackPixel);
        }
    }
    p.hotSpot = hot;
    return p;
}

void Announce()
{
    // A negative show count or no cursor leaves both pointers null, which tells the backend to
    // hide the cursor.
    const CursorRecord* r = S().cursorShowCount >= 0 ? Lookup(S().cursor) : nullptr;
    CursorShape shape;
    if (r) {
        shape.image = &r->picture.image;
        shape.mask = &r->picture.mask;
        shape.hotSpot = r->picture.hotSpot;
    }
    CurrentBackend().SetCursorShape(shape);
}

bool Pixels(const void* handle, CursorPixels* out)
{
    const CursorRecord* r = Lookup(handle);
    if (!r || !out)
        return false;
    out->image = &r->picture.image;
    out->mask = &r->picture.mask;
    out->hotSpot = r->picture.hotSpot;
    return true;
}

} // namespace
} // namespace zf::user::detail

namespace win {

using namespace zf::user::detail;

HCURSOR LoadCursor(HINSTANCE instance, const char* name)
{
    CursorTable& t = Table();
    if (!name)
        return nullptr;
    if (!instance && IS_INTRESOURCE(name)) {
        uintptr_t id = reinterpret_cast<uintptr_t>(name);
        // Repeated loads of one id must return the same handle, since the shared picture is not
        // freed and a new one per call would pile up.
        auto it = t.standardCursors.find(id);
        if (it != t.standardCursors.end())
            return reinterpret_cast<HCURSOR>(it->second);
        Picture p;
        if (!StandardCursorPicture(id, p))
            return nullptr;
        uintptr_t handle = Add(std::move(p), true);
        t.standardCursors[id] = handle;
        return reinterpret_cast<HCURSOR>(handle);
    }
    // An integer id is not a readable string address, so it has to be turned away before the
    // lookup by name below.
    if (IS_INTRESOURCE(name))
        return nullptr;
    auto it = t.namedCursors.find(name);
    return it == t.namedCursors.end() ? nullptr : reinterpret_cast<HCURSOR>(it->second);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR old = S().cursor;
    // An unknown handle leaves the current cursor in place; nullptr is accepted and hides it.
    if (cursor && !Lookup(cursor))
        return old;
    if (cursor != old) {
        S().cursor = cursor;
        Announce();
    }
    return old;
}

HCURSOR GetCursor()
{
    return S().cursor;
}

int ShowCursor(BOOL show)
{
    int& count = S().cursorShowCount;
    // Calls nest: from 0, two hides give -2, and it takes two shows before the cursor is visible
    // again.
    count += show ? 1 : -1;
    Announce();
    return count;
}

HCURSOR CreateCursor(HINSTANCE, int xHot, int yHot, int width, int height, const void* andPlane, const void* xorPlane)
{
    // Keeps the bitmap sizes and the plane offsets computed from them within small bounds; the
    // planes must hold height rows of the padded width.
    if (width <= 0 || height <= 0 || width > 256 || height > 256)
        return nullptr;
    return reinterpret_cast<HCURSOR>(Add(FromPlanes(width, height, andPlane, xorPlane, {xHot, yHot}), false));
}

BOOL DestroyCursor(HCURSOR cursor)
{
    return Destroy(cursor) ? TRUE : FALSE;
}

HICON LoadIcon(HINSTANCE instance, const char* name)
{
    CursorTable& t = Table();
    if (!name)
        return nullptr;
    if (!instance && IS_INTRESOURCE(name)) {
        uintptr_t id = reinterpret_cast<uintptr_t>(name);
        auto it = t.standardIcons.find(id);
        if (it != t.standardIcons.end())
            return reinterpret_cast<HICON>(it->second);
        Picture p;
        if (!StandardIconPicture(id, 32, p))
            return nullptr;
        uintptr_t handle = Add(std::move(p), true);
        t.standardIcons[id] = handle;
        return reinterpret_cast<HICON>(handle);
    }
    if (IS_INTRESOURCE(name))
        return nullptr;
    auto it = t.namedIcons.find(name);
    return it == t.namedIcons.end() ? nullptr : reinterpret_cast<HICON>(it->second);
}

HICON CreateIcon(HINSTANCE, int width, int height, BYTE planes, BYTE bitsPixel, const BYTE* andPlane, const BYTE* xorPlane)
{
    // FromPlanes reads one bit per pixel, so colour formats are refused. The hot spot is set to
    // the centre.
    if (planes != 1 || bitsPixel != 1 || width <= 0 || height <= 0 || width > 256 || height > 256)
        return nullptr;
    return reinterpret_cast<HICON>(Add(FromPlanes(width, height, andPlane, xorPlane, {width / 2, height / 2}), false));
}

BOOL DestroyIcon(HICON icon)
{
    return Destroy(icon) ? TRUE : FALSE;
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH, UINT)
{
    const CursorRecord* r = Lookup(icon);
    gdi::DeviceContext* d = gdi::FindDC(dc);
    if (!r || !d)
        return FALSE;
    const gdi::Bitmap& image = r->picture.image;
    const gdi::Bitmap& mask = r->picture.mask;
    int w = cx > 0 ? cx : image.Width();
    int h = cy > 0 ? cy : image.Height();
    for (int row = 0; row < h; ++row) {
        // Nearest-pixel scaling: drawing a 32-pixel picture 16 high takes row 5 from source row
        // 10. As row stays below h, sy stays below the image height.
        int sy = row * image.Height() / h;
        for (int col = 0; col < w; ++col) {
            int sx = col * image.Width() / w;
            if (mask.At(sx, sy) != gdi::kBlackPixel)
                continue;
            // Each pixel goes through the context's mapping by itself, because FillDeviceRect
            // takes device coordinates.
            POINT p = d->ToDevice(POINT{x + col, y + row});
            RECT px{p.x, p.y, p.x + 1, p.y + 1};
            gdi::FillDeviceRect(*d, px, gdi::ColorRefFromPixel(image.At(sx, sy)));
        }
    }
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon)
{
    // Zero width and height select the picture's own size.
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, 0);
}

} // namespace win

namespace zf::user {

using namespace detail;

win::HCURSOR CreateColorCursor(const gdi::Bitmap& image, const gdi::Bitmap& mask, win::POINT hotSpot)
{
    // The mask is read at the same coordinates as the image, so the two must match in size.
    if (image.IsEmpty() || mask.Width() != image.Width() || mask.Height() != image.Height())
        return nullptr;
    // The record gets its own copies, so the caller may discard both bitmaps afterwards.
    Picture p{image, mask, hotSpot};
    return reinterpret_cast<win::HCURSOR>(Add(std::move(p), false));
}

win::HICON CreateColorIcon(const gdi::Bitmap& image, const gdi::Bitmap& mask)
{
    // Icons and cursors share one table and handle range, which is why the cursor handle can be
    // cast.
    return reinterpret_cast<win::HICON>(CreateColorCursor(image, mask, {image.Width() / 2, image.Height() / 2}));
}

void RegisterNamedCursor(const std::string& name, win::HCURSOR cursor)
{
    // Registering a name again replaces the handle but does not destroy the earlier cursor.
    // LoadCursor returns the stored handle as it is, so the cursor has to stay alive while the
    // name is in use.
    Table().namedCursors[name] = reinterpret_cast<uintptr_t>(cursor);
}

void RegisterNamedIcon(const std::string& name, win::HICON icon)
{
    Table().namedIcons[name] = reinterpret_cast<uintptr_t>(icon);
}

bool GetCursorPixels(win::HCURSOR cursor, CursorPixels* out)
{
    // The pointers filled in refer to the table's own bitmaps and end with the cursor; on failure
    // out is left untouched.
    return Pixels(cursor, out);
}

bool GetIconPixels(win::HICON icon, CursorPixels* out)
{
    return Pixels(icon, out);
}

} // namespace zf::user
