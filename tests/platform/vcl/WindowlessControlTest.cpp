// Windowless controls inside a windowed parent: mouse routing and capture,
// double clicks, painting, the canvas outside painting, cursors and dump.

#include "ControlTestSupport.h"

#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Screen.h"

#include "platform/gdi/Bitmap.h"
#include "platform/user/Cursors.h"
#include "platform/user/Inspection.h"
#include "platform/user/VirtualKeys.h"

#include <memory>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// Drives a paint box on a host window with simulated mouse input and reads back event logs,
// cursors and screen pixels. MouseLog hooks the mouse events of the controls it watches and writes
// them as text into one list, so that one comparison covers receiver, coordinates and order.
// WindowlessTest builds a new host for each test and notes where its client area lies on the
// screen, because the pointer helpers take screen points while the events report points relative
// to the control.
struct MouseLog {
    std::vector<std::string> events;

    // The handlers keep a pointer to this log, so it must stay where it is while events are to be
    // recorded. Several controls can share one log; the name at the head of each entry tells them
    // apart.
    void Watch(TControl* c, const std::string& name)
    {
        c->OnMouseDown = [this, name](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            events.push_back(name + " down " + std::to_string(b) + (s.Contains(ssDouble) ? " double " : " ") +
                             std::to_string(x) + "," + std::to_string(y));
        };
        c->OnMouseMove = [this, name](TObject*, TShiftState s, int x, int y) {
            events.push_back(name + " move " + std::to_string(x) + "," + std::to_string(y) +
                             (s.Contains(ssLeft) ? " left" : ""));
        };
        c->OnMouseUp = [this, name](TObject*, TMouseButton b, TShiftState, int x, int y) {
            events.push_back(name + " up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
        };
        c->OnClick = [this, name](TObject*) { events.push_back(name + " click"); };
        c->OnDblClick = [this, name](TObject*) { events.push_back(name + " dblclick"); };
    }
};

class WindowlessTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        host = std::make_unique<THostWindow>(nullptr);
        host->SetColor(clWhite);
        // The host is both owner and parent of the box, so the box is freed together with it and
        // is never deleted here.
        box = new TPaintBox(host.get());
        box->SetName("pbBox");
        box->SetBounds(20, 30, 50, 40);
        box->SetParent(host.get());
        host->HandleNeeded();
        Pump();
        // Read only after the window exists and its messages have been handled. It is a snapshot:
        // a test that moves the host has to read it again before using At.
        origin = host->ClientOrigin();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the host and its controls go while the base fixture is still in
        // place.
        host.reset();
        ControlTest::TearDown();
    }
    // A point of the host's client area on the screen.
    win::POINT At(int x, int y) const { return {origin.x + x, origin.y + y}; }
    void MoveIn(int x, int y) { MoveTo(At(x, y).x, At(x, y).y); }

    std::unique_ptr<THostWindow> host;
    TPaintBox* box = nullptr;
    win::POINT origin;
};

TEST_F(WindowlessTest, PressDragAndReleaseGoToThePressedControlWhereverThePointerIs)
{
    MouseLog log;
    log.Watch(box, "box");
    log.Watch(host.get(), "host");
    MoveIn(25, 35);
    Press();
    MoveIn(300, 200); // far outside the box, still in the host
    // Seen from the box at 20,30 this point is -10 - 20 = -30 across and 500 - 30 = 470 down;
    // events of a captured mouse carry such negative coordinates unchanged.
    MoveTo(origin.x - 10, origin.y + 500); // outside the host window
    Release();
    // The host is watched too but logs nothing, because the press captured the mouse for the box.
    // The release outside the box gives an up event and no click.
    EXPECT_EQ(log.events, (std::vector<std::string>{
                              "box move 5,5", "box down 0 5,5", "box move 280,170 left", "box move -30,470 left",
                              "box up 0 -30,470"}));
    EXPECT_EQ(TControl::CaptureControl(), nullptr);

    // Released inside, it is a click; the host gets what falls beside the box.
    log.events.clear();
    MoveIn(30, 40);
    Press();
    Release();
    MoveIn(200, 10);
    Press();
    Release();
    EXPECT_EQ(log.events, (std::vector<std::string>{"box move 10,10", "box down 0 10,10", "box up 0 10,10",
                                                    "box click", "host move 200,10", "host down 0 200,10",
                                                    "host up 0 200,10", "host click"}));
}

