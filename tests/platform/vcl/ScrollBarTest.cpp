// Scroll bars: the layout of their parts, the control's range and events,
// the mouse with auto-repeat on the clock, the thumb, the keys, the look,
// and the bars built into a control's frame.

#include "ControlTestSupport.h"

#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/ScrollBarFrame.h"

#include "platform/gdi/Colors.h"
#include "platform/user/HitTest.h"
#include "platform/user/Messages.h"
#include "platform/user/Messaging.h"
#include "platform/user/Mouse.h"
#include "platform/user/VirtualKeys.h"

#include <memory>
#include <string>
#include <vector>

namespace zf::test {
namespace {

using namespace vcl;

// Tests scroll bars on three levels: the bare arithmetic of TScrollBarLayout, the TScrollBar
// control, and TScrollBarFrame, which puts bars into another control's frame. The layout tests
// need no window; the others build a host window, send it mouse, key and timer input, and read
// back positions, logged events and screen pixels. Many expected numbers rest on one geometry: a
// bar of 16 x 100 has two arrows of 16, a track of 68 and a thumb of 16, which leaves 52 pixels of
// travel from 16 to 68.
constexpr win::COLORREF kFace = 0xC0C0C0;
// These colours are all greys, with equal red, green and blue bytes, so the byte order of a
// COLORREF makes no difference when they are compared with screen pixels.
constexpr win::COLORREF kWhite = 0xFFFFFF;
constexpr win::COLORREF kBlack = 0x000000;
constexpr win::COLORREF kShadow = 0x808080;

// Compares the thumb and the lower or right arrow with rectangles worked out by hand. For position
// 50 of 0..100 the thumb starts at 16 + 52 * 50 / 100 = 42. An empty thumb rectangle stands for a
// bar that shows none.
TEST(ScrollBarLayoutTest, PartsFollowSizeRangeAndPosition)
{
    struct Case {
        const char* what;
        win::RECT bounds;
        TScrollBarRange range;
        win::RECT thumb;
        win::RECT lineDown;
    };
    // With a page the thumb's length is the page's share of the track: 68 * 50 / 100 = 34, so
    // 16..50. The last position is then 99 - 50 + 1 = 50, which puts the thumb at 50..84. A page
    // of 1 in 10000 would give less than a pixel, so the length stops at 8. Arrows are as long as
    // the bar is thick until two no longer fit: a bar of 20 gives each arrow 10.
    const Case cases[] = {
        {"top", {0, 0, 16, 100}, {0, 100, 0}, {0, 16, 16, 32}, {0, 84, 16, 100}},
        {"middle", {0, 0, 16, 100}, {0, 100, 50}, {0, 42, 16, 58}, {0, 84, 16, 100}},
        {"bottom", {0, 0, 16, 100}, {0, 100, 100}, {0, 68, 16, 84}, {0, 84, 16, 100}},
        {"position outside the range is drawn at its end", {0, 0, 16, 100}, {0, 100, 400}, {0, 68, 16, 84}, {0, 84, 16, 100}},
        {"horizontal", {10, 5, 110, 21}, {0, 10, 5}, {52, 5, 68, 21}, {94, 5, 110, 21}},
        {"narrow bar, square arrows", {0, 0, 13, 52}, {0, 10, 0}, {0, 13, 13, 26}, {0, 39, 13, 52}},
        {"too short for a thumb", {0, 0, 16, 40}, {0, 10, 0}, {}, {0, 24, 16, 40}},
        {"too short for whole arrows", {0, 0, 16, 20}, {0, 10, 0}, {}, {0, 10, 16, 20}},
        {"one position: no thumb", {0, 0, 16, 100}, {5, 5, 5}, {}, {0, 84, 16, 100}},
        {"upside-down range: no thumb", {0, 0, 16, 100}, {10, 3, 10}, {}, {0, 84, 16, 100}},
        {"disabled: no thumb", {0, 0, 16, 100}, {0, 100, 50, 0, false}, {}, {0, 84, 16, 100}},
        {"page: proportional thumb", {0, 0, 16, 100}, {0, 99, 0, 50}, {0, 16, 16, 50}, {0, 84, 16, 100}},
        {"page at the end", {0, 0, 16, 100}, {0, 99, 50, 50}, {0, 50, 16, 84}, {0, 84, 16, 100}},
        {"tiny page: shortest thumb", {0, 0, 16, 100}, {0, 9999, 0, 1}, {0, 16, 16, 24}, {0, 84, 16, 100}},
    };
    for (const Case& c : cases) {
        // The case table has no kind field; the longer side decides it, so only the 100 x 16 case
        // is horizontal.
        TScrollBarLayout l(c.bounds, c.bounds.Width() > c.bounds.Height() ? sbHorizontal : sbVertical, c.range);
        EXPECT_EQ(l.Thumb(), c.thumb) << c.what;
        EXPECT_EQ(l.LineDown(), c.lineDown) << c.what;
        EXPECT_EQ(l.HasThumb(), c.thumb.right > c.thumb.left) << c.what;
    }
}

// Part rectangles exclude their right and bottom edges: with the thumb at 42..58, y 42 is still
// the thumb and y 58 already pages down, and x 16 lies outside a bar 16 wide. The loop then turns
// positions into thumb starts and back.
TEST(ScrollBarLayoutTest, HitTestAndThumbPositionsRoundTrip)
{
    TScrollBarLayout l({0, 0, 16, 100}, sbVertical, {0, 100, 50});
    EXPECT_EQ(l.HitTest({8, 2}), TScrollBarPart::LineUp);
    EXPECT_EQ(l.HitTest({8, 20}), TScrollBarPart::PageUp);
    EXPECT_EQ(l.HitTest({8, 42}), TScrollBarPart::Thumb);
    EXPECT_EQ(l.HitTest({8, 58}), TScrollBarPart::PageDown);
    EXPECT_EQ(l.HitTest({8, 99}), TScrollBarPart::LineDown);
    EXPECT_EQ(l.HitTest({16, 50}), TScrollBarPart::None);
    for (int position = 0; position <= 100; ++position) {
        TScrollBarLayout at({0, 0, 16, 100}, sbVertical, {0, 100, position});
        int back = at.PositionForThumbAt(at.ThumbStart());
        // 52 pixels for 100 positions: each pixel stands for about two.
        EXPECT_NEAR(back, position, 1) << position;
    }
    // Thumb starts beyond the track give the end of the range, which is what a drag far past the
    // bar relies on.
    EXPECT_EQ(l.PositionForThumbAt(-500), 0);
    EXPECT_EQ(l.PositionForThumbAt(500), 100);
    // The widest range there is.
    TScrollBarLayout wide({0, 0, 16, 100}, sbVertical, {INT32_MIN, INT32_MAX, 0});
    // The span of this range is 2^32 - 1, too large for a 32-bit int, so the layout must calculate
    // in something wider. Position 0 is half way, 26 of 52 pixels, and the two ends must come back
    // exactly.
    EXPECT_EQ(wide.Thumb(), (win::RECT{0, 42, 16, 58}));
    EXPECT_EQ(wide.PositionForThumbAt(16), INT32_MIN);
    EXPECT_EQ(wide.PositionForThumbAt(68), INT32_MAX);
}

// Writes both events of a bar into one list, so a test can check their order as well as their
// values. The handlers keep a pointer to this log, so it must outlive the bar or at least the last
// event the bar raises.
struct ScrollLog {
    std::vector<std::string> events;
    void Watch(TScrollBar* bar)
    {
        // The code is logged as its number: 1 is a line down, 5 a thumb being tracked, 4 the thumb
        // let go, 8 the end of the scroll. The position is the one proposed, as OnScroll comes
        // before the bar moves.
        bar->OnScroll = [this](TObject*, TScrollCode code, int& pos) {
            events.push_back("scroll " + std::to_string(code) + " " + std::to_string(pos));
        };
        bar->OnChange = [this, bar](TObject*) { events.push_back("change " + std::to_string(bar->Position())); };
    }
};

// Puts a vertical bar of 16 x 100 on a white host window. The host owns the bar, so bar dangles
// once the host is reset. Points passed to the helpers are client coordinates of the bar, and the
// tests start at position 0 in the range 0..100.
class ScrollBarTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        host = std::make_unique<THostWindow>(nullptr);
        host->SetColor(clWhite);
        bar = new TScrollBar(host.get());
        bar->SetKind(sbVertical);
        bar->SetBounds(20, 10, 16, 100);
        bar->SetLargeChange(10);
        bar->SetParent(host.get());
        host->HandleNeeded();
        Pump();
        // Watching starts last, so nothing that happens during the set-up gets into the log.
        log.Watch(bar);
    }
    void TearDown() override
    {
        host.reset();
        ControlTest::TearDown();
    }
    win::POINT On(int x, int y) { return bar->ClientToScreen({x, y}); }
    void MoveOn(int x, int y) { MoveTo(On(x, y).x, On(x, y).y); }
    uint32_t PixelOn(int x, int y) { return ScreenPixel(On(x, y).x, On(x, y).y); }

