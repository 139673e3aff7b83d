// The windrose dialog: its size and scroll bar by the number of neighbours,
// where it sits, what each way of closing it gives back, the compass and
// thumbnail of each row, and the compass bitmap gone however it closes.

#include "windows/Windrose.h"

#include "controls/ButtonGlyphs.h"
#include "controls/CaptionBarItems.h"
#include "controls/SystemButtons.h"
#include "data/AtlasLanguage.h"
#include "data/AtlasStore.h"
#include "data/Texts.h"
#include "resources/ResourceFiles.h"
#include "viewer/Windrose.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/Script.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Backend.h"
#include "platform/user/Session.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/DrawGrid.h"
#include "platform/vcl/SpeedButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zafirel {
namespace {

// Runs the windrose dialog on a headless backend with scripted input. Neighbours encodes a list as
// file bytes and has CollectNeighbors parse them into global state, which the dialog takes up when
// it is shown, so it must be called before ShowAt. ShowAt returns once the script has closed the
// dialog, with the chosen figure or -1. Most checks then read the layout the closed dialog still
// holds; the compass colours have to be sampled while it is open.
constexpr int32_t kFigures = 36;

class WindroseTest : public ::testing::Test {
protected:
    WindroseTest()
    {
        kernel::Clock::UseVirtual(1000);
        zf::user::ResetWindowManager();
        Language = 1;
        SetStringTable(ParseStringTable(*ResourceFile("strings/Texts.txt")));
        RegisterControlLayoutClasses();
        FigureCount = kFigures;
        // Built last, once the language, texts, control classes and figure count are in place.
        dialog = std::make_unique<T_Windrose>(nullptr);
    }
    ~WindroseTest() override
    {
        // Destroyed by hand, because as a member it would go only after this body, when the
        // backend and the window manager have already been reset.
        dialog.reset();
        // The handler may hold references to a finished test's locals and must not run again.
        vcl::Application()->OnIdle = nullptr;
        zf::user::SetBackend(nullptr);
        WindroseCount = 0;
        FigureCount = 0;
        zf::user::ResetWindowManager();
    }

    // The neighbours of figure 0 from a windrose file: {figure, directions}.
    void Neighbours(const std::vector<std::pair<uint16_t, uint8_t>>& neighbours)
    {
        file_ = {0, 0, 0, 0, 0};
        for (const auto& [figure, directions] : neighbours) {
            // Three bytes per neighbour, the figure's low byte first: figure 900 (0x384) becomes
            // 84 03, followed by its directions.
            file_.push_back(static_cast<uint8_t>(figure & 0xFF));
            file_.push_back(static_cast<uint8_t>(figure >> 8));
            file_.push_back(directions);
        }
        CollectNeighbors(ByteView(file_.data(), static_cast<int64_t>(file_.size())), 0, FigureCount);
    }

    // Shows the dialog with the script's input, which must close it.
    int32_t ShowAt(const std::string& script, int16_t x = 100, int16_t y = 500)
    {
        zf::headless::HeadlessOptions options;
        options.script = zf::headless::ParseScript(script);
        options.scriptName = "windrose.zs";
        // A new backend for each showing, so the error count below covers this script alone.
        zf::headless::HeadlessBackend& backend = zf::headless::InstallHeadlessBackend(std::move(options));
        const int32_t chosen = dialog->ShowAt(x, y);
        EXPECT_EQ(backend.ErrorCount(), 0);
        EXPECT_EQ(dialog->IconBitmap(), nullptr) << "the compass bitmap outlives the dialog";
        return chosen;
    }