TEST_F(WindowlessTest, SecondPressIsADoubleClickOnlyOnTheSameControl)
{
    auto* other = new TPaintBox(host.get());
    other->SetBounds(80, 30, 50, 40);
    other->SetParent(host.get());
    MouseLog log;
    log.Watch(box, "box");
    log.Watch(other, "other");
    MoveIn(25, 35);
    Press();
    Release();
    Press();
    Release();
    // The second press raises the double click before its own down event, and its release does not
    // raise another click.
    EXPECT_EQ(log.events, (std::vector<std::string>{"box move 5,5", "box down 0 5,5", "box up 0 5,5", "box click",
                                                    "box dblclick", "box down 0 double 5,5", "box up 0 5,5"}));
    // Two quick presses on neighbouring controls of one window are two presses.
    log.events.clear();
    // Lets the double-click time run out, so that the next press is not paired with the ones
    // above.
    Wait(600);
    // Column 69 is the last of the box (20 + 50 - 1) and 80 the first of its neighbour, which the
    // events report as 49 and 0.
    MoveIn(69, 35);
    Press();
    Release();
    MoveIn(80, 35);
    Press();
    Release();
    EXPECT_EQ(log.events, (std::vector<std::string>{"box move 49,5", "box down 0 49,5", "box up 0 49,5", "box click",
                                                    "other move 0,5", "other down 0 0,5", "other up 0 0,5",
                                                    "other click"}));
}

TEST_F(WindowlessTest, DisabledOrHiddenControlLeavesTheMouseToItsParent)
{
    MouseLog log;
    log.Watch(box, "box");
    log.Watch(host.get(), "host");
    box->SetEnabled(false);
    ClickAt(At(25, 35).x, At(25, 35).y);
    box->SetEnabled(true);
    box->SetVisible(false);
    Wait(600);
    // One pixel further right than the first click, so the entries of the hidden case can be told
    // from those of the disabled case.
    ClickAt(At(26, 35).x, At(26, 35).y);
    // The points are the host's own: 25,35 here, where the box would have reported 5,5.
    EXPECT_EQ(log.events, (std::vector<std::string>{"host move 25,35", "host down 0 25,35", "host up 0 25,35",
                                                    "host click", "host move 26,35", "host down 0 26,35",
                                                    "host up 0 26,35", "host click"}));
}

TEST_F(WindowlessTest, ParentPaintsItsWindowlessChildrenOverItsBackground)
{
    box->OnPaint = [this](TObject*) {
        box->Canvas()->Brush()->SetColor(clRed);
        box->Canvas()->FillRect({0, 0, 50, 40});
    };
    box->Invalidate();
    // Invalidate only marks the area; Update paints it at once, so the pixels can be read without
    // pumping messages.
    host->Update();
    // The box covers columns 20 to 69 and rows 30 to 69. The four points are its first and last
    // pixel and the nearest ones outside it to the right and left.
    EXPECT_EQ(ScreenPixel(At(20, 30).x, At(20, 30).y), win::COLORREF{clRed});
    EXPECT_EQ(ScreenPixel(At(69, 69).x, At(69, 69).y), win::COLORREF{clRed});
    EXPECT_EQ(ScreenPixel(At(70, 30).x, At(70, 30).y), win::COLORREF{clWhite});
    EXPECT_EQ(ScreenPixel(At(19, 30).x, At(19, 30).y), win::COLORREF{clWhite});

    // Moved, the old place gets the background again.
    box->SetLeft(200);
    host->Update();
    EXPECT_EQ(ScreenPixel(At(20, 30).x, At(20, 30).y), win::COLORREF{clWhite});
    EXPECT_EQ(ScreenPixel(At(200, 30).x, At(200, 30).y), win::COLORREF{clRed});
}

TEST_F(WindowlessTest, OpaqueControlIsNotErasedAndDrawingOutsidePaintStays)
{
    // An opaque control answers for its whole area, so the parent leaves its background out there.
    // With the empty OnPaint below, whatever was drawn before stays visible.
    box->SetControlStyle(box->ControlStyle() + csOpaque);
    box->OnPaint = [](TObject*) {}; // paints nothing: what was there stays
    TCanvas* canvas = box->Canvas();
    canvas->Brush()->SetColor(clBlue);
    canvas->FillRect({0, 0, 100, 100}); // clipped to the box
    EXPECT_EQ(ScreenPixel(At(20, 30).x, At(20, 30).y), win::COLORREF{clBlue});
    // This point lies inside the 100 by 100 rectangle but just beyond the box, whose last pixel is
    // 69,69.
    EXPECT_EQ(ScreenPixel(At(70, 70).x, At(70, 70).y), win::COLORREF{clWhite});
    host->Invalidate();
    host->Update();
    // The repaint of the host has kept the blue, while the host's own area beside the box is white
    // as before.
    EXPECT_EQ(ScreenPixel(At(40, 50).x, At(40, 50).y), win::COLORREF{clBlue});
    EXPECT_EQ(ScreenPixel(At(10, 10).x, At(10, 10).y), win::COLORREF{clWhite});
}