    std::unique_ptr<THostWindow> host;
    TScrollBar* bar = nullptr;
    ScrollLog log;
};

// The steps share one bar and run in order, each starting from the position the one before left
// behind. Adding or moving a step therefore changes the expected values after it.
TEST_F(ScrollBarTest, PositionIsHeldToTheRangeAndChangeFiresOnlyWhenItMoves)
{
    struct Step {
        const char* what;
        std::function<void(TScrollBar*)> act;
        int position;
        int changes;
    };
    // SetParams takes position, Min and Max. Lowering Max counts two changes: the move from 0 to
    // 80, then the pull back to 50. With Min 10 above Max 3 the position is held at Min, and the
    // last step leaves the position at 0, so OnChange stays quiet.
    const Step steps[] = {
        {"past Max", [](TScrollBar* b) { b->SetPosition(150); }, 100, 1},
        {"same again", [](TScrollBar* b) { b->SetPosition(100); }, 100, 0},
        {"below Min", [](TScrollBar* b) { b->SetPosition(-7); }, 0, 1},
        {"Max lowered under the position", [](TScrollBar* b) { b->SetPosition(80); b->SetMax(50); }, 50, 2},
        {"Min raised over the position", [](TScrollBar* b) { b->SetMin(60); }, 60, 1},
        {"upside-down range holds at Min", [](TScrollBar* b) { b->SetParams(5, 10, 3); }, 10, 1},
        {"negative Max with Min 0", [](TScrollBar* b) { b->SetParams(0, 0, -1); }, 0, 1},
        {"range without a move", [](TScrollBar* b) { b->SetParams(0, 0, 40); }, 0, 0},
    };
    for (const Step& s : steps) {
        int changes = 0;
        bar->OnChange = [&changes](TObject*) { ++changes; };
        s.act(bar);
        EXPECT_EQ(bar->Position(), s.position) << s.what;
        EXPECT_EQ(changes, s.changes) << s.what;
    }
    EXPECT_EQ(bar->Max(), 40);
    // Steps below 1 are raised to 1; a zero or negative step would make the arrows stand still or
    // run backwards.
    bar->SetLargeChange(0);
    bar->SetSmallChange(-3);
    EXPECT_EQ(bar->LargeChange(), 1);
    EXPECT_EQ(bar->SmallChange(), 1);
}

