/*
 * Lets a drawing test compare a whole bitmap with a string literal. A TestCanvas owns a memory DC
 * and the bitmap selected into it: drawing goes in through the DC, while Picture, At and Count
 * read the pixel store directly, and Paint writes to it. Declare a Selected after its canvas, so
 * that C++'s reverse order of destruction puts the old object back while the DC still exists.
 */
#pragma once
// A small memory DC on a colour bitmap, and pictures of its pixels as text:
// one character a pixel, rows joined by '|'. '.' white, '#' black, and the
// letters of the colours below; '?' any other colour.

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

#include <map>
#include <string>

namespace gdi_test {

// Picture looks colours up by key and Paint searches for the letter, so a new entry needs a letter
// of its own as well as a new colour.
inline const std::map<win::COLORREF, char>& Legend()
{
    static const std::map<win::COLORREF, char> legend = {
        {win::RGB(255, 255, 255), '.'}, {win::RGB(0, 0, 0), '#'},   {win::RGB(255, 0, 0), 'r'},
        {win::RGB(0, 255, 0), 'g'},     {win::RGB(0, 0, 255), 'b'}, {win::RGB(255, 255, 0), 'y'},
        {win::RGB(0, 255, 255), 'c'},   {win::RGB(255, 0, 255), 'm'}, {win::RGB(128, 128, 128), 'x'},
        {win::RGB(192, 192, 192), 's'}, {win::RGB(0, 0, 128), 'n'},
    };
    return legend;
}

class TestCanvas {
public:
    TestCanvas(int width, int height, win::COLORREF fill = win::RGB(255, 255, 255), bool mono = false)
    {
        dc = win::CreateCompatibleDC(nullptr);
        bitmap = mono ? win::CreateBitmap(width, height, 1, 1, nullptr) : win::CreateCompatibleBitmap(nullptr, width, height);
        old = win::SelectObject(dc, bitmap);
        Fill(fill);
    }
    ~TestCanvas()
    {
        // The bitmap has to leave the DC before it is deleted, so the one the DC was created with
        // goes back first.
        win::SelectObject(dc, old);
        win::DeleteObject(bitmap);
        win::DeleteDC(dc);
    }
    // A copy would delete the same handles twice.
    TestCanvas(const TestCanvas&) = delete;
    TestCanvas& operator=(const TestCanvas&) = delete;

    gdi::Bitmap& Pixels() { return *gdi::BitmapPixels(bitmap); }
    void Fill(win::COLORREF c) { Pixels().Fill(gdi::PixelFromColorRef(c)); }
    win::COLORREF At(int x, int y) { return gdi::ColorRefFromPixel(Pixels().At(x, y)); }

    std::string Picture()
    {
        std::string out;
        const gdi::Bitmap& b = Pixels();
        for (int y = 0; y < b.Height(); ++y) {
            if (y)
                out += '|';
            for (int x = 0; x < b.Width(); ++x) {
                const auto it = Legend().find(gdi::ColorRefFromPixel(b.At(x, y)));
                // Colours outside the legend become '?', so an unexpected shade shows up in the
                // comparison instead of passing for a near one.
                out += it == Legend().end() ? '?' : it->second;
            }
        }
        return out;
    }

    // Sets pixels from a picture in the same notation.
    void Paint(const std::string& picture)
    {
        int x = 0, y = 0;
        for (const char ch : picture) {
            if (ch == '|') {
                ++y, x = 0;
                continue;
            }
            // A character outside the legend matches nothing: its pixel keeps its colour, but x
            // still moves on, so such a character can serve as a gap.
            for (const auto& [color, c] : Legend())
                if (c == ch)
                    Pixels().Set(x, y, gdi::PixelFromColorRef(color));
            ++x;
        }
    }

    int Count(win::COLORREF c)
    {
        int n = 0;
        for (const gdi::Pixel p : Pixels().Pixels())
            n += p == gdi::PixelFromColorRef(c);
        return n;
    }

    win::HDC dc = nullptr;
    win::HBITMAP bitmap = nullptr;
    win::HGDIOBJ old = nullptr;
};

// Selects a new object for a scope and deletes it after.
class Selected {
public:
    // The previous object is fetched by the selection itself, and the destructor needs it to free
    // the new one from the DC before deleting it. Ownership of the passed object moves here, so
    // the caller must not delete it.
    Selected(win::HDC dc, win::HGDIOBJ object) : dc_(dc), object_(object), old_(win::SelectObject(dc, object)) {}
    ~Selected()
    {
        win::SelectObject(dc_, old_);
        win::DeleteObject(object_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    win::HDC dc_;
    win::HGDIOBJ object_;
    win::HGDIOBJ old_;
};

} // namespace gdi_test
