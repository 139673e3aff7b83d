#pragma once
// A host window with a white client area for the tests of buttons, labels,
// panels and the other small controls: points and pixels in the host's or a
// control's client coordinates.

#include "ControlTestSupport.h"

#include "platform/gdi/Bitmap.h"
#include "platform/user/Screen.h"
#include "platform/vcl/Color.h"
#include "platform/vcl/WinControl.h"

#include <algorithm>
#include <memory>

namespace zf::test {

class HostedControlTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        host = std::make_unique<THostWindow>(nullptr);
        host->SetColor(vcl::clWhite);
        host->HandleNeeded();
        Pump();
    }
    void TearDown() override
    {
        host.reset();
        ControlTest::TearDown();
    }

    // A control of the host (or of another parent) at those bounds.
    template <class T>
    T* Put(int left, int top, int width, int height, vcl::TWinControl* parent = nullptr)
    {
        auto* c = new T(host.get());
        c->SetParent(parent ? parent : host.get());
        c->SetBounds(left, top, width, height);
        return c;
    }

    static win::POINT At(vcl::TControl* c, int x, int y) { return c->ClientToScreen({x, y}); }
    static void MoveIn(vcl::TControl* c, int x, int y) { MoveTo(At(c, x, y).x, At(c, x, y).y); }
    // A click, with a pause first so that it is never the second of a double click.
    static void ClickIn(vcl::TControl* c, int x, int y, int button = 0)
    {
        Wait(600);
        ClickAt(At(c, x, y).x, At(c, x, y).y, button);
    }
    // The pixel on the screen at a point of the control, everything painted.
    static win::COLORREF PixelOf(vcl::TControl* c, int x, int y)
    {
        win::POINT p = At(c, x, y);
        return ScreenPixel(p.x, p.y);
    }
    static win::COLORREF Rgb(vcl::TColor color) { return vcl::ColorToRGB(color); }
    // How many pixels of the control show the colour.
    static int CountPixels(vcl::TControl* c, vcl::TColor color)
    {
        int count = 0;
        ForEachPixel(c, color, [&count](int, int) { ++count; });
        return count;
    }
    // The smallest rectangle (control coordinates) holding every pixel of
    // the colour; empty when there is none.
    static win::RECT InkBounds(vcl::TControl* c, vcl::TColor color)
    {
        win::RECT r{0, 0, 0, 0};
        bool any = false;
        ForEachPixel(c, color, [&](int x, int y) {
            if (!any)
                r = {x, y, x + 1, y + 1};
            any = true;
            r = {std::min<int>(r.left, x), std::min<int>(r.top, y), std::max<int>(r.right, x + 1),
                 std::max<int>(r.bottom, y + 1)};
        });
        return r;
    }
    // Calls f(x, y) for every pixel of the control showing the colour.
    template <class F>
    static void ForEachPixel(vcl::TControl* c, vcl::TColor color, F f)
    {
        zf::user::UpdateAllWindows();
        gdi::Bitmap screen = zf::user::ComposeScreen();
        const win::COLORREF rgb = Rgb(color);
        for (int y = 0; y < c->Height(); ++y)
            for (int x = 0; x < c->Width(); ++x) {
                win::POINT p = At(c, x, y);
                if (screen.Contains(p.x, p.y) && gdi::ColorRefFromPixel(screen.At(p.x, p.y)) == rgb)
                    f(x, y);
            }
    }

    std::unique_ptr<THostWindow> host;
};

} // namespace zf::test