// The press scrolls at once, the first repeat comes after 300 ms and the others every 50 ms. So
// 300 ms gives position 2, and 100 ms more gives 4. Leaving the arrow keeps the press alive but
// adds nothing; 100 ms back on it gives two more steps, 6.
TEST_F(ScrollBarTest, ArrowScrollsALineAndRepeatsWhileHeldOnIt)
{
    MoveOn(8, 92);
    Press();
    EXPECT_EQ(bar->Position(), 1);
    Wait(299);
    EXPECT_EQ(bar->Position(), 1) << "the first pause";
    Wait(1);
    EXPECT_EQ(bar->Position(), 2);
    Wait(100);
    EXPECT_EQ(bar->Position(), 4) << "then every 50 ms";
    // Off the arrow the repeat pauses; back on, it goes on.
    MoveOn(8, 60);
    Wait(200);
    EXPECT_EQ(bar->Position(), 4);
    MoveOn(8, 90);
    Wait(100);
    EXPECT_EQ(bar->Position(), 6);
    Release();
    Wait(200);
    EXPECT_EQ(bar->Position(), 6);
    EXPECT_EQ(log.events.front(), "scroll 1 1");
    EXPECT_EQ(log.events[1], "change 1");
    // The release adds no step; it only reports the end of the scroll with the final position.
    EXPECT_EQ(log.events.back(), "scroll 8 6");
}