TEST_F(WindowlessTest, CursorFollowsTheControlUnderThePointerUnlessTheScreenOverridesIt)
{
    win::HCURSOR hand = win::LoadCursor(nullptr, win::IDC_HAND);
    // Controls name a cursor by its slot number in the screen's table, so the slot is filled
    // before the box refers to it.
    Screen()->SetCursors(1, hand);
    box->SetCursor(1);
    MoveIn(25, 35);
    EXPECT_EQ(win::GetCursor(), hand);
    MoveIn(200, 200);
    EXPECT_EQ(win::GetCursor(), win::LoadCursor(nullptr, win::IDC_ARROW));

    MoveIn(25, 35);
    // The override shows at once, without a mouse move, and the move within the box below does not
    // bring the box's own cursor back.
    Screen()->SetCursor(crHourGlass);
    EXPECT_EQ(win::GetCursor(), win::LoadCursor(nullptr, win::IDC_WAIT));
    MoveIn(26, 36);
    EXPECT_EQ(win::GetCursor(), win::LoadCursor(nullptr, win::IDC_WAIT));
    // Setting the default lifts the override, and the cursor of the control under the resting
    // pointer returns immediately.
    Screen()->SetCursor(crDefault);
    EXPECT_EQ(win::GetCursor(), hand);

    // An empty slot is the arrow.
    box->SetCursor(6);
    MoveIn(27, 36);
    EXPECT_EQ(win::GetCursor(), win::LoadCursor(nullptr, win::IDC_ARROW));
}

TEST_F(WindowlessTest, TheScreenDestroysTheCursorASlotNoLongerHolds)
{
    // One bit per pixel: 32 rows of 4 bytes each. The picture does not matter, since the test only
    // asks whether a cursor still exists.
    const uint8_t andPlane[32 * 4] = {};
    const uint8_t xorPlane[32 * 4] = {};
    auto make = [&] { return win::CreateCursor(nullptr, 0, 0, 32, 32, andPlane, xorPlane); };
    const win::HCURSOR first = make(), second = make(), third = make();
    zf::user::CursorPixels pixels;
    Screen()->SetCursors(1, first);
    Screen()->SetCursors(2, second);
    // The same cursor now sits in two slots, so it may be destroyed only when the second of them
    // lets it go.
    Screen()->SetCursors(3, second);
    Screen()->SetCursors(1, first); // the same again: kept
    // GetCursorPixels serves as the probe here: it succeeds while the cursor exists and fails once
    // it has been destroyed.
    EXPECT_TRUE(zf::user::GetCursorPixels(first, &pixels));
    Screen()->SetCursors(1, third);
    EXPECT_FALSE(zf::user::GetCursorPixels(first, &pixels)) << "replaced: destroyed";
    Screen()->SetCursors(2, third);
    EXPECT_TRUE(zf::user::GetCursorPixels(second, &pixels)) << "slot 3 still shows it";
    Screen()->SetCursors(3, nullptr);
    EXPECT_FALSE(zf::user::GetCursorPixels(second, &pixels));
    // A standard cursor is never destroyed.
    const win::HCURSOR hand = win::LoadCursor(nullptr, win::IDC_HAND);
    // Slot 1 gives up the third cursor here, but slot 2 still holds it until it is emptied below.
    Screen()->SetCursors(1, hand);
    Screen()->SetCursors(1, nullptr);
    Screen()->SetCursors(2, nullptr);
    EXPECT_TRUE(zf::user::GetCursorPixels(hand, &pixels));
}

TEST_F(WindowlessTest, DumpListsWindowlessControlsWithTheirNamesAndScreenBounds)
{
    host->SetName("Host");
    // SetUp made the window before the host had a name, so it is made again ahead of the
    // inspection.
    host->RecreateWnd();
    auto* hidden = new TPaintBox(host.get());
    hidden->SetName("pbHidden");
    hidden->SetParent(host.get());
    hidden->SetVisible(false);
    std::vector<zf::user::InspectedControl> windows = zf::user::InspectWindows();
    // Points into the vector above, so that vector must stay unchanged while the entry is in use.
    const zf::user::InspectedControl* hostEntry = nullptr;
    for (const auto& w : windows) {
        if (w.name == "Host")
            hostEntry = &w;
    }
    ASSERT_NE(hostEntry, nullptr);
    EXPECT_EQ(hostEntry->className, "THostWindow");
    ASSERT_EQ(hostEntry->children.size(), 2u);
    // The control added last comes first in the list, so pbHidden precedes pbBox. A hidden control
    // is listed too, only marked as not visible.
    const auto& front = hostEntry->children[0];
    // A windowless control has no window of its own, hence no handle.
    EXPECT_EQ(front.handle, nullptr);
    EXPECT_EQ(front.className, "TPaintBox");
    EXPECT_EQ(front.name, "pbHidden");
    EXPECT_FALSE(front.visible);
    const auto& boxEntry = hostEntry->children[1];
    EXPECT_EQ(boxEntry.name, "pbBox");
    EXPECT_TRUE(boxEntry.visible);
    // Screen coordinates with right and bottom exclusive: 20 + 50 and 30 + 40 both give 70.
    EXPECT_EQ(boxEntry.rect, (win::RECT{origin.x + 20, origin.y + 30, origin.x + 70, origin.y + 70}));

    // Script points find it by name.
    auto area = zf::user::FindNamedClientArea("pbBox");
    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(area->left, origin.x + 20);
    // Unlike the dump, the search by name passes over a hidden control.
    EXPECT_FALSE(zf::user::FindNamedClientArea("pbHidden").has_value());
}

} // namespace
} // namespace zf::test
