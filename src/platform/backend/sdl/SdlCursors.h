#pragma once
// The pointer's shape on the desktop. The window manager sets its cursor
// on every pointer move, so desktop cursors are made once per picture and
// kept (a few, the least recently used going first).

#include "platform/user/Backend.h"

#include <SDL_mouse.h>

#include <cstdint>
#include <list>
#include <vector>

namespace zf::sdl {

class CursorCache {
public:
    static constexpr size_t kCapacity = 24;

    CursorCache() = default;
    ~CursorCache();
    CursorCache(const CursorCache&) = delete;
    CursorCache& operator=(const CursorCache&) = delete;

    // A shape without an image hides the pointer.
    void Show(const user::CursorShape& shape);

private:
    struct Entry {
        int width = 0;
        int height = 0;
        win::POINT hotSpot;
        std::vector<uint32_t> argb; // the desktop's picture of it
        SDL_Cursor* cursor = nullptr;
    };

    SDL_Cursor* Find(const Entry& key);
    SDL_Cursor* Make(Entry entry);

    std::list<Entry> entries_; // most recently used first
    SDL_Cursor* current_ = nullptr;
    bool hidden_ = false;
};

// The cursor's picture with the mask as alpha: transparent where the mask
// is white. Empty when the mask does not match the image.
std::vector<uint32_t> ArgbCursorPixels(const gdi::Bitmap& image, const gdi::Bitmap& mask);

} // namespace zf::sdl
