/*
 * Keeps one process-wide table of 256 colours that plays the part of the display's palette. Both
 * ends hold fixed colours; realising a logical palette claims entries in the middle, and the
 * lookups by index or by nearest colour read the outcome. The table is built on first use, and the
 * public functions touch it only with its mutex held.
 */
#include "platform/gdi/SystemPalette.h"

#include "platform/gdi/ColorDistance.h"
#include "platform/gdi/Colors.h"
#include "platform/gdi/GdiConstants.h"

#include <array>
#include <mutex>

namespace gdi {

namespace {

constexpr int kSize = 256;
constexpr int kStaticHalf = win::kDefaultPaletteSize / 2;

struct SystemPalette {
    std::mutex mutex;
    std::array<win::COLORREF, kSize> colors{};
    // An entry counts only while its flag is set. Clearing the flag frees the entry but leaves the
    // old value in colors.
    std::array<bool, kSize> used{};
    SystemPalette() { Reset(); }
    // Takes no lock: ResetSystemPalette calls it with the mutex already held. With ten static
    // colours at each end, default colour 10 lands in entry 256 - 10 + 0 = 246.
    void Reset()
    {
        used.fill(false);
        for (int i = 0; i < kStaticHalf; ++i) {
            colors[static_cast<size_t>(i)] = win::kDefaultPaletteColors[static_cast<size_t>(i)];
            colors[static_cast<size_t>(kSize - kStaticHalf + i)] = win::kDefaultPaletteColors[static_cast<size_t>(kStaticHalf + i)];
            used[static_cast<size_t>(i)] = used[static_cast<size_t>(kSize - kStaticHalf + i)] = true;
        }
    }
    bool IsStatic(int i) const { return i < kStaticHalf || i >= kSize - kStaticHalf; }
};

SystemPalette& Palette()
{
    static SystemPalette palette;
    return palette;
}

} // namespace

win::COLORREF SystemPaletteColor(int i)
{
    if (i < 0 || i >= kSize)
        return 0;
    std::lock_guard lock(Palette().mutex);
    return Palette().colors[static_cast<size_t>(i)];
}

bool SystemPaletteEntryUsed(int i)
{
    if (i < 0 || i >= kSize)
        return false;
    std::lock_guard lock(Palette().mutex);
    return Palette().used[static_cast<size_t>(i)];
}

int RealizeIntoSystemPalette(const PaletteObject& logical, bool background)
{
    SystemPalette& p = Palette();
    std::lock_guard lock(p.mutex);
    if (!background) {
        // The foreground palette takes every non-static entry.
        for (int i = kStaticHalf; i < kSize - kStaticHalf; ++i)
            p.used[static_cast<size_t>(i)] = false;
    }
    int added = 0;
    for (const win::PALETTEENTRY& e : logical.Entries()) {
        const win::COLORREF c = win::RGB(e.peRed, e.peGreen, e.peBlue);
        bool present = false;
        // PC_NOCOLLAPSE skips this search, so such an entry asks for a place of its own even if
        // its colour is present. Other entries also match colours added earlier in this loop.
        for (int i = 0; i < kSize && !present && !(e.peFlags & win::PC_NOCOLLAPSE); ++i)
            present = p.used[static_cast<size_t>(i)] && p.colors[static_cast<size_t>(i)] == c;
        if (present)
            continue;
        // The lowest free entry is taken. When none is left, the colour is dropped and not
        // counted.
        for (int i = kStaticHalf; i < kSize - kStaticHalf; ++i) {
            if (!p.used[static_cast<size_t>(i)]) {
                p.used[static_cast<size_t>(i)] = true;
                p.colors[static_cast<size_t>(i)] = c;
                ++added;
                break;
            }
        }
    }
    return added;
}

void ResetSystemPalette()
{
    std::lock_guard lock(Palette().mutex);
    Palette().Reset();
}

win::COLORREF NearestSystemColor(win::COLORREF color)
{
    SystemPalette& p = Palette();
    std::lock_guard lock(p.mutex);
    win::COLORREF best = 0;
    int64_t bestDistance = INT64_MAX;
    for (int i = 0; i < kSize; ++i) {
        if (!p.used[static_cast<size_t>(i)])
            continue;
        const int64_t d = ColorDistance(color, p.colors[static_cast<size_t>(i)]);
        // The strict comparison lets the lowest entry win among equally near colours.
        if (d < bestDistance) {
            bestDistance = d;
            best = p.colors[static_cast<size_t>(i)];
        }
    }
    return best;
}

} // namespace gdi