// Each page step moves by LargeChange, 10 here. At position 50 the thumb covers 42..58 and the
// pointer at 60 is still below it, so one more step follows and then paging stops. The long wait
// would be enough to run on to 100 if it did not.
TEST_F(ScrollBarTest, TrackPagesUntilTheThumbReachesThePointer)
{
    MoveOn(8, 60);
    Press();
    EXPECT_EQ(bar->Position(), 10);
    Wait(2000);
    Release();
    // Position 60 puts the thumb (47..63) under the pointer at 60.
    EXPECT_EQ(bar->Position(), 60);
    MoveOn(8, 20);
    Press();
    Release();
    EXPECT_EQ(bar->Position(), 50);
}

// The pointer keeps its distance from the thumb's start during the drag. Grabbed 4 pixels in and
// moved to 46, the thumb starts at 42, which is position 50. At 400 the pointer is far below the
// bar, yet the drag goes on and stops at Max. The release raises no change, since tracking has
// already moved the position.
TEST_F(ScrollBarTest, ThumbDragReportsTrackThenPositionThenEnd)
{
    MoveOn(8, 20); // 4 pixels into the thumb at 16..32
    Press();
    MoveOn(8, 46); // thumb start 42: 26 of 52 pixels
    EXPECT_EQ(bar->Position(), 50);
    MoveOn(8, 400);
    Release();
    EXPECT_EQ(bar->Position(), 100);
    EXPECT_EQ(log.events, (std::vector<std::string>{"scroll 5 50", "change 50", "scroll 5 100", "change 100",
                                                    "scroll 4 100", "scroll 8 100"}));
}

// OnScroll gets the new position by reference before it is applied, so what the handler writes
// there is where the bar goes: 42 and not 1.
TEST_F(ScrollBarTest, ScrollHandlerCanRedirectTheStep)
{
    bar->OnScroll = [](TObject*, TScrollCode code, int& pos) {
        if (code == scLineDown)
            pos = 42;
    };
    ClickAt(On(8, 92).x, On(8, 92).y);
    EXPECT_EQ(bar->Position(), 42);
}

// The keys build on each other: Down and Right each add a line, Page Down adds 10, and Up and Page
// Up take the same steps back. End and Home jump to the ends of the range.
TEST_F(ScrollBarTest, KeysScrollWhenFocused)
{
    bar->SetFocus();
    struct Case {
        win::UINT vk;
        int position;
    };
    const Case cases[] = {{win::VK_DOWN, 1}, {win::VK_RIGHT, 2}, {win::VK_NEXT, 12}, {win::VK_UP, 11},
                          {win::VK_PRIOR, 1}, {win::VK_END, 100}, {win::VK_HOME, 0}};
    for (const Case& c : cases) {
        Key(c.vk);
        EXPECT_EQ(bar->Position(), c.position) << c.vk;
    }
    EXPECT_EQ(log.events[0], "scroll 1 1");
    EXPECT_EQ(log.events[2], "scroll 8 1") << "the key's release ends the scroll";
}