    // A member, so the bytes behind the view given to CollectNeighbors last as long as the test.
    std::vector<uint8_t> file_;
    std::unique_ptr<T_Windrose> dialog;
};

TEST_F(WindroseTest, SizesItselfToItsRowsWithAScrollBarOnlyBeyondFive)
{
    const int bar = win::GetSystemMetrics(win::SM_CXVSCROLL);
    struct Case {
        int neighbours;
        int rows, clientHeight, width;
        bool scrollBar;
    };
    // The client height is 68 per row plus 20 for the close button, with at most five rows: 3 * 68
    // + 20 = 224, 5 * 68 + 20 = 360. The width is 26 + 68 = 94 for the two columns; with a scroll
    // bar it grows by the bar and 4 more pixels.
    const std::vector<Case> cases = {
        {0, 1, 88, 94, false}, // the grid keeps one row
        {1, 1, 88, 94, false},
        {3, 3, 224, 94, false},
        {5, 5, 360, 94, false},
        {6, 6, 360, 68 + 30 + bar, true},
        {9, 9, 360, 68 + 30 + bar, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.neighbours);
        std::vector<std::pair<uint16_t, uint8_t>> neighbours;
        for (int k = 0; k < c.neighbours; ++k)
            neighbours.push_back({static_cast<uint16_t>(k + 1), kWindroseRight});
        Neighbours(neighbours);
        // A new dialog for each case, so no size is left over from the one before.
        dialog = std::make_unique<T_Windrose>(nullptr);
        EXPECT_EQ(ShowAt("key Escape\n"), -1);
        vcl::TDrawGrid& grid = *dialog->dgWindrose;
        EXPECT_EQ(grid.RowCount(), c.rows);
        EXPECT_EQ(dialog->ClientHeight(), c.clientHeight);
        EXPECT_GE(dialog->ClientWidth(), c.width);
        // A wider window (the caption bar's least width) widens the compass column.
        EXPECT_EQ(grid.ColWidths(0), 26 + dialog->ClientWidth() - c.width);
        EXPECT_EQ(grid.ColWidths(1), 68);
        EXPECT_EQ(grid.Height(), c.clientHeight - 20);
        EXPECT_EQ(grid.Width(), dialog->ClientWidth());
        EXPECT_EQ(grid.ClientWidth(), grid.Width() - (c.scrollBar ? bar : 0)) << "the scroll bar";
        EXPECT_EQ(grid.VisibleRowCount(), std::min(c.rows, 5));
        EXPECT_EQ(dialog->sbClose->Top(), c.clientHeight - 20);
        // The button reaches one pixel past the client area on both sides, hence the width plus 2.
        EXPECT_EQ(dialog->sbClose->Left(), -1);
        EXPECT_EQ(dialog->sbClose->Width(), dialog->ClientWidth() + 2);
        EXPECT_EQ(dialog->sbClose->Caption(), "Schlie\xDF" "en");
        EXPECT_EQ(dialog->bgWindrose->Caption(), "Windrose");
    }
}

TEST_F(WindroseTest, ItsBottomLeftCornerSitsAtThePointAsFarAsTheScreenAllows)
{
    Neighbours({{1, kWindroseLeft}, {2, kWindroseUp}, {3, kWindroseDown}});
    const int screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
    const int screenHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
    ShowAt("key Escape\n", 100, 500);
    EXPECT_EQ(dialog->Left(), 100);
    EXPECT_EQ(dialog->Top() + dialog->Height(), 500);
    // Three rows need more than 224 pixels, so a bottom edge at 50 would put the top far above the
    // screen.
    ShowAt("key Escape\n", 100, 50);
    EXPECT_EQ(dialog->Top(), 0) << "above the screen";
    ShowAt("key Escape\n", static_cast<int16_t>(screenWidth - 10), static_cast<int16_t>(screenHeight + 300));
    EXPECT_EQ(dialog->Left() + dialog->Width(), screenWidth);
    EXPECT_EQ(dialog->Top() + dialog->Height(), screenHeight);
    ShowAt("key Escape\n", -40, 500);
    EXPECT_EQ(dialog->Left(), 0);
}

TEST_F(WindroseTest, EnterAndDoubleClickChooseTheSelectedRowTheOtherWaysOutNothing)
{
    // Figure 0 is among the neighbours on purpose: a result of 0 is a real choice, and only -1
    // means none.
    Neighbours({{7, kWindroseLeft}, {12, kWindroseRight}, {0, kWindroseUp}});
    // Where the caption bar's close button is, from a first showing.
    ShowAt("key Escape\n");
    // Still valid after closing, as the cases below show the dialog at the same default point.
    const win::RECT close = dialog->sbWindrose->ScreenRect();
    const std::string closeButton =
        std::to_string((close.left + close.right) / 2) + " " + std::to_string((close.top + close.bottom) / 2);
    struct Case {
        const char* name;
        std::string script;
        int32_t chosen;
    };
    // Rows are 68 high, so a click at y 150 hits the third row (figure 0) and one at y 100 the
    // second (figure 12). The cancelling cases press Down first to show that a moved selection is
    // not handed back.
    const std::vector<Case> cases = {
        {"Enter", "key Return\n", 7},
        {"Down, Enter", "key Down\nkey Return\n", 12},
        {"a click, Enter", "click dgWindrose 60 150\nkey Return\n", 0},
        {"double click", "dblclick dgWindrose 60 100\n", 12},
        {"Esc", "key Down\nkey Escape\n", -1},
        {"Close", "key Down\nclick sbClose 20 10\n", -1},
        {"the caption bar's close button", "key Down\nclick " + closeButton + "\n", -1},
        // The Enter that chose the menu item comes up in the dialog.
        {"an Enter released only", "keyup Return\nkey Escape\n", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShowAt(c.script), c.chosen);
    }
}

// With 36 figures the last valid number is 35, so 36 is the first one out, and 0xFFFF is -1 when
// read as signed. Only figure 5 remains.
TEST_F(WindroseTest, NeighboursOutsideTheAtlasAreNeverOffered)
{
    // A damaged file: figures beyond the atlas and negative ones as 16 bits.
    Neighbours({{kFigures, kWindroseLeft}, {5, kWindroseDown}, {0xFFFF, kWindroseUp}, {900, kWindroseRight}});
    EXPECT_EQ(ShowAt("key Escape\n"), -1);
    EXPECT_EQ(dialog->dgWindrose->RowCount(), 1);
    // The row count alone proves little, as an empty grid keeps one row too. Choosing 5 shows that
    // the row is filled, and that Down cannot leave it.
    EXPECT_EQ(ShowAt("key Down\nkey Down\nkey Return\n"), 5);
}

TEST_F(WindroseTest, EachRowShowsItsCompassInSilverAndBlueAndItsThumbnail)
{
    Neighbours({{4, kWindroseLeft | kWindroseUpRight}, {9, kWindroseDown}});
    struct Seen {
        vcl::TColor centre, leftTip, upRightTip, rightTip, downTip, secondDownTip, secondLeftTip, below, thumbnail;
    } seen{};
    bool looked = false;
    // The compass bitmap exists only while the dialog is open, so the pixels are copied from the
    // idle handler and compared after closing.
    vcl::Application()->OnIdle = [&](vcl::TObject*, bool&) {
        if (looked || !dialog->Visible())
            return;
        looked = true;
        // Leaves only the lambda on failure; seen then stays zero and the colour checks fail as
        // well.
        ASSERT_NE(dialog->IconBitmap(), nullptr);
        vcl::TCanvas& c = *dialog->dgWindrose->Canvas();
        // The 26-pixel compass is centred in its column: a width of 32 gives an offset of 3. The
        // second row's samples lie 68 pixels lower.
        const int o = (dialog->dgWindrose->ColWidths(0) - 26) / 2;
        seen = {c.Pixels(o + 11, 11), c.Pixels(o + 2, 11), c.Pixels(o + 18, 4), c.Pixels(o + 20, 11),
                c.Pixels(o + 11, 20), c.Pixels(o + 11, 68 + 20), c.Pixels(o + 2, 68 + 11), c.Pixels(o + 11, 40),
                c.Pixels(dialog->dgWindrose->ColWidths(0) + 34, 34)};
    };
    // The idle step lets the handler run before Escape closes the dialog.
    ShowAt("idle\nkey Escape\n");
    ASSERT_TRUE(looked);
    EXPECT_EQ(seen.centre, 0x808080);
    // TColor keeps blue in the high byte, so 0xFF0000 is blue, not red.
    EXPECT_EQ(seen.leftTip, 0xFF0000);
    EXPECT_EQ(seen.upRightTip, 0xFF0000);
    EXPECT_EQ(seen.rightTip, 0xC0C0C0) << "an arrow without a neighbour is silver";
    EXPECT_EQ(seen.downTip, 0xC0C0C0);
    EXPECT_EQ(seen.secondDownTip, 0xFF0000);
    EXPECT_EQ(seen.secondLeftTip, 0xC0C0C0);
    EXPECT_EQ(seen.below, 0xFFFFFF) << "below the compass";
    EXPECT_NE(seen.thumbnail, 0xFFFFFF) << "the thumbnail's cell is drawn";
}

} // namespace
} // namespace zafirel
