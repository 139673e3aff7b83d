// One legend pane in a small form, wired as the main window wires its
// panes: showing an entry in the frame, hover, press, drag and release,
// scrolling by code, and what a click asks of the main window.

#include "pages/LegendPanes.h"

#include "LegendPanesTestFile.h"
#include "legend/PaneFixture.h"

#include "data/AtlasStore.h"
#include "legend/Legend.h"
#include "pages/MainLegends.h"
#include "viewer/ProgramCursors.h"
#include "windows/StartupState.h"

#include "platform/kernel/Clock.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/Session.h"
#include "platform/user/WindowStyles.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/CustomControl.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/Shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zafirel {
namespace {

using legend::NoLink;

// The host window, keeping the link-hover messages the pane sends it.
class THostForm : public legend::test::THostWindow {
public:
    using THostWindow::THostWindow;

    std::vector<vcl::TMessage> Hovers;

protected:
    // Stores a copy before the base class handles the message, so changes made there don't show in
    // Hovers.
    void WndProc(vcl::TMessage& msg) override
    {
        if (msg.Msg == WM_LINKHOVER)
            Hovers.push_back(msg);
        THostWindow::WndProc(msg);
    }
};

// 40 lines, line n linking to figure n + 1 ("goes to" starts each link).
std::string LinkedLines()
{
    std::string text;
    for (int n = 0; n < 40; ++n)
        text += "Line " + std::to_string(n) + " \\^" + std::to_string(n + 1) + ";goes to " +
                std::to_string(n + 1) + "\\! and text\r\n";
    return text;
}

// Builds a real pane from a frame, a paint box and two scroll bars on a host window, and feeds it
// mouse events through Down, Move and Up. The view is laid out with entry 1, scrolled to the top,
// when a test body starts.
class LegendPanesMouseTest : public ::testing::Test {
protected:
    static constexpr win::RECT kFrame{10, 10, 330, 160};

    void SetUp() override
    {
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
        InitAtlasData();
        legend::LegendStartup();
        // The drag state is a global, not part of the view, so a press left over from another test
        // would otherwise carry into this one.
        ResetLegendDragState();
        host = std::make_unique<THostForm>(nullptr);
        host->SetColor(vcl::clWhite);
        // The host owns the frame and frees it, so there is no delete in TearDown.
        frame = new vcl::TShape(host.get());
        frame->SetParent(host.get());
        frame->SetBoundsRect(kFrame);
        const legend::test::TPaneControls pane = legend::test::AddPaneControls(*host);
        box = pane.Box;
        vbar = pane.VertBar;
        hbar = pane.HorzBar;
        // The window must exist before its handle is passed on. MainHandle and the view both get
        // the host's handle, so hover messages end up in Hovers.
        host->HandleNeeded();
        MainHandle = host->Handle();
        view = legend::LegendCreate(box, vbar, hbar, frame, nullptr, host->Handle(), box->Canvas(),
                                    kPaneTextCapacity, legend::kScreenView);
        // The handlers capture the fixture and read view when they run, so a test may free the
        // view and put another in its place.
        box->OnPaint = [this](vcl::TObject*) { PaintLegendPane(view); };
        vbar->OnChange = [this](vcl::TObject*) { LegendPaneScrollV(view); };
        hbar->OnChange = [this](vcl::TObject*) { LegendPaneScrollH(view); };

        // Entry 1 has 40 figure links, entry 2 one label link and entry 3 none. The item "-1 5" in
        // entry 2 matches because entry 2 belongs to figure 1.
        LegendTexts =
            test::Stream(test::TextFile({LinkedLines(), "Short \\^-1 5;label\\! text", "Other text, no links"}));
        // Must cover all three entries, since an entry beyond the figure count loads as empty
        // text.
        FigureCount = 3;
        ShowLegend(view, 1, kLegendModeFigure);
        Pump();
        // The row height is known only after the layout that ShowLegend does.
        pitch = view->Pitch;
        ASSERT_GT(pitch, 4);
        ASSERT_GT(vbar->Max(), 20);
    }
    // The view goes first, as it refers to the host's controls and canvas. MainHandle is cleared
    // once its window is gone, and the atlas data is closed and set up anew so that the next test
    // finds no texts of this one.
    void TearDown() override
    {
        legend::LegendFree(view);
        host.reset();
        MainHandle = nullptr;
        legend::LegendShutdown();
        CloseAtlasData();
        InitAtlasData();
        ResetLegendDragState();
        zf::user::ResetWindowManager();
    }