// First the bar is disabled, then enabled with Max below Min, which leaves it nowhere to go.
// SetParams causes no change event either, because the position was already 0.
TEST_F(ScrollBarTest, DisabledOrEmptyBarIgnoresTheMouse)
{
    bar->SetEnabled(false);
    ClickAt(On(8, 92).x, On(8, 92).y);
    bar->SetEnabled(true);
    bar->SetParams(0, 0, -5);
    ClickAt(On(8, 92).x, On(8, 92).y);
    EXPECT_EQ(bar->Position(), 0);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ScrollBarTest, PaintsArrowsTrackAndThumbAndThePressedArrow)
{
    // Up arrow: raised face with the triangle's tip at (7, 6).
    EXPECT_EQ(PixelOn(7, 6), kBlack);
    EXPECT_EQ(PixelOn(11, 10), kFace);
    EXPECT_EQ(PixelOn(1, 1), kWhite);
    // Thumb at 16..32, then the dithered track.
    EXPECT_EQ(PixelOn(8, 24), kFace);
    // The track alternates white and face colour like a chessboard, so each neighbour across or
    // down has the other colour.
    EXPECT_EQ(PixelOn(0, 32), kWhite);
    EXPECT_EQ(PixelOn(1, 32), kFace);
    EXPECT_EQ(PixelOn(0, 33), kFace);

    // Held, the down arrow is flat in the shadow colour and its triangle moves.
    MoveOn(8, 92);
    Press();
    EXPECT_EQ(PixelOn(0, 84), kShadow);
    EXPECT_EQ(PixelOn(1, 85), kFace);
    // While pressed, the triangle is drawn one pixel right and down: its tip goes from (7, 93) to
    // (8, 94).
    EXPECT_EQ(PixelOn(8, 94), kBlack);
    Release();
    EXPECT_EQ(PixelOn(0, 84), kFace);
    EXPECT_EQ(PixelOn(1, 85), kWhite);
    EXPECT_EQ(PixelOn(7, 93), kBlack);

    // Disabled: no thumb, embossed triangles.
    bar->SetEnabled(false);
    EXPECT_EQ(PixelOn(7, 6), kShadow);
    EXPECT_EQ(PixelOn(11, 10), kWhite);
    // Neighbouring pixels of the dither differ, while on a thumb's face they would be equal.
    EXPECT_NE(PixelOn(8, 24), PixelOn(9, 24)) << "track where the thumb was";
}

// A control with bars in its frame, as grids and list boxes have them.
class TFramedBox : public TCustomControl {
public:
    explicit TFramedBox(TComponent* owner) : TCustomControl(owner), frame(*this)
    {
        // An event is logged as kind, code and position, where the kind is 1 for the vertical bar.
        frame.OnScroll = [this](TScrollBarKind kind, TScrollCode code, int pos) {
            events.push_back(std::to_string(kind) + " " + std::to_string(code) + " " + std::to_string(pos));
        };
    }
    void WndProc(TMessage& msg) override
    {
        // The frame sees each message first, and only what it leaves goes to the control. With the
        // order reversed, the base class would answer hit tests and painting of the frame before
        // the bars could.
        if (!frame.HandleMessage(msg))
            TCustomControl::WndProc(msg);
    }
    win::RECT ClientRect() override
    {
        // Before there is a window, the client size is worked out from Width and Height and moved
        // to the origin. A box of 120 x 80 with the sunken border and no bars gives 118 x 78.
        if (HandleAllocated())
            return TCustomControl::ClientRect();
        win::RECT c = frame.ClientRectFor(Width(), Height());
        return {0, 0, c.right - c.left, c.bottom - c.top};
    }

    TScrollBarFrame frame;
    std::vector<std::string> events;
};

// Holds a box of 120 x 80 with a one-pixel sunken border and, at first, no bars. Tests switch the
// bars on themselves, and the host owns the box.
class ScrollBarFrameTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        host = std::make_unique<THostWindow>(nullptr);
        box = new TFramedBox(host.get());
        box->SetBounds(10, 10, 120, 80);
        box->SetParent(host.get());
        box->frame.SetBorder(TFrameBorder::Sunken);
        host->HandleNeeded();
        Pump();
    }
    void TearDown() override
    {
        host.reset();
        ControlTest::TearDown();
    }
    // A point of the box's window (its frame included) on the screen.
    win::POINT OnWindow(int x, int y)
    {
        // The client area begins one pixel inside the window because of the border, hence the - 1.
        // Bars sit at the right and bottom, so showing them does not shift this origin.
        win::POINT o = box->ClientToScreen({0, 0});
        return {o.x - 1 + x, o.y - 1 + y};
    }

    std::unique_ptr<THostWindow> host;
    TFramedBox* box = nullptr;
};

