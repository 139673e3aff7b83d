/*
 * Draws red text on white and hands the result back as sets of pixel positions, so that two
 * drawings can be compared for equality, shifted or tested against a rectangle. The canvas owns
 * its DC, its bitmap and the one font in use. A test calls UseFont, draws through Dc() and reads
 * the result with Ink or CountOthers. Clear whitens the canvas between drawings and keeps the
 * font.
 */
#pragma once
// A memory DC on a white 32-bit bitmap for the text tests, with helpers to
// read back what was drawn.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Shapes.h"

namespace gdi::test {

constexpr win::COLORREF kWhite = win::RGB(255, 255, 255);
constexpr win::COLORREF kRed = win::RGB(255, 0, 0);
constexpr win::COLORREF kBlue = win::RGB(0, 0, 255);

using PixelSet = std::set<std::pair<int, int>>;

class TextCanvas {
public:
    TextCanvas(int width, int height)
    {
        dc_ = win::CreateCompatibleDC(nullptr);
        bitmap_ = win::CreateBitmap(width, height, 1, 32, nullptr);
        // The size is read through the DC's target, so the bitmap has to be selected before Clear
        // runs.
        win::SelectObject(dc_, bitmap_);
        Clear();
        win::SetTextColor(dc_, kRed);
        win::SetBkColor(dc_, kBlue);
        win::SetBkMode(dc_, win::TRANSPARENT);
    }
    ~TextCanvas()
    {
        // The DC goes first: the bitmap and the font are still selected into it, and an object in
        // use should not be deleted.
        win::DeleteDC(dc_);
        win::DeleteObject(bitmap_);
        if (font_)
            win::DeleteObject(font_);
    }
    TextCanvas(const TextCanvas&) = delete;
    TextCanvas& operator=(const TextCanvas&) = delete;

    win::HDC Dc() const { return dc_; }
    const Bitmap& Pixels() const { return *FindDC(dc_)->Target(); }
    int Width() const { return Pixels().Width(); }
    int Height() const { return Pixels().Height(); }

    void Clear() { FillDeviceRect(*FindDC(dc_), {0, 0, Width(), Height()}, kWhite); }

    // Selects a new font, the one before deleted.
    void UseFont(const win::LOGFONT& lf)
    {
        win::HFONT font = win::CreateFontIndirect(&lf);
        // The new font takes the old one's place in the DC first, which leaves the old one free to
        // be deleted.
        win::SelectObject(dc_, font);
        if (font_)
            win::DeleteObject(font_);
        font_ = font;
    }
    void UseFont(const char* face, int height, int weight = win::FW_NORMAL, int escapement = 0)
    {
        win::LOGFONT lf;
        // A negative height asks for a character height, a positive one for the height of the
        // whole cell.
        lf.lfHeight = height;
        lf.lfWeight = weight;
        lf.lfEscapement = escapement;
        std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face);
        UseFont(lf);
    }
    // Needs an earlier UseFont, since font_ is null until then.
    const FontInstance& Font() const { return FindAs<FontObject>(font_)->Instance(); }

    // The pixels in a colour.
    PixelSet Ink(win::COLORREF color = kRed) const
    {
        PixelSet set;
        // Matches are exact, so blended edge pixels are not in the set; CountOthers is what finds
        // those.
        const Pixel p = PixelFromColorRef(color);
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (Pixels().At(x, y) == p)
                    set.insert({x, y});
        return set;
    }
    // The pixels in neither white nor the given colours.
    int CountOthers(std::initializer_list<win::COLORREF> colors) const
    {
        int n = 0;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x) {
                const Pixel p = Pixels().At(x, y);
                bool known = p == PixelFromColorRef(kWhite);
                for (win::COLORREF c : colors)
                    known = known || p == PixelFromColorRef(c);
                n += known ? 0 : 1;
            }
        return n;
    }

private:
    win::HDC dc_ = nullptr;
    win::HBITMAP bitmap_ = nullptr;
    win::HFONT font_ = nullptr;
};

// The bounding rectangle of a set of pixels (right and bottom excluded).
inline win::RECT Bounds(const PixelSet& set)
{
    if (set.empty())
        return {};
    // Starts inside out, so the first pixel sets all four sides: (3, 4) alone gives {3, 4, 4, 5}.
    win::RECT r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (auto [x, y] : set) {
        r.left = std::min<win::LONG>(r.left, x);
        r.top = std::min<win::LONG>(r.top, y);
        r.right = std::max<win::LONG>(r.right, x + 1);
        r.bottom = std::max<win::LONG>(r.bottom, y + 1);
    }
    return r;
}

inline PixelSet Shifted(const PixelSet& set, int dx, int dy)
{
    PixelSet out;
    for (auto [x, y] : set)
        out.insert({x + dx, y + dy});
    return out;
}

// An empty set counts as inside, so a caller who expects ink has to check for it separately.
inline bool Inside(const PixelSet& set, const win::RECT& r)
{
    for (auto [x, y] : set)
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom)
            return false;
    return true;
}

} // namespace gdi::test