    static void Pump()
    {
        win::MSG m;
        // The guard ends the loop after 10000 messages, should handlers keep posting new ones.
        for (int guard = 0; guard < 10000 && win::PeekMessage(&m, nullptr, 0, 0, win::PM_REMOVE); ++guard) {
            win::TranslateMessage(&m);
            win::DispatchMessage(&m);
        }
    }

    // A point on the link of the row'th visible row.
    win::POINT OnLinkOfRow(int row)
    {
        // Works only for entry 1, where link k belongs to line k. The first visible row is added,
        // so with the text scrolled to row 3, row 2 gives link 5. The point is valid until the
        // next scroll.
        const legend::TLegendLink& link = view->Links.at(static_cast<std::size_t>(GetLegendRow(view) + row));
        return {link.StartX + 3, row * pitch + pitch / 2};
    }
    // An x of 3 falls on the word "Line", ahead of the link.
    win::POINT OffLinks(int row) const { return {3, row * pitch + pitch / 2}; }

    // The pointer is where the events say, as the scroll bars' hover update reads it.
    void PointerTo(win::POINT p)
    {
        const win::POINT screen = box->ClientToScreen(p);
        win::SetCursorPos(screen.x, screen.y);
    }
    int32_t Down(win::POINT p)
    {
        PointerTo(p);
        // Starts at 0, which is a figure number and differs from NoLink, so a handler that left it
        // untouched would not pass for one reporting no link.
        int32_t link = 0;
        LegendPaneMouseDown(view, vcl::mbLeft, {vcl::ssLeft}, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y),
                            link);
        return link;
    }
    void Move(win::POINT p)
    {
        PointerTo(p);
        LegendPaneMouseMove(view, {vcl::ssLeft}, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y));
    }
    int32_t Up(win::POINT p)
    {
        PointerTo(p);
        int32_t link = 0;
        LegendPaneMouseUp(view, vcl::mbLeft, {}, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y), link);
        return link;
    }

    win::COLORREF Pixel(int x, int y) { return static_cast<win::COLORREF>(box->Canvas()->Pixels(x, y)) & 0xFFFFFF; }
    std::vector<win::COLORREF> Pixels()
    {
        // Row by row over the full height, and across the text width plus the left margin; the
        // result serves for comparing whole panes.
        std::vector<win::COLORREF> pixels;
        for (int y = 0; y < box->Height(); ++y)
            for (int x = 0; x < view->ViewWidth + view->LeftMargin; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    }
    std::vector<win::COLORREF> FreshPaint()
    {
        // Red is neither the background nor the link colour, so a spot that LegendPaint leaves out
        // stays visible in the result.
        box->Canvas()->Brush()->SetColor(vcl::clRed);
        box->Canvas()->FillRect({0, 0, box->Width(), box->Height()});
        legend::LegendPaint(view);
        return Pixels();
    }

    std::unique_ptr<THostForm> host;
    // The controls are borrowed from the host and are dead once it is reset; the view belongs to
    // the fixture and needs LegendFree.
    vcl::TShape* frame = nullptr;
    vcl::TPaintBox* box = nullptr;
    vcl::TScrollBar* vbar = nullptr;
    vcl::TScrollBar* hbar = nullptr;
    legend::PLegend view = nullptr;
    int pitch = 0;
};

TEST_F(LegendPanesMouseTest, ShowLegendLaysTheTextOutInTheFrame)
{
    // The paint box lies a pixel inside the frame.
    EXPECT_EQ(box->BoundsRect(), (win::RECT{kFrame.left + 1, kFrame.top + 1, kFrame.right - 1, kFrame.bottom - 1}));
    EXPECT_EQ(view->LineCount, 40);
    EXPECT_EQ(view->SizeTenths, 90);
    EXPECT_EQ(view->LeftMargin, 2);
    // The mode sets size and margin: figure mode uses 90 tenths and a margin of 2, list mode 80
    // tenths and none.
    ShowLegend(view, 1, kLegendModeList);
    EXPECT_EQ(view->SizeTenths, 80);
    EXPECT_EQ(view->LeftMargin, 0);
    // Link text is drawn in the link colour somewhere on the first row.
    bool green = false;
    // Both loops stop at the first pixel of the link colour, as the exact shape of the letters
    // depends on the font.
    for (int x = 0; x < view->ViewWidth && !green; ++x)
        for (int y = 0; y < pitch && !green; ++y)
            green = Pixel(x, y) == 0x008000;
    EXPECT_TRUE(green);
}

