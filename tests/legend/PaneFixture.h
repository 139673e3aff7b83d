#pragma once
// A screen view in a real pane: a top-level host window holding the paint
// box (and, where given, the scroll bars and the frame), on the virtual
// clock of a fresh window manager.

#include "legend/Legend.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Session.h"
#include "platform/user/Messaging.h"
#include "platform/user/WindowStyles.h"
#include "platform/vcl/CustomControl.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/ScrollBar.h"
#include "legend/LegendPaint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace legend::test {

class THostWindow : public vcl::TCustomControl {
public:
    explicit THostWindow(vcl::TComponent* owner, int left = 100, int top = 100)
        : TCustomControl(owner)
    {
        SetBounds(left, top, 500, 400);
    }

protected:
    void CreateParams(vcl::TCreateParams& params) override
    {
        TCustomControl::CreateParams(params);
        params.Style = win::WS_OVERLAPPED | win::WS_CAPTION | win::WS_VISIBLE | win::WS_CLIPCHILDREN;
        params.WndParent = nullptr;
    }
};

// A pane's paint box and its two bars on the host; the horizontal bar hidden.
struct TPaneControls {
    vcl::TPaintBox* Box = nullptr;
    vcl::TScrollBar* VertBar = nullptr;
    vcl::TScrollBar* HorzBar = nullptr;
};

inline TPaneControls AddPaneControls(vcl::TWinControl& host)
{
    TPaneControls pane;
    pane.Box = new vcl::TPaintBox(&host);
    pane.Box->SetParent(&host);
    pane.Box->SetColor(vcl::clWhite);
    pane.VertBar = new vcl::TScrollBar(&host);
    pane.VertBar->SetKind(vcl::sbVertical);
    pane.VertBar->SetParent(&host);
    pane.HorzBar = new vcl::TScrollBar(&host);
    pane.HorzBar->SetParent(&host);
    pane.HorzBar->SetVisible(false);
    return pane;
}

class PaneTest : public ::testing::Test {
protected:
    // The pane's place in the host: its frame.
    static constexpr win::RECT kFrame{10, 10, 330, 150};

    void SetUp() override
    {
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
        LegendStartup();
        host = std::make_unique<THostWindow>(nullptr);
        host->SetColor(vcl::clWhite);
        const TPaneControls pane = AddPaneControls(*host);
        box = pane.Box;
        vbar = pane.VertBar;
        hbar = pane.HorzBar;
        host->HandleNeeded();
        view = LegendCreate(box, vbar, hbar, nullptr, nullptr, host->Handle(), box->Canvas(), 12287, kScreenView);
        // As the panes are wired: painting and both bars go to the view.
        box->OnPaint = [this](vcl::TObject*) { LegendPaint(view); };
        vbar->OnChange = [this](vcl::TObject*) { LegendScrollV(view); };
        hbar->OnChange = [this](vcl::TObject*) { LegendScrollH(view); };
        Pump();
    }
    void TearDown() override
    {
        LegendFree(view);
        host.reset();
        LegendShutdown();
        zf::user::ResetWindowManager();
    }

    void Show(std::string_view text, const win::RECT& frame = kFrame, uint16_t size = 90, int16_t margin = 2)
    {
        std::memcpy(view->Text.data(), text.data(), text.size());
        view->TextLength = static_cast<uint16_t>(text.size());
        LegendLayout(view, frame, margin, margin, 100, size, "Arial");
        LegendPaint(view);
        Pump();
    }

    static void Pump()
    {
        win::MSG m;
        for (int guard = 0; guard < 10000 && win::PeekMessage(&m, nullptr, 0, 0, win::PM_REMOVE); ++guard) {
            win::TranslateMessage(&m);
            win::DispatchMessage(&m);
        }
    }

    win::COLORREF Pixel(int x, int y) { return static_cast<win::COLORREF>(box->Canvas()->Pixels(x, y)) & 0xFFFFFF; }
    // The pixels of the text area, row by row (the bars lie over the rest).
    std::vector<win::COLORREF> Pixels()
    {
        std::vector<win::COLORREF> pixels;
        const int width = view->ViewWidth + view->LeftMargin;
        for (int y = 0; y < box->Height(); ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    }
    // What a fresh paint at the bars' positions shows.
    std::vector<win::COLORREF> FreshPaint()
    {
        box->Canvas()->Brush()->SetColor(vcl::clRed);
        box->Canvas()->FillRect({0, 0, box->Width(), box->Height()});
        LegendPaint(view);
        return Pixels();
    }

    std::unique_ptr<THostWindow> host;
    vcl::TPaintBox* box = nullptr;
    vcl::TScrollBar* vbar = nullptr;
    vcl::TScrollBar* hbar = nullptr;
    PLegend view = nullptr;
};

} // namespace legend::test
