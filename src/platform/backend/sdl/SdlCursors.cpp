/*
 * Turns cursors given as image and mask into SDL colour cursors and keeps recent ones for reuse.
 * Show builds a key from size, hot spot and pixels, looks it up with Find and lets Make create
 * what is missing. Both leave their entry at the front of the list, so the back is the least
 * recently used.
 */
#include "platform/backend/sdl/SdlCursors.h"

#include "platform/gdi/Bitmap.h"

#include <SDL_events.h>
#include <SDL_surface.h>

#include <algorithm>

namespace zf::sdl {

std::vector<uint32_t> ArgbCursorPixels(const gdi::Bitmap& image, const gdi::Bitmap& mask)
{
    if (image.Width() != mask.Width() || image.Height() != mask.Height())
        return {};
    std::vector<uint32_t> argb;
    argb.reserve(image.Pixels().size());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            bool transparent = (mask.At(x, y) & gdi::kPixelMask) == gdi::kWhitePixel;
            // Opaque pixels get alpha 255; transparent ones are zero throughout, colour included.
            argb.push_back(transparent ? 0 : 0xFF000000u | (image.At(x, y) & gdi::kPixelMask));
        }
    }
    return argb;
}

CursorCache::~CursorCache()
{
    for (Entry& e : entries_)
        SDL_FreeCursor(e.cursor);
}

void CursorCache::Show(const user::CursorShape& shape)
{
    if (!shape.image || !shape.mask || shape.image->IsEmpty()) {
        if (!hidden_)
            SDL_ShowCursor(SDL_DISABLE);
        hidden_ = true;
        return;
    }
    Entry key;
    key.width = shape.image->Width();
    key.height = shape.image->Height();
    // SDL refuses a hot spot outside the picture.
    key.hotSpot = {std::clamp<int>(shape.hotSpot.x, 0, key.width - 1), std::clamp<int>(shape.hotSpot.y, 0, key.height - 1)};
    key.argb = ArgbCursorPixels(*shape.image, *shape.mask);
    // Image and mask differ in size: the pointer stays as it was.
    if (key.argb.empty())
        return;
    SDL_Cursor* cursor = Find(key);
    if (!cursor)
        cursor = Make(std::move(key));
    // If making the cursor failed, the previous shape stays, though a hidden pointer is still
    // shown again below.
    if (cursor && cursor != current_) {
        SDL_SetCursor(cursor);
        current_ = cursor;
    }
    if (hidden_)
        SDL_ShowCursor(SDL_ENABLE);
    hidden_ = false;
}

SDL_Cursor* CursorCache::Find(const Entry& key)
{
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->width == key.width && it->height == key.height && it->hotSpot == key.hotSpot && it->argb == key.argb) {
            // Splicing relinks the entry without copying its pixels.
            entries_.splice(entries_.begin(), entries_, it);
            return entries_.front().cursor;
        }
    }
    return nullptr;
}

SDL_Cursor* CursorCache::Make(Entry entry)
{
    // The surface uses the entry's pixels in place, so the entry must stay put until the surface
    // is freed; it is moved into the list only afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(entry.argb.data(), entry.width, entry.height, 32,
                                                              entry.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    entry.cursor = SDL_CreateColorCursor(surface, entry.hotSpot.x, entry.hotSpot.y);
    SDL_FreeSurface(surface);
    if (!entry.cursor)
        return nullptr;
    entries_.push_front(std::move(entry));
    // The 25th entry pushes out the oldest.
    if (entries_.size() > kCapacity) {
        // The one in use is at the front, never the one to go.
        SDL_FreeCursor(entries_.back().cursor);
        entries_.pop_back();
    }
    return entries_.front().cursor;
}

} // namespace zf::sdl