TEST_F(LegendPanesMouseTest, APaneNeverShownPaintsInItsOwnColour)
{
    // A new view has no text loaded. It is stored in view again, so TearDown frees this one and
    // not the one freed here.
    legend::LegendFree(view);
    view = legend::LegendCreate(box, vbar, hbar, frame, nullptr, host->Handle(), box->Canvas(), kPaneTextCapacity,
                                legend::kScreenView);
    box->Canvas()->Brush()->SetColor(vcl::clRed);
    box->Canvas()->FillRect({0, 0, box->Width(), box->Height()});
    PaintLegendPane(view);
    EXPECT_EQ(Pixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(Pixel(box->Width() - 1, box->Height() - 1), 0xFFFFFFu);
}

TEST_F(LegendPanesMouseTest, ReloadingScrollsBackAndDrawsNoStaleRows)
{
    SetLegendRow(view, 12);
    EXPECT_EQ(GetLegendRow(view), 12);
    EXPECT_EQ(Pixels(), FreshPaint());
    // Loading alone moves the bar back to 0 before any layout: the pane
    // shows nothing of the old text under the new bytes.
    LoadLegendText(view, 3, kLegendModeFigure);
    EXPECT_EQ(GetLegendRow(view), 0);
    for (win::COLORREF c : Pixels())
        ASSERT_EQ(c, 0xFFFFFFu);
    // The new text is loaded but not laid out, so the old links must no longer answer.
    EXPECT_EQ(legend::LegendLinkAt(view, 20, 5), NoLink);
    legend::LegendLayout(view, kFrame, 2, 2, 100, 90, "Arial");
    legend::LegendPaint(view);
    EXPECT_EQ(Pixels(), FreshPaint());
}

TEST_F(LegendPanesMouseTest, HoverShowsTheHandAndReportsTheLink)
{
    box->SetHint("left over");
    const win::POINT on = OnLinkOfRow(2);
    // Move reports the left button as held, but without a Down before it no drag is running, so
    // the move counts as hovering.
    Move(on);
    EXPECT_EQ(box->Hint(), "");
    EXPECT_EQ(box->Cursor(), cuHand);
    ASSERT_EQ(host->Hovers.size(), 1u);
    EXPECT_EQ(host->Hovers[0].WParam, 3u);
    // The reported position is the pointer's x rounded down to a multiple of the row height, and
    // the top of the row. With a pitch of 14, an x of 53 gives 53 / 14 * 14 = 42.
    const win::POINT screen = box->ClientToScreen({on.x / pitch * pitch, 2 * pitch});
    EXPECT_EQ(host->Hovers[0].LParam,
              win::MAKELPARAM(static_cast<win::WORD>(screen.x), static_cast<win::WORD>(screen.y)));
    // Leaving the link sends one more message, with both parameters 0.
    Move(OffLinks(2));
    EXPECT_EQ(box->Cursor(), cuDefault);
    ASSERT_EQ(host->Hovers.size(), 2u);
    EXPECT_EQ(host->Hovers[1].WParam, 0u);
    EXPECT_EQ(host->Hovers[1].LParam, 0);
}

TEST_F(LegendPanesMouseTest, ClickFollowsTheLinkPressedAndReleased)
{
    struct Case {
        const char* what;
        win::POINT press;
        win::POINT release;
        int32_t expected;
    };
    // A pressed link counts only if the release is on the same one. If the press hit no link, the
    // release alone decides: row 4 gives figure 5. The points are worked out while the text is at
    // the top, and no case scrolls it.
    const Case cases[] = {
        {"press and release on the same link", OnLinkOfRow(1), OnLinkOfRow(1), 2},
        {"release on another link", OnLinkOfRow(1), OnLinkOfRow(3), NoLink},
        {"release off the links", OnLinkOfRow(1), OffLinks(1), NoLink},
        {"press off the links, release on one", OffLinks(1), OnLinkOfRow(4), 5},
        {"release outside the pane", OnLinkOfRow(1), {-5, 5}, NoLink},
    };
    for (const Case& c : cases) {
        Down(c.press);
        // A press starts a drag even off the links; the release must clear both the start and the
        // pressed link, or the next case would begin with old state.
        EXPECT_NE(LegendDragState.DragStartY, kNoDrag);
        EXPECT_EQ(Up(c.release), c.expected) << c.what;
        EXPECT_EQ(LegendDragState.DragStartY, kNoDrag) << c.what;
        EXPECT_EQ(LegendDragState.PressedLink, NoLink) << c.what;
    }
}

TEST_F(LegendPanesMouseTest, ADragThatScrollsFollowsTheLinkUnderTheRelease)
{
    const win::POINT press = OnLinkOfRow(5);
    EXPECT_EQ(Down(press), 6);
    EXPECT_EQ(LegendDragState.PressedLink, 6);
    // Up by three rows: the text follows the pointer.
    Move({press.x, press.y - 3 * pitch});
    EXPECT_EQ(GetLegendRow(view), 3);
    EXPECT_EQ(LegendDragState.PressedLink, NoLink);
    EXPECT_EQ(box->Cursor(), cuGreif);
    EXPECT_EQ(Pixels(), FreshPaint());
    // Row 2 now shows line 5, linking to figure 6.
    EXPECT_EQ(Up({press.x, press.y - 3 * pitch}), 6);
    EXPECT_EQ(GetLegendRow(view), 3);
}

TEST_F(LegendPanesMouseTest, DragRowsRoundHalvesToEvenAndStayInTheRange)
{
    struct Case {
        int dy; // upwards, pixels
        int row;
    };
    // With a pitch of 15, moving up 23 pixels is 1.53 rows and gives 2, while 6 pixels are 0.4
    // rows and give 0. Moving down from the top stays at 0, and 30000 pixels stop at the bar's
    // maximum while the y still fits 16 bits.
    std::vector<Case> cases = {
        {2 * pitch, 2}, {pitch + pitch / 2 + 1, 2}, {pitch / 2 - 1, 0}, {-3 * pitch, 0}, {30000, vbar->Max()},
    };
    // Exact halves exist only for an even pitch. With 14, 7 pixels are 0.5 rows and give 0, 21 are
    // 1.5 and give 2, and 35 are 2.5 and also give 2.
    if (pitch % 2 == 0) {
        cases.push_back({pitch / 2, 0});
        cases.push_back({3 * pitch / 2, 2});
        cases.push_back({5 * pitch / 2, 2});
    }
    const int startY = 5 * pitch + 1;
    for (const Case& c : cases) {
        // The drag counts from the row shown at the press, so every case has to begin at row 0.
        SetLegendRow(view, 0);
        Down({3, startY});
        Move({3, startY - c.dy});
        EXPECT_EQ(GetLegendRow(view), c.row) << "dy " << c.dy << ", pitch " << pitch;
        Up({3, startY - c.dy});
    }
}

TEST_F(LegendPanesMouseTest, ScrollingByCodeMatchesAFreshPaint)
{
    // The steps vary in direction and length: one row down, six up, 28 down, then 30 back to the
    // top.
    for (int row : {7, 8, 2, 30, 0}) {
        SetLegendRow(view, static_cast<int16_t>(row));
        EXPECT_EQ(GetLegendRow(view), row);
        EXPECT_EQ(Pixels(), FreshPaint()) << "row " << row;
    }
    // A row past the end is cut to the bar's maximum.
    SetLegendRow(view, 32000);
    EXPECT_EQ(GetLegendRow(view), vbar->Max());
}

TEST_F(LegendPanesMouseTest, ScrollingUpdatesTheHoverAtThePointer)
{
    // The pointer rests on row 1's link; the text scrolls under it.
    const win::POINT on = OnLinkOfRow(1);
    PointerTo(on);
    host->Hovers.clear();
    vbar->SetPosition(4);
    ASSERT_FALSE(host->Hovers.empty());
    EXPECT_EQ(host->Hovers.back().WParam, 6u);
    EXPECT_EQ(legend::MousePoint.x, on.x);
    EXPECT_EQ(legend::MousePoint.y, on.y);
    EXPECT_EQ(box->Cursor(), cuHand);
}

TEST_F(LegendPanesMouseTest, LabelLinksAreToldApart)
{
    ShowLegend(view, 3, kLegendModeFigure);
    EXPECT_FALSE(LabelLinkAt(view, 5, 5));
    ShowLegend(view, 2, kLegendModeFigure);
    ASSERT_EQ(view->Links.size(), 1u);
    const win::POINT on{view->Links[0].StartX + 3, pitch / 2};
    // Label links come back as the negated row, here -5 for row 5, while figure links are positive
    // or 0.
    EXPECT_EQ(legend::LegendLinkAt(view, static_cast<int16_t>(on.x), static_cast<int16_t>(on.y)), -5);
    EXPECT_TRUE(LabelLinkAt(view, static_cast<int16_t>(on.x), static_cast<int16_t>(on.y)));
    ShowLegend(view, 1, kLegendModeFigure);
    const win::POINT figure = OnLinkOfRow(0);
    EXPECT_FALSE(LabelLinkAt(view, static_cast<int16_t>(figure.x), static_cast<int16_t>(figure.y)));
}

TEST_F(LegendPanesMouseTest, PlainTextHasNoMarkup)
{
    ShowLegend(view, 2, kLegendModeFigure);
    EXPECT_EQ(GetLegendPlainText(view), "Short label text");
}

// Checks the decision functions on their own, without a window: the release asks for a figure, the
// press for a label row.
TEST(LegendPaneActions, ClicksAskForFiguresAndLabelRows)
{
    using Id = TLegendPaneId;
    using A = TLegendPaneAction;
    const A none{};
    // The flags differ by pane: the tables pane also asks for the table, and the illustration pane
    // does not ask for the figure page, since it lies on it.
    const auto go = [](int32_t figure, bool table, bool page) {
        return A{.Kind = A::GotoFigure, .Figure = figure, .ShowTable = table, .ShowFigurePage = page};
    };
    struct Case {
        Id pane;
        TLegendPaneLink link;
        A up;
    };
    const int32_t count = 10;
    // Link 0 is followed in the index and tables panes but ignored in the contents and
    // illustration panes. With a count of 10, figure 9 is the last one accepted.
    const Case cases[] = {
        {Id::Contents, {3, false}, go(3, false, true)},
        {Id::Contents, {0, false}, none},
        {Id::Illustration, {3, false}, go(3, false, false)},
        {Id::Illustration, {0, false}, none},
        {Id::Index, {0, false}, go(0, false, true)},
        {Id::Tables, {0, false}, go(0, true, true)},
        {Id::Tables, {9, false}, go(9, true, true)},
        // Outside the atlas, no link, label links: nothing.
        {Id::Tables, {10, false}, none},
        {Id::Tables, {65535, false}, none},
        {Id::Index, {-1, false}, none},
        {Id::Index, {NoLink, false}, none},
        {Id::Index, {0, true}, none},
        {Id::Illustration, {-2, true}, none},
        {Id::Contents, {1234501, false}, none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LegendPaneUpAction(c.pane, c.link, count), c.up)
            << "pane " << int(c.pane) << ", link " << c.link.Link << (c.link.Label ? " (label)" : "");

    struct DownCase {
        Id pane;
        TLegendPaneLink link;
        // A row of -1 stands for no action expected.
        int32_t row;
    };
    // Only the illustration pane selects labels. Link 0 can mean figure 0 or label row 0, so the
    // label flag has to tell them apart. The list has 4 rows here, so -2 selects row 2, while -4
    // would be row 4, one past the last.
    const DownCase downs[] = {
        {Id::Illustration, {-2, true}, 2},  {Id::Illustration, {0, true}, 0},
        {Id::Illustration, {-4, true}, -1}, {Id::Illustration, {-2000000, true}, -1},
        {Id::Illustration, {0, false}, -1}, {Id::Illustration, {NoLink, false}, -1},
        {Id::Contents, {-2, true}, -1},     {Id::Index, {-2, true}, -1},
    };
    for (const DownCase& d : downs) {
        const A action = LegendPaneDownAction(d.pane, d.link, 4);
        const A expected = d.row < 0 ? none : A{.Kind = A::SelectLabel, .Row = d.row};
        EXPECT_EQ(action, expected)
            << "pane " << int(d.pane) << ", link " << d.link.Link;
    }
}

} // namespace
} // namespace zafirel
