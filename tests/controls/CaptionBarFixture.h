#pragma once
// A small tool window with a caption bar as the program's tool windows
// have it: a single border, a bar 14 pixels high, a title that drags the
// window, a close button of its own glyph and a roll-up button; and the
// means to press on it, read it back and keep shots of it.

#include "platform/vcl/ControlTestSupport.h"

#include "controls/CaptionBar.h"
#include "controls/SystemButtons.h"
#include "resources/ResourceArt.h"

#include "platform/vcl/Form.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/PngFile.h"
#include "platform/user/Screen.h"
#include "platform/user/WindowPos.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace zafirel::test {

class TToolWindow : public vcl::TForm {
public:
    TToolWindow() : vcl::TForm(nullptr)
    {
        SetBorderStyle(vcl::bsSingle);
        SetBorderIcons({});
        SetBounds(100, 80, 200, 120);
        SetColor(vcl::clWhite);
        bar = new TQVCaptionBar(this);
        bar->SetHeight(14);
        bar->SetOptions({cboDesignTimeEnhancements, cboDesignTimeTips});
        close = new TQVCaptionBarSystemButton(this);
        close->SetStyle(sbsOwnerGlyph);
        vcl::TBitmap cross;
        LoadResourceBitmap("CAPTIONCLOSE", cross);
        close->SetGlyph(cross);
        close->SetMargin(0);
        close->SetSizeDirectly(14, 12);
        close->SetHorzGap(-1);
        rollup = new TQVCaptionBarRollupButton(this);
        rollup->SetMargin(0);
        rollup->SetSizeDirectly(14, 12);
        title = new TQVCaptionBarGlyph(this);
        title->SetCaption("Tool window");
        title->SetHorzGap(0);
        bar->SetTitle(title);
        bar->UpdateFrame();
    }
    TQVCaptionBar* bar;
    TQVCaptionBarSystemButton* close;
    TQVCaptionBarRollupButton* rollup;
    TQVCaptionBarGlyph* title;
};

class CaptionBarTest : public zf::test::ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        form = std::make_unique<TToolWindow>();
        form->Show();
        Pump();
        zf::user::UpdateAllWindows();
    }
    void TearDown() override
    {
        form.reset();
        ControlTest::TearDown();
    }
    win::RECT WindowRect() const
    {
        win::RECT r;
        win::GetWindowRect(form->Handle(), &r);
        return r;
    }
    // A screen point at (x, y) of an item.
    win::POINT On(TQVCaptionBarComponent* item, int x = 3, int y = 3) const
    {
        win::RECT r = item->ScreenRect();
        return {r.left + x, r.top + y};
    }
    void PressOn(win::POINT p)
    {
        MoveTo(p.x, p.y);
        Press();
    }
    // The window's pixel at window coordinates.
    uint32_t WindowPixel(int x, int y)
    {
        Pump();
        zf::user::UpdateAllWindows();
        win::RECT r = WindowRect();
        return ScreenPixel(r.left + x, r.top + y);
    }
    // Keeps the window as it shows now for looking at, when ZF_SHOTS names
    // a directory.
    void Shot(const std::string& name) { Shot(name, form->Handle()); }
    void Shot(const std::string& name, win::HWND hwnd)
    {
        Pump();
        zf::user::UpdateAllWindows();
        const char* dir = std::getenv("ZF_SHOTS");
        if (!dir)
            return;
        win::RECT r;
        win::GetWindowRect(hwnd, &r);
        gdi::Bitmap screen = zf::user::ComposeScreen();
        // Three times the size, to be looked at.
        constexpr int kScale = 3;
        gdi::Bitmap part((r.right - r.left) * kScale, (r.bottom - r.top) * kScale);
        for (int y = 0; y < part.Height(); ++y)
            for (int x = 0; x < part.Width(); ++x)
                part.Set(x, y, screen.At(r.left + x / kScale, r.top + y / kScale));
        gdi::WritePngFile(part, std::string(dir) + "/" + name + ".png");
    }

    std::unique_ptr<TToolWindow> form;
};

} // namespace zafirel::test