// The border takes 2 pixels from each dimension and a bar takes 16 more: 120 - 2 - 16 = 102 wide,
// 80 - 2 - 16 = 62 high. The first argument of SetBarsVisible is the horizontal bar, which costs
// height; the second is the vertical one, which costs width.
TEST_F(ScrollBarFrameTest, BarsTakeTheirRoomFromTheClientArea)
{
    EXPECT_EQ(box->ClientWidth(), 118);
    EXPECT_EQ(box->ClientHeight(), 78);
    box->frame.SetBarsVisible(true, true);
    EXPECT_EQ(box->ClientWidth(), 102);
    EXPECT_EQ(box->ClientHeight(), 62);
    box->frame.SetBarsVisible(false, true);
    EXPECT_EQ(box->ClientWidth(), 102);
    EXPECT_EQ(box->ClientHeight(), 78);

    auto hit = [this](int x, int y) {
        win::POINT p = OnWindow(x, y);
        // WM_NCHITTEST carries screen coordinates, so the window point is converted before it is
        // packed.
        return win::SendMessage(box->Handle(), win::WM_NCHITTEST, 0, win::MAKELPARAM(p.x, p.y));
    };
    EXPECT_EQ(hit(50, 40), win::HTCLIENT);
    EXPECT_EQ(hit(110, 40), win::HTVSCROLL);
    EXPECT_EQ(hit(0, 40), win::HTBORDER);
    EXPECT_EQ(hit(119, 40), win::HTBORDER);

    // The border: shadow above and left, highlight below and right.
    win::POINT tl = OnWindow(0, 5);
    win::POINT br = OnWindow(119, 79);
    EXPECT_EQ(ScreenPixel(tl.x, tl.y), kShadow);
    EXPECT_EQ(ScreenPixel(br.x, br.y), kWhite);
}

// The frame reports a scroll but does not move its own position: a click on the down arrow is
// logged with position 0, and the thumb moves only when the control sets a new range. The click
// must also leave no mouse capture behind.
TEST_F(ScrollBarFrameTest, BarReportsScrollsAndShowsItsRange)
{
    box->frame.SetBarsVisible(false, true);
    box->frame.SetRange(sbVertical, {0, 10, 0});
    // The vertical bar spans 1..79 of the window at x 103..119.
    win::POINT down = OnWindow(110, 75);
    ClickAt(down.x, down.y);
    EXPECT_EQ(box->events, (std::vector<std::string>{"1 1 0", "1 8 0"}));
    EXPECT_EQ(TControl::CaptureControl(), nullptr);
    EXPECT_EQ(win::GetCapture(), nullptr);

    // A new range moves the thumb at once: from 17..33 to 47..63 (window y).
    win::POINT oldThumb = OnWindow(110, 20);
    win::POINT newThumb = OnWindow(110, 55);
    EXPECT_EQ(ScreenPixel(oldThumb.x, oldThumb.y), kFace);
    box->frame.SetRange(sbVertical, {0, 10, 10});
    EXPECT_EQ(ScreenPixel(newThumb.x, newThumb.y), kFace);
    // Where the thumb was, the dithered track shows again, so two neighbouring pixels differ.
    EXPECT_NE(ScreenPixel(oldThumb.x, oldThumb.y), ScreenPixel(oldThumb.x + 1, oldThumb.y));

    // The thumb dragged back to the top reports its track positions.
    box->events.clear();
    // Grabbed 3 pixels into the thumb at 47 and moved up by 40, the thumb would start at 7, above
    // the track's start at 17, so the drag reports position 0.
    win::POINT grab = OnWindow(110, 50);
    MoveTo(grab.x, grab.y);
    Press();
    MoveTo(grab.x, grab.y - 40);
    Release();
    EXPECT_EQ(box->events, (std::vector<std::string>{"1 5 0", "1 4 0", "1 8 0"}));
}

} // namespace
} // namespace zf::test
