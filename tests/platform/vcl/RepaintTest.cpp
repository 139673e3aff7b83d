// What the screen shows after controls move: the parent and the controls
// under a moved one are painted again where it was; a canvas taken before
// child windows moved into its control's area leaves them alone; containers
// and forms clip their child windows.

#include "ButtonTestSupport.h"

#include "platform/vcl/Button.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/GroupBox.h"
#include "platform/vcl/Notebook.h"
#include "platform/vcl/PaintBox.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/Shape.h"

#include "platform/user/Painting.h"
#include "platform/user/WindowData.h"
#include "platform/user/WindowStyles.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace zf::test {
namespace {

using namespace vcl;

class MovedControlTest;

struct MovedControlCase {
    const char* name;
    std::function<TControl*(MovedControlTest&, TWinControl* parent)> make;
};

void PrintTo(const MovedControlCase& c, std::ostream* os)
{
    *os << c.name;
}

class MovedControlTest : public HostedControlTest, public ::testing::WithParamInterface<MovedControlCase> {
public:
    template <class T>
    T* Make(int left, int top, int width, int height, TWinControl* parent)
    {
        return Put<T>(left, top, width, height, parent);
    }
};

// A control over a filled shape, moved up: where it was, the shape shows.
TEST_P(MovedControlTest, WhereItWasTheShapeUnderItShows)
{
    for (bool onPage : {false, true}) {
        SCOPED_TRACE(onPage ? "on a notebook page" : "on the host");
        TWinControl* parent = host.get();
        if (onPage) {
            auto* book = Put<TNotebook>(0, 0, 300, 250);
            book->Pages()->SetText("a\nb\n");
            book->SetPageIndex(1);
            parent = book->Page(1);
        }
        auto* shape = Put<TShape>(0, 0, 100, 200, parent);
        shape->Brush()->SetColor(clLime);
        TControl* moved = GetParam().make(*this, parent);
        Pump();
        moved->SetTop(20);
        EXPECT_EQ(PixelOf(shape, 20, 56), Rgb(clLime));
        EXPECT_EQ(PixelOf(shape, 12, 52), Rgb(clLime));
        delete moved;
        delete shape;
        if (onPage)
            delete parent->Parent();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, MovedControlTest,
    ::testing::Values(MovedControlCase{"panel",
                                       [](MovedControlTest& t, TWinControl* parent) -> TControl* {
                                           auto* panel = t.Make<TPanel>(10, 50, 30, 12, parent);
                                           panel->SetColor(clGreen);
                                           return panel;
                                       }},
                      MovedControlCase{"paint box without OnPaint",
                                       [](MovedControlTest& t, TWinControl* parent) -> TControl* {
                                           return t.Make<TPaintBox>(10, 50, 30, 12, parent);
                                       }}),
    [](const ::testing::TestParamInfo<MovedControlCase>& info) { return std::string(info.param.name).substr(0, 5); });

class RepaintTest : public HostedControlTest {};

// A paint box that draws its rectangle with the brush it is given: a repaint
// of part of it keeps the fill (the outline lies outside what is painted).
TEST_F(RepaintTest, APartialRepaintOfARectangleKeepsItsFill)
{
    auto* box = Put<TPaintBox>(10, 10, 60, 40);
    box->SetColor(clYellow);
    box->OnPaint = [box](TObject*) { box->Canvas()->Rectangle(0, 0, 60, 40); };
    Pump();
    EXPECT_EQ(PixelOf(box, 30, 20), Rgb(clYellow));
    win::RECT part{30, 25, 60, 40}; // host coordinates, inside the box's outline
    win::InvalidateRect(host->Handle(), &part, win::TRUE);
    EXPECT_EQ(PixelOf(box, 30, 20), Rgb(clYellow));
    EXPECT_EQ(PixelOf(box, 0, 20), Rgb(clBlack));
}

// The rows of a pane are drawn across the bars' place with a canvas taken
// before the bars moved there.
TEST_F(RepaintTest, ACanvasTakenBeforeAChildWindowMovedInLeavesItAlone)
{
    auto* box = Put<TPaintBox>(10, 10, 200, 100);
    auto* bar = Put<TScrollBar>(250, 10, 16, 100);
    bar->SetKind(sbVertical);
    Pump();
    TCanvas* canvas = box->Canvas();
    canvas->Brush()->SetColor(clRed);
    canvas->FillRect({0, 0, 200, 100}); // takes the DC
    bar->SetLeft(150);
    bar->Update();
    canvas->FillRect({0, 0, 200, 100});
    EXPECT_EQ(CountPixels(bar, clRed), 0);
    EXPECT_EQ(PixelOf(box, 100, 50), Rgb(clRed));
}

TEST_F(RepaintTest, ContainersAndFormsClipTheirChildWindows)
{
    auto clips = [](TWinControl* c) { return (win::GetWindowLong(c->Handle(), win::GWL_STYLE) & win::WS_CLIPCHILDREN) != 0; };
    auto* book = Put<TNotebook>(0, 0, 100, 100);
    EXPECT_TRUE(clips(Put<TPanel>(0, 0, 50, 50)));
    EXPECT_TRUE(clips(Put<TGroupBox>(0, 0, 50, 50)));
    EXPECT_TRUE(clips(book->Page(0)));
    EXPECT_FALSE(clips(Put<TButton>(0, 0, 50, 20)));
    EXPECT_FALSE(clips(Put<TEdit>(0, 0, 50, 20)));
    EXPECT_FALSE(clips(Put<TScrollBar>(0, 0, 50, 16)));
    auto form = std::make_unique<TForm>(nullptr);
    EXPECT_TRUE(clips(form.get()));
}

} // namespace
} // namespace zf::test
