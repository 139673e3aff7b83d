/*
 * Makes the stock objects on demand and keeps them for the life of the process. StockObject()
 * fills one slot per id under g_mutex: MakeStock() builds the object and AddObject() gives it a
 * handle, stored beside it. StockHandle() and the typed getters go through StockObject(), while
 * DefaultBitmap() fills a separate slot in the same way.
 */
#include "platform/gdi/StockObjects.h"

#include "platform/gdi/Colors.h"
#include "platform/gdi/GdiConstants.h"

#include <array>
#include <mutex>

namespace gdi {

namespace {

struct Stock {
    std::array<std::shared_ptr<GdiObject>, 16> objects;
    std::array<win::HGDIOBJ, 16> handles{};
    std::shared_ptr<BitmapObject> bitmap;
};

template <class T>
std::shared_ptr<T> Keep(std::shared_ptr<T> object)
{
    // Marked before it is returned, so the object is already stock when AddObject() registers it.
    object->MarkStock();
    return object;
}

std::shared_ptr<GdiObject> MakeStock(int id)
{
    using namespace win;
    const auto brush = [](UINT style, COLORREF c) { return Keep(std::make_shared<BrushObject>(LOGBRUSH{style, c, 0})); };
    const auto pen = [](UINT style, COLORREF c) { return Keep(std::make_shared<PenObject>(LOGPEN{style, {1, 0}, c})); };
    switch (id) {
    case WHITE_BRUSH: return brush(BS_SOLID, RGB(255, 255, 255));
    case LTGRAY_BRUSH: return brush(BS_SOLID, RGB(192, 192, 192));
    case GRAY_BRUSH: return brush(BS_SOLID, RGB(128, 128, 128));
    case DKGRAY_BRUSH: return brush(BS_SOLID, RGB(64, 64, 64));
    case BLACK_BRUSH: return brush(BS_SOLID, RGB(0, 0, 0));
    case NULL_BRUSH: return brush(BS_NULL, 0);
    case WHITE_PEN: return pen(PS_SOLID, RGB(255, 255, 255));
    case BLACK_PEN: return pen(PS_SOLID, RGB(0, 0, 0));
    case NULL_PEN: return pen(PS_NULL, 0);
    case DEFAULT_PALETTE: {
        std::vector<PALETTEENTRY> entries;
        for (const COLORREF c : kDefaultPaletteColors)
            entries.push_back({GetRValue(c), GetGValue(c), GetBValue(c), 0});
        return Keep(std::make_shared<PaletteObject>(std::move(entries)));
    }
    // An id without an object here leaves its slot empty, so StockObject() returns null and tries
    // again on the next call.
    default: return nullptr;
    }
}

std::mutex g_mutex;

// Call with g_mutex held; the lock guards the slots as well as the creation.
Stock& TheStock()
{
    static Stock* stock = new Stock; // outlives every static destructor
    return *stock;
}

std::shared_ptr<GdiObject> StockObject(int id)
{
    // The limit must match the size of both arrays in Stock.
    if (id < 0 || id >= 16)
        return nullptr;
    std::lock_guard lock(g_mutex);
    Stock& s = TheStock();
    auto& slot = s.objects[static_cast<size_t>(id)];
    if (!slot) {
        slot = MakeStock(id);
        if (slot)
            s.handles[static_cast<size_t>(id)] = AddObject(slot);
    }
    return slot;
}

} // namespace

win::HGDIOBJ StockHandle(int id)
{
    // Has to run before the lock below: StockObject() takes g_mutex itself, and std::mutex can't
    // be locked twice by one thread.
    if (!StockObject(id))
        return nullptr;
    std::lock_guard lock(g_mutex);
    return TheStock().handles[static_cast<size_t>(id)];
}

// The cast gives null when the id names another kind of object, as in StockPen(WHITE_BRUSH).
std::shared_ptr<PenObject> StockPen(int id) { return std::dynamic_pointer_cast<PenObject>(StockObject(id)); }
std::shared_ptr<BrushObject> StockBrush(int id) { return std::dynamic_pointer_cast<BrushObject>(StockObject(id)); }
std::shared_ptr<PaletteObject> DefaultPalette()
{
    return std::dynamic_pointer_cast<PaletteObject>(StockObject(win::DEFAULT_PALETTE));
}

std::shared_ptr<BitmapObject> DefaultBitmap()
{
    std::lock_guard lock(g_mutex);
    Stock& s = TheStock();
    if (!s.bitmap) {
        s.bitmap = Keep(std::make_shared<BitmapObject>(Bitmap(1, 1, BitmapFormat::Monochrome, kBlackPixel)));
        AddObject(s.bitmap);
    }
    return s.bitmap;
}

} // namespace gdi
